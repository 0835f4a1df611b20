// A deal as a value: the shuffle a deal number seeds and the table it lays, without a window, a
// clock or an animation. The engine's animated deal lays the same cards.
#pragma once

#include <array>
#include <cstdint>

#include "engine/board.h"
#include "engine/random.h"
#include "engine/settings.h"

namespace mukur3 {

// The 48 cards face up in the order the shuffle draws them from `random`.
std::array<Card, kDeckSize> shuffledDeck(Random& random);

// The table of deal number `deal` for the settings' kind and level: shuffled from the number,
// gathered into the stock (the first card drawn on top) and dealt from the stock's top.
Board dealt(const Settings& settings, std::uint32_t deal);

}  // namespace mukur3
