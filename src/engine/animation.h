// Frame composition shared by every card movement.
#pragma once

#include <vector>

#include "engine/host.h"

namespace mukur3 {

inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kRed = 0x0000FF;  // 0x00BBGGRR

Picture cardPicture(Card card);
// A run of column cards `step` px apart on a background of the base card's building colour.
Picture runPicture(std::span<const Card> cards, int step);
Rect pictureBounds(const Picture& picture);
Picture placed(const Picture& picture, Point topLeft);

// Edges a + (b − a) × i / n, truncated toward zero.
Rect interpolate(const Rect& a, const Rect& b, int i, int n);

}  // namespace mukur3
