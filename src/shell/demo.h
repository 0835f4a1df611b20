// The demo: the solver's winning line from the position on the table, played move by move as the
// player would see the moves made, until the player presses a key or a button. A demo's game is a
// practice game: it never reaches the high scores or the statistics.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

#include "engine/engine.h"
#include "shell/solver_worker.h"
#include "solver/hint.h"

namespace mukur3 {

class Demo {
    Q_DECLARE_TR_FUNCTIONS(mukur3::Demo)

  public:
    // `say` shows a text in the first status panel; `play` makes one move on an idle table.
    Demo(Engine& engine, std::function<void(const QString&)> say, std::function<void(const Move&)> play)
        : engine_(engine), say_(std::move(say)), play_(std::move(play)) {}

    // Looks for the line beside the window, then plays its first move.
    void start();
    void stop();
    bool running() const { return running_; }
    // The table is idle again: the line's next move, or the demo's end where the table is no longer
    // on the line (the game cleared, or changed by the player).
    void next();

  private:
    Engine& engine_;
    std::function<void(const QString&)> say_;
    std::function<void(const Move&)> play_;
    SolverWorker worker_;
    KnownLine line_;
    bool running_ = false;
};

}  // namespace mukur3
