// The depth-first search every kind shares. A kind's position class provides:
//   settle(log)     makes the steps that lose nothing (each kind proves its own) and logs them
//   cleared()       whether the table is clear
//   children(out)   the steps to search from here, best first
//   apply / undo    one step
//   key()           the position's key
#pragma once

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
        std::size_t begin, next, end;  // the frame's children
        std::size_t logMark;           // the log's size before the step that entered it
    };
    SearchOutcome out;
    PositionSet seen(limits.maxBytes);
    std::vector<Step> log;
    std::vector<Step> children;
    std::vector<Frame> frames;
    auto bytes = [&] {
        return seen.peakBytes() + (log.capacity() + children.capacity()) * sizeof(Step) +
               frames.capacity() * sizeof(Frame);
    };
    auto finish = [&](Verdict verdict, StopReason stop) {
        out.verdict = verdict;
        out.stop = stop;
        out.peakBytes = bytes();
        if (limits.progress != nullptr) limits.progress->store(out.positions, std::memory_order_relaxed);
        if (verdict == Verdict::Winnable) out.line = log;
        return out;
    };
    auto enter = [&](std::size_t logMark) {
        const std::size_t begin = children.size();
        game.children(children);
        frames.push_back({begin, begin, children.size(), logMark});
    };
    auto takeBack = [&](std::size_t mark) {
        while (log.size() > mark) {
            game.undo(log.back());
            log.pop_back();
        }
    };

    if (limits.cancel != nullptr && limits.cancel->load(std::memory_order_relaxed))
        return finish(Verdict::Unknown, StopReason::Cancelled);
    game.settle(log);
    if (game.cleared()) return finish(Verdict::Winnable, StopReason::None);
    seen.insert(game.key());
    out.positions = 1;
    enter(0);
    while (!frames.empty()) {
        Frame& frame = frames.back();
        if (frame.next == frame.end) {
            children.resize(frame.begin);
            takeBack(frame.logMark);
            frames.pop_back();
            continue;
        }
        const Step step = children[frame.next++];
        const std::size_t mark = log.size();
        log.push_back(step);
        game.apply(step);
        game.settle(log);
        if (game.cleared()) return finish(Verdict::Winnable, StopReason::None);
        const PositionSet::Insert inserted = seen.insert(game.key());
        if (inserted == PositionSet::Insert::Present) {
            takeBack(mark);
            continue;
        }
        if (inserted == PositionSet::Insert::Full) return finish(Verdict::Unknown, StopReason::Memory);
        if (limits.maxPositions != 0 && out.positions >= limits.maxPositions)
            return finish(Verdict::Unknown, StopReason::Positions);
        ++out.positions;
        if (out.positions % 256 == 0) {
            if (limits.progress != nullptr) limits.progress->store(out.positions, std::memory_order_relaxed);
            if (limits.cancel != nullptr && limits.cancel->load(std::memory_order_relaxed))
                return finish(Verdict::Unknown, StopReason::Cancelled);
            if (limits.maxTime.count() > 0 && Clock::now() - start >= limits.maxTime)
                return finish(Verdict::Unknown, StopReason::Time);
        }
        enter(mark);
    }
    return finish(Verdict::Unwinnable, StopReason::None);
}

}  // namespace mukur3::solver
