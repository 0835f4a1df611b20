// mukur3-confirm: the exhaustive search's verdict on deals, to check the solver's "unwinnable".
//
//   mukur3-confirm KIND LEVEL DRAW PAIRS MAX_POSITIONS SEED...
//
// DRAW is 1 or 3, PAIRS "month" or "13". One line a seed: "clears", "stuck" (no line of play
// clears it) or "unknown", then the positions searched.
#include <cstdlib>
#include <iostream>
#include <string>

#include "exhaustive.h"
#include "solver/solver.h"

int main(int argc, char** argv) {
    using namespace mukur3;
    if (argc < 7) {
        std::cerr << "usage: mukur3-confirm KIND LEVEL DRAW PAIRS MAX_POSITIONS SEED...\n";
        return 2;
    }
    Settings settings;
    settings.GAME = static_cast<std::uint8_t>(std::atoi(argv[1]));
    settings.Level = std::atoi(argv[2]);
    settings.MEKURI = std::string(argv[3]) == "3" ? 1 : 0;
    settings.SETCARD = std::string(argv[4]) == "13" ? 1 : 0;
    const auto maxPositions = std::strtoull(argv[5], nullptr, 10);
    for (int i = 6; i < argc; ++i) {
        const std::int64_t seed = std::atoll(argv[i]);
        const test::ExhaustiveResult r =
            test::searchEveryMove(dealFor(settings, seed), settings, maxPositions);
        const char* verdict = !r.clears ? "unknown" : *r.clears ? "clears" : "stuck";
        std::cout << verdict << " seed " << seed << " positions " << r.positions << '\n' << std::flush;
    }
    return 0;
}
