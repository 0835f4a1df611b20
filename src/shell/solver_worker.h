// Runs solver work off the window's thread, one piece at a time: a new request or a cancel stops
// the one running, and only the latest request's answer is delivered, on the window's thread. The
// hints and the search for a winnable deal each have one.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "solver/hint.h"

namespace mukur3 {

class SolverWorker : public QObject {
  public:
    explicit SolverWorker(QObject* parent = nullptr) : QObject(parent) {}
    ~SolverWorker() override { cancel(); }

    // `work` runs on a thread of its own and looks at `stop` now and then; nothing may leave it.
    // `answered` gets its answer on the window's thread, unless the request is cancelled or
    // replaced first.
    template <typename Answer>
    void request(std::function<Answer(const std::atomic<bool>& stop)> work,
                 std::function<void(const Answer&)> answered) {
        cancel();
        pending_ = true;
        stop_ = std::make_shared<std::atomic<bool>>(false);
        worker_ = std::thread([this, stop = stop_, work = std::move(work), answered = std::move(answered)] {
            Answer answer = work(*stop);
            if (stop->load()) return;
            // Queued to the window's thread; dropped there if cancelled meanwhile.
            QMetaObject::invokeMethod(
                this,
                [this, stop, answered, answer = std::move(answer)] {
                    if (stop->load()) return;
                    pending_ = false;
                    answered(answer);
                },
                Qt::QueuedConnection);
        });
    }
    // The hint search from `board`, for two seconds at most (the hints' and the demo's).
    void requestHint(const Board& board, const Settings& settings, std::function<void(const Hint&)> answered);
    void cancel();
    // A request waits for its answer.
    bool pending() const { return pending_; }

  private:
    bool pending_ = false;
    std::thread worker_;
    std::shared_ptr<std::atomic<bool>> stop_;
};

// The two searches the window hands a worker. One that fails (a position no deal lays) is one
// without a verdict: no hint, or the clock's deal unproven.
Hint hintSearch(const Board& board, const Settings& settings, SolveLimits limits,
                const std::atomic<bool>& stop);
DealChoice winnableDealSearch(const Settings& settings, std::uint32_t fromClock, SolveLimits limits,
                              const std::atomic<bool>& stop);

}  // namespace mukur3
