// Loading what the program carries inside itself: the card sheet and names, the bitmaps and the
// hand cursor. A missing or damaged resource throws ResourceError: it is a broken build.
#pragma once

#include <QByteArray>
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <array>

#include "formats/card_names.h"

namespace mukur3 {

inline constexpr char kSettingsKey[] = "Mukur3";  // string 20001

// The program's name, as the captions of its windows begin ("むくる ３"), in the language shown.
QString windowTitleText();

using CardFaces = std::array<QImage, 48>;  // month × 4 + card within the month

// The resource file `path` (for example "rcdata/7777.bin"), without copying.
QByteArray resourceBytes(const QString& path);

// Decodes the card sheet and cuts it into the 48 faces, each framed for Game1.
CardFaces LoadCardSheet();
// The 2 px frame over each face's edge: red for odd cards when the kind builds by colour, else black.
// `marked`: the red frames are broken with white as well, so that they tell from black ones without
// their colour (in greyscale, or for a player who does not see red).
void frameCardFaces(CardFaces& faces, bool byColour, bool marked = false);

CardNames LoadCardNames();
// The bitmaps, by resource number.
enum Bitmap : int {
    kStockStyleBitmap = 1001,  // 1001..1006, a picture of each stock style
    kGameSampleBitmap = 2220,  // 2220..2222, a sample table of each game kind
    kPopupSpritesBitmap = 5556,
    kCardBackBitmap = 5557,
    kLogoBitmap = 9999,
};
QImage loadBitmap(int number);
// The hand shown over cards, `zoom` times its size.
QCursor loadHandCursor(int zoom = 1);
// A toolbar button's picture ("new", "anim_on", ...); its silver ground is transparent.
QPixmap loadToolbarPicture(const QString& name);

}  // namespace mukur3
