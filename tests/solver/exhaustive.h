// A second opinion on the solver's "unwinnable": a plain depth-first search over every legal move
// of the rules, with each whole position remembered as it is. No symmetry, no move left out; slow
// and hungry, but simple enough to trust. One shortcut: in draw-one play, drawing and recycling
// bring the stock and waste round to any split of the same cards in the same order, so those
// positions are one.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/board.h"
#include "engine/settings.h"

namespace mukur3::test {

struct ExhaustiveResult {
    std::optional<bool> clears;  // empty: the position budget ran out
    std::uint64_t positions = 0;
};

ExhaustiveResult searchEveryMove(const Board& board, const Settings& settings, std::uint64_t maxPositions);

}  // namespace mukur3::test
