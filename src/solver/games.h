// One search per game kind, each with its own position class, moves and key.
#pragma once

#include <array>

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

// Each kind's search, one row a kind in the order of the kinds' table (engine/kinds/kind.h).
struct KindSearch {
    GameKind id;
    SearchOutcome (*search)(const Board&, const Settings&, const SolveLimits&);
    KeyProbe (*probe)(const Board&, const Settings&);
};
inline constexpr std::array<KindSearch, kGameKinds> kKindSearches{{
    {GameKind::Game1, searchGame1, probeGame1},
    {GameKind::Game2, searchGame2, probeGame2},
    {GameKind::Game3, searchGame3, probeGame3},
}};
static_assert(rowsAtStoredNumbers(kKindSearches));

}  // namespace mukur3::solver
