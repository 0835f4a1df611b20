// The 16 colours every picture is drawn in. Each bitmap carries one of two palettes: the card
// sheet's, or a variant used by the card back and the option previews.
#pragma once

#include <QColor>
#include <array>
#include <cstdint>

namespace artgen {

// Indexes into the sheet's palette.
enum Colour : std::uint8_t {
    Black,
    Maroon,
    Green,
    Olive,
    Navy,
    Purple,
    Teal,
    Grey,
    Silver,
    Red,
    Lime,
    Yellow,
    Blue,
    Fuchsia,
    Aqua,
    White,
};

using Palette = std::array<QRgb, 16>;

inline constexpr Palette kSheetPalette = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFF808080,
    0xFFC0C0C0, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

// Entries 1..6 at 191 where the sheet has 128; grey and silver swap places.
inline constexpr Palette kVariantPalette = {
    0xFF000000, 0xFFBF0000, 0xFF00BF00, 0xFFBFBF00, 0xFF0000BF, 0xFFBF00BF, 0xFF00BFBF, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

}  // namespace artgen
