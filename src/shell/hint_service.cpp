#include "shell/hint_service.h"

#include <QMetaObject>
#include <QtGlobal>
#include <exception>

namespace mukur3 {

void HintService::request(const Board& board, const Settings& settings, const SolveLimits& limits,
                          std::function<void(const Hint&)> answered) {
    cancel();
    pending_ = true;
    stop_ = std::make_shared<std::atomic<bool>>(false);
    SolveLimits mine = limits;
    mine.cancel = stop_.get();
    worker_ = std::thread([this, board, settings, mine, stop = stop_, answered = std::move(answered)] {
        Hint hint;
        // Nothing may leave the thread: a search that fails is a search without a verdict.
        try {
            hint = findHint(board, settings, mine);
        } catch (const std::exception& error) {
            qWarning("hint search failed: %s", error.what());
        }
        if (stop->load()) return;
        // Queued to the window's thread; dropped there if cancelled meanwhile.
        QMetaObject::invokeMethod(
            this,
            [this, stop, answered, hint = std::move(hint)] {
                if (stop->load()) return;
                pending_ = false;
                answered(hint);
            },
            Qt::QueuedConnection);
    });
}

void HintService::cancel() {
    pending_ = false;
    if (stop_) stop_->store(true);
    // The search looks at the flag every few hundred positions: the join is quick.
    if (worker_.joinable()) worker_.join();
}

}  // namespace mukur3
