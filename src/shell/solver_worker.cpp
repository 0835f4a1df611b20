/*
 * Implements the worker's cancel and hint request, and wraps the two solver searches so that a
 * solver exception becomes an answer without a verdict, logged as a warning. cancel clears the
 * pending flag, sets the running request's stop flag and joins its thread; request calls it before
 * starting another, so at most one thread runs.
 */
#include "shell/solver_worker.h"

#include <QtGlobal>
#include <chrono>
#include <exception>

namespace mukur3 {

void SolverWorker::cancel() {
    pending_ = false;
    // stop_ is null until the first request.
    if (stop_) stop_->store(true);
    // The solver looks at the flag every few hundred positions: the join is quick.
    if (worker_.joinable()) worker_.join();
}

void SolverWorker::requestHint(const Board& board, const Settings& settings,
                               std::function<void(const Hint&)> answered) {
    request<Hint>(
        [board, settings](const std::atomic<bool>& stop) {
            SolveLimits limits;
            // Two seconds of search at most; the stop flag may end it sooner.
            limits.maxTime = std::chrono::seconds(2);
            return hintSearch(board, settings, limits, stop);
        },
        std::move(answered));
}

Hint hintSearch(const Board& board, const Settings& settings, SolveLimits limits,
                const std::atomic<bool>& stop) {
    // The search sees cancellation through this pointer; the flag outlives the search because the
    // worker's thread holds its shared_ptr.
    limits.cancel = &stop;
    try {
        return findHint(board, settings, limits);
    } catch (const std::exception& error) {
        qWarning("hint search failed: %s", error.what());
        return {};
    }
}

DealChoice winnableDealSearch(const Settings& settings, std::uint32_t fromClock, SolveLimits limits,
                              const std::atomic<bool>& stop) {
    limits.cancel = &stop;
    try {
        return findWinnableDeal(settings, fromClock, kWinnableDealTries, limits);
    } catch (const std::exception& error) {
        qWarning("winnable deal search failed: %s", error.what());
        // Falls back to the deal the clock names, unproven.
        return {fromClock, false, 0};
    }
}

}  // namespace mukur3
