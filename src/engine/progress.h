// Whether a position can still get anywhere, for the "no moves left" notice.
#pragma once

#include <cstddef>
#include <optional>

#include "engine/board.h"
#include "engine/settings.h"

namespace mukur3 {

// True when some sequence of legal moves from here gets somewhere: more cards on the foundations
// or pair piles than now, or a face-down card turned. Endless stock turns and cards moved to and
// fro do not count. Looks at no more than `budget` positions, and answers true when that is not
// enough to tell, so a position is never called stuck while a useful move exists.
bool canProgress(const Board& board, const Settings& settings, std::size_t budget = 4000);

// Game1 with the stock and the waste empty and every card face up: each column is a run down, so
// the lowest card left is always on top and can go home, and so on to the clear.
bool finishesByItself(const Board& board, const Settings& settings);
// The column or waste whose top card goes home next when a game finishes by itself: the lowest
// month that can go; none when none can.
std::optional<int> nextCardHome(const Board& board, const Settings& settings);

}  // namespace mukur3
