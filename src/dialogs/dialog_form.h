// What every dialog of the game shares: its caption, the window font and a fixed client size,
// centred on the screen.
#pragma once

#include <QDialog>
#include <QFont>

namespace mukur3 {

// A font asked for by its name (main() maps the Japanese names to installed fonts), in pixels.
QFont fontOf(const char* family, int pixelSize, bool bold = false);

// Caption, "ＭＳ Ｐゴシック" 12 px and a fixed client size.
void setUpDialogForm(QDialog& dialog, const QString& caption, int width, int height);

// Centred on the screen the parent is on (the primary screen without a parent).
void centreOnScreen(QDialog& dialog);

// A yes-or-no question before something that cannot be taken back; No is the default.
bool confirmed(QWidget& parent, const QString& question);

}  // namespace mukur3
