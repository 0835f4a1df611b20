// One search per game kind, each with its own position class, moves and key.
#pragma once

#include "solver/search.h"

namespace mukur3::solver {

SearchOutcome searchGame1(const Board& board, const Settings& settings, const SolveLimits& limits);
SearchOutcome searchGame2(const Board& board, const Settings& settings, const SolveLimits& limits);
SearchOutcome searchGame3(const Board& board, const Settings& settings, const SolveLimits& limits);

}  // namespace mukur3::solver
