// What the player asks of the solver: the next move from a position, and a deal that can be won.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/board.h"
#include "engine/move.h"
#include "engine/settings.h"
#include "solver/solver.h"

namespace mukur3 {

struct Hint {
    Verdict verdict = Verdict::Unknown;  // of the position, knowing the face-down cards
    // The move to make: the first of a winning line, or a likely one when the verdict is unknown.
    // None for an unwinnable position, or one without any legal move.
    std::optional<Move> move;
    bool guessed = false;    // the move is a likely one, not a proven one
    std::vector<Move> line;  // for a winnable position, every move to the clear
};

// Solves the position and picks the move to suggest.
Hint findHint(const Board& board, const Settings& settings, const SolveLimits& limits);

// A move that looks useful without a search: cards away to the foundations or pair piles first, then
// turning a card, then freeing one, then the stock; a move that only shifts cards comes last.
std::optional<Move> likelyMove(const Board& board, const Settings& settings);

// A winning line found earlier, so that a player who follows it gets the next move at once.
class KnownLine {
  public:
    KnownLine() = default;
    KnownLine(const Board& start, const Settings& settings, std::vector<Move> line);
    // The line's next move when `board` is one of the line's positions (same piles).
    std::optional<Move> nextFrom(const Board& board, const Settings& settings) const;

  private:
    std::vector<Board> positions_;  // before each move
    std::vector<Move> line_;
    Settings settings_{};
};

// How hard a new deal looks for one that can be won: the deals tried, and the positions searched
// in each (a window adds a time limit of its own).
inline constexpr int kWinnableDealTries = 20;
inline constexpr std::uint64_t kWinnableDealPositions = 300'000;

struct DealChoice {
    std::uint32_t deal = 0;
    bool proven = false;  // the solver proved it winnable
    int tries = 0;
};

// Steps through deal numbers from `first` until the solver proves one winnable within `perTry`,
// at most `tries` of them; else the last one tried. A cancel stops at the deal being tried.
DealChoice findWinnableDeal(const Settings& settings, std::uint32_t first, int tries, SolveLimits perTry);

}  // namespace mukur3
