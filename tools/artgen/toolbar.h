// The pictures on the toolbar buttons.
#pragma once

#include <QImage>

namespace artgen {

// 16 × 16 in the sheet palette, drawn on Silver, which the program shows as transparent (so no
// picture uses Silver itself). `index` 0..7: New, Undo, Option, Anim, Deal3, Sound, Clear, Close;
// `on` picks the state of the toggles Anim, Deal3 and Sound and is ignored for the others.
QImage drawToolbarIcon(int index, bool on);

}  // namespace artgen
