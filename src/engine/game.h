// A game on the table, without a window: the board, practice mode with its history of positions to
// undo and redo, whether the game counts for the statistics yet, and the kept game it makes and
// comes back from. Plain state in, plain state out; the engine tells the window what changed.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/board.h"
#include "engine/move.h"
#include "engine/saved_game.h"
#include "engine/settings.h"
#include "engine/statistics.h"

namespace mukur3 {

class Game {
  public:
    Board board;
    // A practice game takes back any number of moves, turn-overs and stock turns too, and makes
    // them again; its score never enters the high scores or the statistics.
    bool practice = false;
    std::uint32_t dealNumber = 0;  // the seed the deal was shuffled from

    // Makes a move through the rules' apply: the first makes the deal a game that counts, and a
    // practice game remembers the position before it.
    void commit(const Settings& settings, const Move& move);

    bool canUndo() const;
    bool canRedo() const;
    // A move has been made in a game that counts (not a practice game), and its result not taken.
    bool counts() const { return counting_.has_value(); }
    // Outside practice: back to the one-step undo copy, at half the score.
    void takeBackOneStep();
    // In practice: one position back or forward, at the position's score; false when there is none.
    bool undo();
    bool redo();
    // A new deal or another kind: no position of before stays to go back to.
    void forgetHistory();
    // The practice option turned on for the game in play; false when it was one already.
    bool startPractice();

    // The result of a game that counts, once: none for a practice game or a deal without a move.
    std::optional<GameResult> finish(bool cleared, double endTime);

    // The game to keep over an exit when the clock reads `timeOfDay`, and the game again from it
    // (its rules are the caller's to take). Neither counts the game.
    SavedGame saved(const Settings& settings, double timeOfDay) const;
    void resume(const SavedGame& game, double timeOfDay);

  private:
    struct Position {
        PileCards pileCards;
        PileCounts pileCount;
        std::int32_t fanCount;
        std::int32_t score;
    };
    std::vector<Position> undoHistory_;
    std::vector<Position> redoHistory_;
    Position position() const;
    void restore(const Position& p);
    // One position back or forward: the last of `from` is restored, the one left goes onto `to`.
    bool stepThrough(std::vector<Position>& from, std::vector<Position>& to);
    // Where the game counts, from its first move until its result is taken.
    std::optional<StatisticsKey> counting_;
};

}  // namespace mukur3
