// The hints: the next move of a winning line found by an earlier hint, or one the solver looks for
// beside the window. The hint on show frames the cards it takes and where they go and puts the
// game's pointer on the cards to take, where Enter makes the move.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "shell/solver_worker.h"
#include "solver/hint.h"

namespace mukur3 {

class HintController {
    Q_DECLARE_TR_FUNCTIONS(mukur3::HintController)

  public:
    // Where a hint shows: the first status panel, frames over the table, the game's pointer.
    struct Display {
        std::function<void(const QString&)> say;
        std::function<void(std::vector<Rect>)> mark;
        std::function<void(Point)> point;
    };
    HintController(Engine& engine, Display display) : engine_(engine), display_(std::move(display)) {}

    // The next move from the position on the table: a known line's at once, else the solver's.
    void ask();
    // Takes the hint off the table and stops its search: a hint belongs to the position it was
    // asked in.
    void clear();
    // A search runs: Enter waits for its answer, or it would take whatever card lies under the
    // pointer.
    bool searching() const { return worker_.pending(); }
    // A hint is on show: its verdict stays in the first panel.
    bool shown() const { return move_.has_value(); }
    // The hint's move, while the pointer is where the hint put it.
    std::optional<Move> moveAt(Point pointer) const;

  private:
    Engine& engine_;
    Display display_;
    SolverWorker worker_;
    KnownLine known_;  // the last winning line found, for the next hints along it
    std::optional<Move> move_;
    Point grip_{};

    void show(const Move& move, const QString& verdict);
};

}  // namespace mukur3
