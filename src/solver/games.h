// One search per game kind, each with its own position class, moves and key.
#pragma once

#include "solver/search.h"

namespace mukur3::solver {

SearchOutcome searchGame1(const Board& board, const Settings& settings, const SolveLimits& limits);
SearchOutcome searchGame2(const Board& board, const Settings& settings, const SolveLimits& limits);
SearchOutcome searchGame3(const Board& board, const Settings& settings, const SolveLimits& limits);

// For the tests: probe() on a position of the settings' kind, taken as the start of a search.
KeyProbe probeKeys(const Board& board, const Settings& settings);
KeyProbe probeGame1(const Board& board, const Settings& settings);
KeyProbe probeGame2(const Board& board, const Settings& settings);
KeyProbe probeGame3(const Board& board, const Settings& settings);

}  // namespace mukur3::solver
