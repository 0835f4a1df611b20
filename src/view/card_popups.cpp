/*
 * Builds the card-name label and status text. The constructor decodes the card-name table's
 * Shift_JIS names once. SetupPopups picks the label size and sprite rectangles for the POPUP
 * setting. ShowPopup composes the label from a copy of the table buffer's pixels and writes it
 * into the view's pixels, and HidePopup copies the buffer back over it. popupRect_ and popupPile_
 * are the shared state: an empty popupRect_ means no label is up, and HidePopup then does nothing.
 * Every text passes through the translation under the "CardNames" context.
 */
#include "view/card_popups.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStringDecoder>

#include "qtsupport/resources.h"

namespace mukur3 {

namespace {

// The decoder works over the whole byte count. When the Qt build has no Shift_JIS codec, the bytes
// are read as Latin-1 up to the first NUL, so a name still shows, though non-ASCII bytes come out
// as other characters.
QString fromShiftJis(const std::string& bytes) {
    QStringDecoder decoder("Shift_JIS");
    return decoder.isValid()
               ? decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())))
               : QString::fromLatin1(bytes.c_str());
}

// The card-name table's texts as the translation knows them. A card's name is looked up under its
// place, month and card ("1-2"), since one name stands for several cards ("赤短冊").
struct TableText {
    // Filled by QT_TRANSLATE_NOOP3 as {source, disambiguation}, so each entry carries its
    // "month-card" key beside the text.
    const char* source;
    const char* comment;
};
// These arrays give the translation tools their sources. At run time a translation is found only
// when a decoded table name equals one of these sources.
constexpr const char* kMonthTexts[12] = {
    QT_TRANSLATE_NOOP("CardNames", "１月"), QT_TRANSLATE_NOOP("CardNames", "２月"),
    QT_TRANSLATE_NOOP("CardNames", "３月"), QT_TRANSLATE_NOOP("CardNames", "４月"),
    QT_TRANSLATE_NOOP("CardNames", "５月"), QT_TRANSLATE_NOOP("CardNames", "６月"),
    QT_TRANSLATE_NOOP("CardNames", "７月"), QT_TRANSLATE_NOOP("CardNames", "８月"),
    QT_TRANSLATE_NOOP("CardNames", "９月"), QT_TRANSLATE_NOOP("CardNames", "10月"),
    QT_TRANSLATE_NOOP("CardNames", "11月"), QT_TRANSLATE_NOOP("CardNames", "12月")};
constexpr const char* kFlowerTexts[12] = {
    QT_TRANSLATE_NOOP("CardNames", "【まつ】"),       QT_TRANSLATE_NOOP("CardNames", "【うめ】"),
    QT_TRANSLATE_NOOP("CardNames", "【さくら】"),     QT_TRANSLATE_NOOP("CardNames", "【ふじ】"),
    QT_TRANSLATE_NOOP("CardNames", "【かきつばた】"), QT_TRANSLATE_NOOP("CardNames", "【ぼたん】"),
    QT_TRANSLATE_NOOP("CardNames", "【はぎ】"),       QT_TRANSLATE_NOOP("CardNames", "【すすき】"),
    QT_TRANSLATE_NOOP("CardNames", "【きく】"),       QT_TRANSLATE_NOOP("CardNames", "【もみじ】"),
    QT_TRANSLATE_NOOP("CardNames", "【やなぎ】"),     QT_TRANSLATE_NOOP("CardNames", "【きり】")};
// Indexed [month][card in month], like cardName_. Only the comment field is read at run time, by
// name().
constexpr TableText kCardTexts[12][4] = {
    {QT_TRANSLATE_NOOP3("CardNames", "鶴", "1-1"), QT_TRANSLATE_NOOP3("CardNames", "赤短冊", "1-2"),
     QT_TRANSLATE_NOOP3("CardNames", "かす", "1-3"), QT_TRANSLATE_NOOP3("CardNames", "かす", "1-4")},
    {QT_TRANSLATE_NOOP3("CardNames", "鶯", "2-1"), QT_TRANSLATE_NOOP3("CardNames", "赤短冊", "2-2"),
     QT_TRANSLATE_NOOP3("CardNames", "かす", "2-3"), QT_TRANSLATE_NOOP3("CardNames", "かす", "2-4")},
    {QT_TRANSLATE_NOOP3("CardNames", "花見", "3-1"), QT_TRANSLATE_NOOP3("CardNames", "赤短冊", "3-2"),
     QT_TRANSLATE_NOOP3("CardNames", "かす", "3-3"), QT_TRANSLATE_NOOP3("CardNames", "かす", "3-4")},
    {QT_TRANSLATE_NOOP3("CardNames", "不如帰", "4-1"), QT_TRANSLATE_NOOP3("CardNames", "赤短冊", "4-2"),
     QT_TRANSLATE_NOOP3("CardNames", "かす", "4-3"), QT_TRANSLATE_NOOP3("CardNames", "かす", "4-4")},
    {QT_TRANSLATE_NOOP3("CardNames", "八橋", "5-1"), QT_TRANSLATE_NOOP3("CardNames", "赤短冊", "5-2"),
     QT_TRANSLATE_NOOP3("CardNames", "かす", "5-3"), QT_TRANSLATE_NOOP3("CardNames", "かす", "5-4")},
    {QT_TRANSLATE_NOOP3("CardNames", "蝶", "6-1"), QT_TRANSLATE_NOOP3("CardNames", "青短冊", "6-2"),
     QT_TRANSLATE_NOOP3("CardNames", "かす", "6-3"), QT_TRANSLATE_NOOP3("CardNames", "かす", "6-4")},
    {QT_TRANSLATE_NOOP3("CardNames", "猪", "7-1"), QT_TRANSLATE_NOOP3("CardNames", "赤短冊", "7-2"),
     QT_TRANSLATE_NOOP3("CardNames", "かす", "7-3"), QT_TRANSLATE_NOOP3("CardNames", "かす", "7-4")},
    {QT_TRANSLATE_NOOP3("CardNames", "満月", "8-1"), QT_TRANSLATE_NOOP3("CardNames", "雁", "8-2"),
     QT_TRANSLATE_NOOP3("CardNames", "かす", "8-3"), QT_TRANSLATE_NOOP3("CardNames", "かす", "8-4")},
    {QT_TRANSLATE_NOOP3("CardNames", "杯", "9-1"), QT_TRANSLATE_NOOP3("CardNames", "青短冊", "9-2"),
     QT_TRANSLATE_NOOP3("CardNames", "かす", "9-3"), QT_TRANSLATE_NOOP3("CardNames", "かす", "9-4")},
    {QT_TRANSLATE_NOOP3("CardNames", "鹿", "10-1"), QT_TRANSLATE_NOOP3("CardNames", "青短冊", "10-2"),
     QT_TRANSLATE_NOOP3("CardNames", "かす", "10-3"), QT_TRANSLATE_NOOP3("CardNames", "かす", "10-4")},
    {QT_TRANSLATE_NOOP3("CardNames", "小野道風", "11-1"), QT_TRANSLATE_NOOP3("CardNames", "燕", "11-2"),
     QT_TRANSLATE_NOOP3("CardNames", "赤短冊", "11-3"), QT_TRANSLATE_NOOP3("CardNames", "かす", "11-4")},
    {QT_TRANSLATE_NOOP3("CardNames", "鳳凰", "12-1"), QT_TRANSLATE_NOOP3("CardNames", "かす", "12-2"),
     QT_TRANSLATE_NOOP3("CardNames", "かす", "12-3"), QT_TRANSLATE_NOOP3("CardNames", "かす", "12-4")},
};
// The constructor's loops run over twelve months and index these lists the same way.
static_assert(std::size(kMonthTexts) == 12 && std::size(kFlowerTexts) == 12);

// The name is looked up by its UTF-8 bytes. With no match, translate gives back the source, so an
// untranslated name shows as decoded. With a comment, only the entry with that disambiguation
// matches, so "1-2" and "2-2" can translate the same text differently.
QString translatedName(const QString& name, const char* comment = nullptr) {
    return QCoreApplication::translate("CardNames", name.toUtf8().constData(), comment);
}

// The 16×16 icon's place inside a mode-2 label, in the label's own units. Its sprite is taken from
// the strip at x = 150 + 16·k, y = 40.
const QRect kIconRect(100, 17, 16, 16);
// One mark per card in month, indexed by k, so k must lie in 0..3.
const char* const kMarks[4] = {" ★", " ☆", " ◆", " ◇"};

}  // namespace

// The engine and the table buffer are held by reference and the view by pointer, so all three must
// outlive this object. The sprites are made RGB32 to match the popup image, so the raster
// operations below combine them bit by bit.
CardPopups::CardPopups(const Engine& engine, const QImage& tableBuffer, TableView* view,
                       const CardNames& names, std::function<void(const QString&)> setStatusText)
    : engine_(engine),
      tableBuffer_(tableBuffer),
      view_(view),
      setStatusText_(std::move(setStatusText)),
      popupSprites_(loadBitmap(kPopupSpritesBitmap).convertToFormat(QImage::Format_RGB32)) {
    // Later changes to `names` are not seen; the decoded copies are kept.
    for (std::size_t m = 0; m < 12; ++m) {
        monthName_[m] = fromShiftJis(names.monthName[m]);
        flowerName_[m] = fromShiftJis(names.flowerName[m]);
        for (std::size_t k = 0; k < 4; ++k)
            cardName_[m][k] = fromShiftJis(names.cardName[m][k]);
    }
    // Sets popupSize_ and the sprite rectangles before any ShowPopup.
    SetupPopups();
}

void CardPopups::SetupPopups() {
    // Mode 1 is a one-line month label from the sprite row at y = 40; mode 2 is a two-line label.
    // Any other setting returns before the reset below, leaving popupPile_ and popupRect_ as they
    // were.
    switch (engine_.settings.POPUP) {
        case 1:
            popupSize_ = {50, 20};
            popupMaskRect_ = {0, 40, 50, 20};
            popupFaceRectEven_ = {50, 40, 50, 20};
            popupFaceRectOdd_ = {100, 40, 50, 20};
            break;
        case 2:
            popupSize_ = {125, 40};
            popupMaskRect_ = {125, 0, 125, 40};
            popupFaceRectEven_ = {250, 0, 125, 40};
            // Mode 2 has one face for both parities; only the text colour still alternates.
            popupFaceRectOdd_ = popupFaceRectEven_;
            break;
        default:
            return;
    }
    // The pixels under a label already up are not restored here, only forgotten.
    popupPile_ = -1;
    popupRect_ = {};
}

void CardPopups::ShowPopup(int pile, Point at) {
    const int mode = engine_.settings.POPUP;
    if (mode == 0) return;
    // A pile number at or below zero hides any label instead of showing one.
    if (pile <= 0) return HidePopup();
    const Board& board = engine_.board;
    const int n = board.count(pile);
    // An empty pile, or a count past 48, shows nothing and leaves any label as it was.
    if (n < 1 || n > 48) return;
    // The pile's count, top slot and number: for the developer only.
    if (developerMode) setStatusText_(QString("%1mai%2top%3pos").arg(n).arg(n - 1).arg(pile));
    const Card b = board.top(pile);
    // Without developerMode a face-down top card gets no label, and the old one, if any, stays.
    if (!developerMode && !isFaceUp(b)) return;
    const int k = cardInMonth(b);
    const QString monthText = month(b);
    const QString flowerText = flower(b);
    // The label's bottom-left corner sits at `at`. For example, at (200, 150) in mode 2 the label
    // spans x 200..324 and y 110..149.
    popupRect_ = QRect(at.x, at.y - popupSize_.height(), popupSize_.width(), popupSize_.height());
    // Composed at the view's resolution: the sprites scale as pixel art, the text is drawn sharp.
    const double ratio = tableBuffer_.devicePixelRatio();
    const QRect pixels = scaledPixels(QRectF(popupRect_), ratio);
    QImage popup(pixels.size(), QImage::Format_RGB32);
    popup.fill(Qt::black);  // the table beyond its edges
    copyPixels(popup, {0, 0}, tableBuffer_, pixels);
    // The image keeps its device pixels, but with the ratio set the painter works in table units,
    // so canvas and the text offsets below are in popupSize_ units.
    popup.setDevicePixelRatio(ratio);
    {
        QPainter p(&popup);
        const QRect canvas(QPoint(0, 0), popupSize_);
        // AND with the mask, then OR with the face. Where the mask is black the table is cleared
        // and takes the face's colour; where the mask is white and the face black, the table shows
        // through.
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        p.drawImage(canvas.topLeft(), popupSprites_.copy(popupMaskRect_));
        p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        p.drawImage(canvas.topLeft(), popupSprites_.copy(k % 2 ? popupFaceRectOdd_ : popupFaceRectEven_));
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        QFont font(QString::fromUtf8("ＭＳ ゴシック"));
        font.setPixelSize(12);
        p.setFont(font);
        // Odd cards in the month get red text and even cards blue; the same parity picks the face
        // above.
        p.setPen(k % 2 ? QColor(255, 0, 0) : QColor(0, 0, 255));
        const QFontMetrics metrics(font);
        auto text = [&](int x, int y, const QString& s) {
            // drawText takes a baseline, so the ascent is added to make y the top of the text.
            p.drawText(canvas.left() + x, canvas.top() + y + metrics.ascent(), s);
        };
        // Mode 1 shows the month only. Mode 2 shows the month and flower, then the card's name
        // below, then its icon.
        if (mode == 1) {
            text(10, 4, monthText);
        } else {
            text(10, 4, monthText + flowerText);
            text(10, 20, name(b));
            p.drawImage(kIconRect.translated(canvas.topLeft()), popupSprites_,
                        QRect(150 + 16 * k, 40, 16, 16));
        }
    }
    // The label goes into the view's own pixels at the same device position. The table buffer is
    // left untouched, which is what HidePopup restores from.
    copyPixels(view_->pixels(), pixels.topLeft(), popup, popup.rect());
    view_->changed(popupRect_);
    // Rect takes exclusive right and bottom edges, while QRect's right() and bottom() are
    // inclusive, hence the +1.
    view_->setPopupArea(
        Rect{popupRect_.left(), popupRect_.top(), popupRect_.right() + 1, popupRect_.bottom() + 1});
    popupPile_ = pile;
    setStatusText_(monthText + flowerText + QString::fromUtf8(kMarks[k]));
}

void CardPopups::HidePopup() {
    // With popups off or no label up there is nothing to restore, and the status text is left as
    // it is.
    if (engine_.settings.POPUP == 0 || popupRect_.isEmpty()) return;
    // Copies the table buffer back over the label's area and marks that area changed.
    view_->show(tableBuffer_, popupRect_);
    view_->setPopupArea(std::nullopt);
    popupPile_ = -1;
    popupRect_ = {};
    setStatusText_({});
}

// The pattern itself is translated, so a language can reorder the name and the month. trimmed
// drops any spaces around the month and flower text.
QString CardPopups::cardName(Card card) const {
    return QCoreApplication::translate("CardNames", "%1、%2")
        .arg(name(card), (month(card) + flower(card)).trimmed());
}

QString CardPopups::month(Card card) const {
    // cardMonth is used unchecked as an index, so it must lie in 0..11.
    return translatedName(monthName_[static_cast<std::size_t>(cardMonth(card))]);
}

QString CardPopups::flower(Card card) const {
    return translatedName(flowerName_[static_cast<std::size_t>(cardMonth(card))]);
}

QString CardPopups::name(Card card) const {
    const auto m = static_cast<std::size_t>(cardMonth(card));
    const auto k = static_cast<std::size_t>(cardInMonth(card));
    // The "month-card" comment lets one source text, shared by several cards, translate
    // differently per card.
    return translatedName(cardName_[m][k], kCardTexts[m][k].comment);
}

}  // namespace mukur3
