// Score and elapsed-time rules that the window needs as well as the engine.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/board.h"
#include "engine/settings.h"

namespace mukur3 {

// The elapsed part of a day between two times of day. A game that runs past midnight goes on
// counting up instead of jumping back by a day.
double elapsedDays(double startTime, double currentTime);

// "#,###点": digits grouped by three, and no digit at all for 0, then the unit.
std::string formatScore(std::int32_t score, std::string_view groupSeparator = ",",
                        std::string_view unit = "点");

// The multiplier that scores an event now: high early in a game and at higher levels, tripled when
// drawing three.
double scoreMultiplier(const Board& board, const Settings& settings);
// Adds delta × the multiplier, truncated, the score staying within 0 .. INT32_MAX.
void addScore(Board& board, const Settings& settings, std::int32_t delta);

}  // namespace mukur3
