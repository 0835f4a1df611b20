// How long the solver takes per deal, and how often it reaches a verdict: each kind at levels A, D
// and G over the same deals every run (calendar seconds 1..N), draw one, pairs by 13, with the
// budget of a hint (2 s and 128 MB per deal).
//
//   mukur3_solver_bench [--deals=N] [--budget-ms=N] [benchmark flags]
//
// The time per iteration is for all N deals; the counters give the share of each verdict and the
// positions searched per deal. The table in docs/solver.md comes from mukur3-solve over 1,000 deals.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "solver/solver.h"

namespace {

int gDeals = 25;
int gBudgetMs = 2000;

void SolveDeals(benchmark::State& state) {
    using namespace mukur3;
    Settings settings;
    settings.GAME = static_cast<std::uint8_t>(state.range(0));
    settings.Level = static_cast<std::int32_t>(state.range(1));
    settings.bAnime = false;
    std::vector<Board> deals;
    for (int seed = 1; seed <= gDeals; ++seed)
        deals.push_back(dealFor(settings, seed));
    SolveLimits limits;
    limits.maxTime = std::chrono::milliseconds(gBudgetMs);
    std::array<double, 3> verdicts{};
    double positions = 0;
    for (auto _ : state) {
        for (const Board& deal : deals) {
            const SolveResult r = solve(deal, settings, limits);
            ++verdicts[static_cast<std::size_t>(r.verdict)];
            positions += static_cast<double>(r.positions);
        }
    }
    const double solved = static_cast<double>(state.iterations()) * gDeals;
    state.counters["winnable%"] = 100 * verdicts[0] / solved;
    state.counters["unwinnable%"] = 100 * verdicts[1] / solved;
    state.counters["unknown%"] = 100 * verdicts[2] / solved;
    state.counters["positions/deal"] = positions / solved;
}
BENCHMARK(SolveDeals)
    ->ArgNames({"kind", "level"})
    ->ArgsProduct({{0, 1, 2}, {0, 3, 6}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    // Our own flags first; the rest are the benchmark library's.
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--deals=")) {
            gDeals = std::atoi(argv[i] + std::strlen("--deals="));
        } else if (arg.starts_with("--budget-ms=")) {
            gBudgetMs = std::atoi(argv[i] + std::strlen("--budget-ms="));
        } else {
            rest.push_back(argv[i]);
        }
    }
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
