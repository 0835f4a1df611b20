// The program's icon for the desktop's menus and docks: the splash's fan of cards, drawn smooth on
// a transparent ground at the icon theme's sizes.
#pragma once

#include <QImage>
#include <array>

#include "pictures.h"

namespace artgen {

// The hicolor theme's sizes that desktops look up for an application, in pixels.
inline constexpr std::array<int, 8> kDesktopIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// size × size, ARGB: the crane, the curtain and the full moon of `framedFaces` fanned out.
QImage drawDesktopIcon(int size, const Faces& framedFaces);

}  // namespace artgen
