// The pictures on the toolbar buttons.
#pragma once

#include <QImage>

namespace artgen {

// 16 × 16 in the sheet palette, drawn on Silver, which the program shows as transparent (so no
// picture uses Silver itself). `index` 0..7: New, Undo, Option, Anim, Deal3, Sound, Clear, Close;
// `on` picks the state of the toggles Anim, Deal3 and Sound and is ignored for the others.
QImage drawToolbarIcon(int index, bool on);

// The other small pictures of the program, drawn the same way on Silver.
// The program's icon, 32 × 32: three hanafuda cards fanned (a card back, the cherry curtain, the
// full moon).
QImage drawProgramIcon();
// The play-again question, 32 × 32: a card with a question mark on it.
QImage drawRetryPicture();
// The high-score dialog's button glyphs, 16 × 16: an eraser wiping the table, and an open door.
QImage drawHiScoreClearGlyph();
QImage drawHiScoreCloseGlyph();

}  // namespace artgen
