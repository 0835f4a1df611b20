// The depth-first search every kind shares. A kind's position class provides:
//   settle(log)       makes the steps that lose nothing (each kind proves its own) and logs them
//   cleared()         whether the table is clear
//   dead()            true only if the table can no longer be cleared
//   children(out, d)  the steps to search from here, best first, each marked if it is a detour;
//                     d is false when no more detours are allowed
//   apply / undo      one step
//   key(d)            the position's key, which may leave out what only detours read when d is false
//
// A search that takes a bad turn early can spend any budget below it, though a winning line is a
// few moves away. So the search runs in rounds, each from the start with its own position limit
// that grows from round to round; every round but the first shuffles the order of the moves a
// little, the same way each time. Detours are moves a good line seldom needs (a kind's rarer
// moves, whose subtrees are huge): the first rounds allow at most 0, 1, 2, 4, 8 of them on a line,
// the later ones any number. A round that ran out of neither positions nor detours searched
// everything: with no win found, there is none.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "solver/position_set.h"
#include "solver/solver.h"

namespace mukur3::solver {

struct SearchOutcome {
    Verdict verdict = Verdict::Unknown;
    StopReason stop = StopReason::None;
    std::vector<Step> line;  // for a winnable position
    std::uint64_t positions = 0;
    std::size_t peakBytes = 0;
};

template <typename Game>
SearchOutcome search(Game& game, const SolveLimits& limits) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    struct Frame {
        std::uint32_t begin, next, end;  // the frame's children
        std::uint32_t logMark;           // the log's size before the step that entered it
        std::uint8_t detours;            // how many more its line may take
    };
    // An eighth of the memory for the line being searched (frames, log and the moves to try),
    // reserved up front: address space only until a long line uses it. The rest is the table's.
    const std::size_t lineBytes = limits.maxBytes / 8;
    const std::size_t maxFrames = lineBytes / 2 / sizeof(Frame);
    const std::size_t maxSteps = lineBytes / 4 / sizeof(Step);
    constexpr std::size_t kMostChildren = 4096;  // far more moves than any position has
    SearchOutcome out;
    PositionSet seen(limits.maxBytes - lineBytes);
    std::vector<Step> log;
    std::vector<Step> children;
    std::vector<Frame> frames;
    log.reserve(maxSteps);
    children.reserve(maxSteps);
    frames.reserve(maxFrames);
    std::size_t longest = 0;  // the most bytes the line has used
    std::uint64_t steps = 0;
    std::uint64_t random = 0;
    auto bytes = [&] { return seen.peakBytes() + longest; };
    auto finish = [&](Verdict verdict, StopReason stop) {
        out.verdict = verdict;
        out.stop = stop;
        out.peakBytes = bytes();
        if (limits.progress != nullptr) limits.progress->store(out.positions, std::memory_order_relaxed);
        if (verdict == Verdict::Winnable) out.line = log;
        return out;
    };
    auto cancelled = [&] {
        return limits.cancel != nullptr && limits.cancel->load(std::memory_order_relaxed);
    };
    // False when the line has no room for another position.
    auto enter = [&](std::size_t logMark, std::uint8_t detours, bool shuffle) {
        if (frames.size() == maxFrames || children.size() + kMostChildren > maxSteps ||
            log.size() + kMostChildren > maxSteps)
            return false;
        const std::size_t begin = children.size();
        game.children(children, detours > 0);
        // Now and then a move trades places with one before it.
        for (std::size_t i = children.size(); shuffle && i > begin + 1; --i) {
            random = random * 6364136223846793005u + 1442695040888963407u;
            if ((random >> 62) == 0)
                std::swap(children[i - 1], children[begin + (random >> 33) % (i - 1 - begin)]);
        }
        frames.push_back({static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(begin),
                          static_cast<std::uint32_t>(children.size()), static_cast<std::uint32_t>(logMark),
                          detours});
        longest =
            std::max(longest, (log.size() + children.size()) * sizeof(Step) + frames.size() * sizeof(Frame));
        return true;
    };
    auto takeBack = [&](std::size_t mark) {
        while (log.size() > mark) {
            game.undo(log.back());
            log.pop_back();
        }
    };

    if (cancelled()) return finish(Verdict::Unknown, StopReason::Cancelled);
    game.settle(log);
    if (game.cleared()) return finish(Verdict::Winnable, StopReason::None);
    const std::size_t rootMark = log.size();
    constexpr std::array<std::uint8_t, 5> kFewDetours = {0, 1, 2, 4, 8};
    std::uint64_t roundLimit = 4096;
    std::uint8_t fewest = 0;  // rounds with fewer detours than this cannot win
    for (int round = 0;; ++round, roundLimit += roundLimit / 2) {
        std::uint8_t allowed = PositionSet::kUnlimited;
        if (static_cast<std::size_t>(round) < kFewDetours.size() &&
            kFewDetours[static_cast<std::size_t>(round)] >= fewest)
            allowed = kFewDetours[static_cast<std::size_t>(round)];
        const bool shuffle = round > 0;
        random = static_cast<std::uint64_t>(round);
        bool turnedDown = false;  // a detour the round did not allow
        bool cut = false;         // the round's position limit ran out
        std::uint64_t roundPositions = 1;
        seen.clear();
        seen.insert(game.key(allowed > 0), allowed);
        ++out.positions;
        if (!enter(rootMark, allowed, shuffle)) return finish(Verdict::Unknown, StopReason::Memory);
        while (!frames.empty()) {
            Frame& frame = frames.back();
            if (frame.next == frame.end) {
                children.resize(frame.begin);
                takeBack(frame.logMark);
                frames.pop_back();
                continue;
            }
            if (roundPositions >= roundLimit) {
                cut = true;
                frame.next = frame.end;
                continue;
            }
            const Step step = children[frame.next++];
            std::uint8_t detours = frame.detours;
            if (step.detour != 0 && detours != PositionSet::kUnlimited) {
                if (detours == 0) {
                    turnedDown = true;
                    continue;
                }
                --detours;
            }
            // Now and then: the clock, the cancel flag and the progress display.
            if (++steps % 256 == 0) {
                if (limits.progress != nullptr)
                    limits.progress->store(out.positions, std::memory_order_relaxed);
                if (cancelled()) return finish(Verdict::Unknown, StopReason::Cancelled);
                if (limits.maxTime.count() > 0 && Clock::now() - start >= limits.maxTime)
                    return finish(Verdict::Unknown, StopReason::Time);
            }
            const std::size_t mark = log.size();
            log.push_back(step);
            game.apply(step);
            game.settle(log);
            if (game.cleared()) return finish(Verdict::Winnable, StopReason::None);
            if (game.dead()) {
                takeBack(mark);
                continue;
            }
            const PositionSet::Insert inserted = seen.insert(game.key(detours > 0), detours);
            if (inserted == PositionSet::Insert::Present) {
                takeBack(mark);
                continue;
            }
            if (inserted == PositionSet::Insert::Full) return finish(Verdict::Unknown, StopReason::Memory);
            if (limits.maxPositions != 0 && out.positions >= limits.maxPositions)
                return finish(Verdict::Unknown, StopReason::Positions);
            ++out.positions;
            ++roundPositions;
            if (!enter(mark, detours, shuffle)) return finish(Verdict::Unknown, StopReason::Memory);
        }
        if (!cut && !turnedDown) break;
        if (!cut) fewest = std::max<std::uint8_t>(fewest, allowed + 1);
    }
    return finish(Verdict::Unwinnable, StopReason::None);
}

}  // namespace mukur3::solver

namespace mukur3::solver {

// For the tests: the key of a position as the search sees it (settled), the keys one step on, and
// whether taking each step back restores the piles, the stock and the key.
struct KeyProbe {
    Key key{};
    std::vector<Key> afterSteps;
    bool takesBack = true;
};

template <typename Game>
KeyProbe probe(Game& game) {
    std::vector<Step> log;
    game.settle(log);
    KeyProbe out;
    out.key = game.key(true);
    const Board board = game.board;
    const StockCycle stock = game.stock;
    std::vector<Step> children;
    game.children(children, true);
    for (const Step& step : children) {
        std::vector<Step> steps{step};
        game.apply(step);
        game.settle(steps);
        out.afterSteps.push_back(game.key(true));
        for (auto it = steps.rbegin(); it != steps.rend(); ++it)
            game.undo(*it);
        out.takesBack &= samePiles(game.board, board) && game.stock == stock && game.key(true) == out.key;
    }
    return out;
}

}  // namespace mukur3::solver
