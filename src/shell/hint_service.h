// Runs the solver off the window's thread on a copy of the position, one search at a time: a new
// request or a cancel stops the one running, and only the latest request's answer is delivered.
#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "solver/hint.h"

namespace mukur3 {

class HintService : public QObject {
  public:
    explicit HintService(QObject* parent = nullptr) : QObject(parent) {}
    ~HintService() override { cancel(); }

    // `answered` runs on the window's thread, unless the request is cancelled or replaced first.
    void request(const Board& board, const Settings& settings, const SolveLimits& limits,
                 std::function<void(const Hint&)> answered);
    void cancel();
    // A request waits for its answer: the window takes no key that acts on the table meanwhile.
    bool pending() const { return pending_; }

  private:
    bool pending_ = false;
    std::thread worker_;
    std::shared_ptr<std::atomic<bool>> stop_;
};

}  // namespace mukur3
