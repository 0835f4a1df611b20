#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <optional>
#include <thread>

#include "shell/solver_worker.h"
#include "solver/solver.h"

namespace mukur3 {
namespace {

// The answer to one request, waiting for it on the window's thread.
std::optional<Hint> answerTo(SolverWorker& service, const Board& board, const Settings& settings) {
    std::optional<Hint> answer;
    SolveLimits limits;
    limits.maxPositions = 20'000;
    service.request<Hint>(
        [&](const std::atomic<bool>& stop) { return hintSearch(board, settings, limits, stop); },
        [&](const Hint& hint) { answer = hint; });
    EXPECT_TRUE(service.pending());
    QElapsedTimer waited;
    waited.start();
    while (!answer && waited.elapsed() < 20'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return answer;
}

// A search that fails on its thread (a board no rules lay) answers "unknown" with no move, and the
// service goes on answering.
TEST(SolverWorker, AFailedSearchIsAnUnknownNotAnAbort) {
    Settings settings;
    Board dealt = dealFor(settings, 1234);
    Board bad = dealt;
    // The stock's top card face down on the first column's face-up card.
    bad.push(6, static_cast<Card>(bad.pop(kStock) | kFaceDownBit));
    SolverWorker service;
    EXPECT_FALSE(service.pending());
    const auto failed = answerTo(service, bad, settings);
    EXPECT_FALSE(service.pending());
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->verdict, Verdict::Unknown);
    EXPECT_FALSE(failed->move);
    const auto next = answerTo(service, dealt, settings);
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->move);
}

// Closing the window ends the worker while its search runs: the search is told to stop, the worker
// waits for it, and no answer comes after.
TEST(SolverWorker, EndingItStopsTheSearchUnderWayAndDropsItsAnswer) {
    std::atomic<bool> started = false, sawStop = false;
    bool answered = false;
    {
        SolverWorker service;
        service.request<int>(
            [&](const std::atomic<bool>& stop) {
                started = true;
                while (!stop.load())
                    std::this_thread::yield();
                sawStop = true;
                return 1;
            },
            [&](const int&) { answered = true; });
        while (!started.load())
            std::this_thread::yield();
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(sawStop);
    EXPECT_FALSE(answered);
}

// Both searches look at the stop: stopped before they start, neither tries a deal or a move, and
// the deal search gives the clock's deal unproven however large its budget.
TEST(SolverWorker, TheSearchesHonourAStopGivenBeforeTheyStart) {
    const std::atomic<bool> stop = true;
    SolveLimits limits;
    limits.maxPositions = 100'000'000;
    limits.maxTime = std::chrono::hours(1);
    Settings settings;
    const DealChoice deal = winnableDealSearch(settings, 1234, limits, stop);
    EXPECT_EQ(deal.deal, 1234u);
    EXPECT_FALSE(deal.proven);
    const Hint hint = hintSearch(dealFor(settings, 1234), settings, limits, stop);
    EXPECT_EQ(hint.verdict, Verdict::Unknown);
}

}  // namespace
}  // namespace mukur3
