#include "solver/solver.h"

#include "engine/deal.h"
#include "solver/games.h"

namespace mukur3 {

namespace {

using solver::Step;

const solver::KindSearch& kindSearch(GameKind kind) {
    return solver::kKindSearches[static_cast<std::size_t>(kind)];
}

// Plays the search's steps on a copy of the board through the rules, with the draws and recycles
// that bring each stock card to the top of the waste; every move must be legal and the table must
// end clear. An empty result means the line failed.
std::optional<std::vector<Move>> replay(Board board, const Settings& settings,
                                        const std::vector<Step>& steps) {
    std::vector<Move> line;
    auto play = [&](const Move& move) {
        if (!isLegal(board, settings, move)) return false;
        apply(board, settings, move);
        line.push_back(move);
        return true;
    };
    for (const Step& step : steps) {
        if (step.from == kWaste || step.to == kWaste) {
            // The split of the stock cycle is the waste's count; one lap and a bit reaches any.
            for (int turns = 0; board.count(kWaste) != step.index + 1; ++turns) {
                if (turns > kDeckSize + 2 || !play(board.empty(kStock) ? Move::recycle() : Move::draw()))
                    return std::nullopt;
            }
        }
        Move move{step.type, step.from, step.to, step.count};
        if (step.type != Move::Type::Run) move.count = 1;
        if (step.type == Move::Type::TurnOver) move.to = -1;
        if (!play(move)) return std::nullopt;
    }
    if (!kindOf(settings).isCleared(board)) return std::nullopt;
    return line;
}

}  // namespace

std::string_view verdictName(Verdict verdict) {
    switch (verdict) {
        case Verdict::Winnable:
            return "winnable";
        case Verdict::Unwinnable:
            return "unwinnable";
        case Verdict::Unknown:
            break;
    }
    return "unknown";
}

SolveResult solve(const Board& board, const Settings& settings, const SolveLimits& limits) {
    const auto start = std::chrono::steady_clock::now();
    const solver::SearchOutcome found = kindSearch(gameKind(settings)).search(board, settings, limits);
    SolveResult result;
    result.verdict = found.verdict;
    result.stop = found.stop;
    result.positions = found.positions;
    result.peakBytes = found.peakBytes;
    if (found.verdict == Verdict::Winnable) {
        if (auto line = replay(board, settings, found.line)) {
            result.line = std::move(*line);
        } else {
            result.verdict = Verdict::Unknown;
            result.stop = StopReason::LineRejected;
        }
    }
    result.elapsed =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    return result;
}

solver::KeyProbe solver::probeKeys(const Board& board, const Settings& settings) {
    return kindSearch(gameKind(settings)).probe(board, settings);
}

Board dealFor(const Settings& settings, std::int64_t seconds) {
    return dealt(settings, static_cast<std::uint32_t>(seconds));
}

}  // namespace mukur3
