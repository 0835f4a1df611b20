/*
 * Draws the table into QImage pictures from the engine's board, layout and settings. PaintTable
 * lays down the background and spot marks, then the stock and waste, then the other piles in the
 * kind's pile order. draw carries out one animation Step on the view and table pictures, and
 * drawSprite paints each sprite kind. Card pictures come from the faces and back given at
 * construction. scaledPicture keeps one prescaled copy for each card slot and rebuilds it when the
 * picture or the pixel ratio changes.
 */
#include "qtsupport/table_painter.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <cmath>

#include "qtsupport/table_picture.h"

namespace mukur3 {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlue(0, 0, 255);
const QColor kSilver(192, 192, 192);
const QColor kGrey(128, 128, 128);
const QColor kYellow(255, 255, 0);

// A spot: its rectangle hatched diagonally in `hatch` over the background, outlined in white.
void drawSpot(QPainter& p, const Rect& spot, const QColor& hatch) {
    p.setPen(QPen(kWhite, 1));
    p.setBrush(QBrush(hatch, Qt::DiagCrossPattern));
    p.drawRect(spot.left, spot.top, spot.width() - 1, spot.height() - 1);
}

}  // namespace

QRect toQRect(const Rect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}

TablePainter::TablePainter(const Engine& engine, const CardFaces& faces, const QImage& back)
    : engine_(engine), faces_(faces), back_(back) {}

QColor TablePainter::tableColour(std::uint32_t colour) {
    // A top byte of 0x80 marks a system colour, and its low byte picks the palette role. For
    // example, 0x80000001, which paintBackground uses when there is no table colour, gives the
    // window colour darkened by darker(150).
    if ((colour & 0xFF000000) == 0x80000000) {
        // System colours stand for the platform's colours of those interface elements.
        const QPalette palette = QGuiApplication::palette();
        switch (colour & 0xFF) {
            case 1:
                return palette.color(QPalette::Window).darker(150);  // the desktop
            case 5:
                return palette.color(QPalette::Base);
            case 13:
                return palette.color(QPalette::Highlight);
            case 15:
                return palette.color(QPalette::Button);
            default:
                return palette.color(QPalette::Window);
        }
    }
    // Any other value is read as 0x00BBGGRR: 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF.
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
                  static_cast<int>(colour >> 16 & 0xFF));
}

void TablePainter::DrawCard(QPainter& painter, const QRect& rect, int cardInMonth, int month) const {
    // Any value outside 12 months of 4 cards draws the back, which is cached in slot kDeckSize. A
    // face's slot is month * 4 + card, so month 2, card 3 uses slot 11.
    const bool face = month >= 0 && month <= 11 && cardInMonth >= 0 && cardInMonth <= 3;
    const std::size_t slot = face ? static_cast<std::size_t>(month * 4 + cardInMonth) : kDeckSize;
    const QImage& picture = face ? faces_[slot] : back_;
    const double ratio = painter.device()->devicePixelRatio();
    // The prescaled copy is placed pixel for pixel at the top left. So it is used only when the
    // card is drawn at its picture's own size with at most a translation. A stretched, rotated or
    // scaled drawing falls through to the plain drawImage.
    if (ratio != 1.0 && rect.size() == picture.size() &&
        painter.worldTransform().type() <= QTransform::TxTranslate) {
        // A null copy means this ratio does not give whole pixels for the card, so the plain
        // stretch below draws it.
        if (const QImage& scaled = scaledPicture(slot, picture, ratio); !scaled.isNull())
            return painter.drawImage(rect.topLeft(), scaled);
    }
    painter.drawImage(rect, picture);
}

const QImage& TablePainter::scaledPicture(std::size_t slot, const QImage& picture, double ratio) const {
    // The cached copy is reused while the picture's cache key and the ratio both match, and it is
    // rebuilt otherwise.
    Scaled& entry = scaled_[slot];
    if (entry.source == picture.cacheKey() && entry.ratio == ratio) return entry.picture;
    const QSizeF size = QSizeF(picture.size()) * ratio;
    // The entry is reset before the whole-pixel check. A ratio that fails the check therefore
    // leaves a cached null picture, which later calls return at once.
    entry = {picture.cacheKey(), ratio, {}};
    // For example, a 60 x 100 picture at ratio 1.5 gives 90 x 150, which is whole, so whole = 2:
    // the picture is enlarged fast to 120 x 200, then smoothed down to 90 x 150. At ratio 1.33 the
    // width is 79.8, which is not whole, so the picture stays null.
    if (QSizeF(size.toSize()) == size) {
        // Pixel art enlarged by a whole factor stays crisp; between whole factors every art pixel
        // must come out the same width, not some one screen pixel wider than the rest: enlarged to
        // the next whole factor, then brought down smoothly.
        const int whole = static_cast<int>(std::ceil(ratio));
        entry.picture = picture.scaled(picture.size() * whole, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (whole != ratio)
            entry.picture =
                entry.picture.scaled(size.toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // With the ratio set, drawImage at a point covers the same logical size as the unscaled
        // card.
        entry.picture.setDevicePixelRatio(ratio);
    }
    return entry.picture;
}

void TablePainter::drawCard(QPainter& painter, const QRect& rect, Card card) const {
    // Every face-down card draws the back.
    if (isFaceUp(card)) {
        DrawCard(painter, rect, cardInMonth(card), cardMonth(card));
    } else {
        DrawCard(painter, rect, -1, -1);
    }
}

void TablePainter::drawSprite(QPainter& p, const Sprite& s) const {
    const QRect r = toQRect(s.rect);
    switch (s.kind) {
        case Sprite::Kind::CardImage: {
            // turn counts quarter turns. An odd count swaps width and height: for r of 100 x 60 at
            // (0,0), upright becomes 60 x 100 at (20,-20), centred on (50,30). The card is drawn
            // there and rotated into place.
            if (s.turn != 0) {
                // Drawn upright into the turned rectangle, about its centre.
                const QRectF upright =
                    s.turn % 2 == 0
                        ? QRectF(r)
                        : QRectF(0, 0, r.height(), r.width())
                              .translated(QRectF(r).center() - QPointF(r.height(), r.width()) / 2);
                // save and restore keep the rotation from reaching later sprites.
                p.save();
                p.translate(QRectF(r).center());
                p.rotate(90.0 * s.turn);
                p.translate(-QRectF(r).center());
                drawCard(p, upright.toRect(), s.card);
                p.restore();
            } else if (!s.part.isEmpty()) {
                const QImage& picture =
                    isFaceUp(s.card) ? faces_[static_cast<std::size_t>(cardIndex(s.card))] : back_;
                const double sx = picture.width() / double{kCardWidth};
                const double sy = picture.height() / double{kCardHeight};
                const QRect part = toQRect(s.part);
                p.drawImage(QRectF(r), picture,
                            QRectF(part.x() * sx, part.y() * sy, part.width() * sx, part.height() * sy));
            } else {
                drawCard(p, r, s.card);
            }
            break;
        }
        case Sprite::Kind::Fill:
            p.fillRect(r, tableColour(s.colour));
            break;
        case Sprite::Kind::Outline:
            p.setPen(QPen(kYellow, 2));
            p.setBrush(Qt::NoBrush);
            // Shrinking by one pixel keeps the pen's outline over r rather than past its right and
            // bottom edges.
            p.drawRect(r.adjusted(0, 0, -1, -1));
            break;
        case Sprite::Kind::Border:
            p.setPen(QPen(tableColour(s.colour), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(0, 0, -1, -1));
            break;
        case Sprite::Kind::Negative:
            p.save();
            // NotDestination inverts each pixel under r, whatever colour is used to fill.
            p.setCompositionMode(QPainter::RasterOp_NotDestination);
            p.fillRect(r, Qt::white);
            p.restore();
            break;
        case Sprite::Kind::Text: {
            QFont font = p.font();
            font.setPixelSize(std::max(s.size, 1));
            p.setFont(font);
            p.setPen(tableColour(s.colour));
            // Placing the baseline one ascent below r's top puts the text's top at r's top.
            p.drawText(r.left(), r.top() + QFontMetrics(font).ascent(), QStringLiteral("clear"));
            break;
        }
    }
}

void TablePainter::paintFrame(QImage& frame, const QImage& table, const QRect& area,
                              std::span<const Sprite> sprites) const {
    // Each frame starts from a fresh copy of the table's area, so the previous frame's sprites do
    // not linger there.
    copyArea(frame, table, area);
    QPainter p(&frame);
    for (const Sprite& s : sprites)
        drawSprite(p, s);
}

QRect TablePainter::draw(QImage& view, QImage& table, const Step& step, const Board* scene) const {
    const QRect area = toQRect(step.rect);
    switch (step.kind) {
        case Step::Kind::PaintTable:
            // Only the table picture changes here, so no view area is reported; a ShowArea step
            // copies the table onto the view.
            if (scene) PaintTable(table, {0, 0}, *scene, step.stockOnly);
            return {};
        case Step::Kind::ShowArea:
            copyArea(view, table, area);
            return area;
        case Step::Kind::DrawCard: {
            QPainter p(&view);
            drawCard(p, area, step.card);
            return area;
        }
        case Step::Kind::DrawSprites: {
            // Only the part inside the view's rectangle is redrawn. An area wholly outside it does
            // nothing and reports nothing.
            const QRect r = area & toQRect(engine_.layout.viewRect);
            if (r.isEmpty()) return {};
            paintFrame(view, table, r, step.sprites);
            return r;
        }
        case Step::Kind::DrawOnView:
        case Step::Kind::DrawOnTable: {
            // Drawing on the table changes nothing visible, so only DrawOnView reports the united
            // rectangles of its sprites.
            QPainter p(step.kind == Step::Kind::DrawOnView ? &view : &table);
            QRect drawn;
            for (const Sprite& s : step.sprites) {
                drawSprite(p, s);
                drawn |= toQRect(s.rect);
            }
            return step.kind == Step::Kind::DrawOnView ? drawn : QRect();
        }
        default:
            return {};
    }
}

void TablePainter::PaintTable(QImage& buffer, QPoint origin, const Board& board, bool stockOnly) const {
    QPainter p(&buffer);
    p.translate(origin);
    paintBackground(p, board, toQRect(engine_.layout.viewRect), stockOnly);
    paintStockAndWaste(p, board);
    if (stockOnly) return;
    const Kind& kind = engine_.kind();
    // Stock and waste fall to the default case, since paintStockAndWaste has already drawn them.
    // Piles later in pileOrder draw over earlier ones.
    for (int pile : kind.pileOrder()) {
        switch (kind.role(pile)) {
            case PileRole::Foundation:
            case PileRole::PairPile:
                // Foundations and pair piles show only their top card.
                if (!board.empty(pile)) drawCard(p, toQRect(engine_.layout.pile(pile)), board.top(pile));
                break;
            case PileRole::Column:
            case PileRole::Pyramid: {
                // At most the bottom 20 cards of a column are drawn.
                const int shown = std::min(board.count(pile), 20);
                for (int slot = 0; slot < shown; ++slot) {
                    const Card card = board.at(pile, slot);
                    // Empty slots inside a column are skipped, but they still count toward the 20
                    // drawn.
                    if (card == kNoCard) continue;
                    drawCard(p, toQRect(cardRect(engine_.layout, board, engine_.settings, pile, slot)), card);
                }
                break;
            }
            default:
                break;
        }
    }
}

void TablePainter::paintBackground(QPainter& p, const Board& board, const QRect& view, bool stockOnly) const {
    const Settings& settings = engine_.settings;
    const Layout& layout = engine_.layout;
    const Kind& kind = engine_.kind();
    // spots calls each for the stock, then the waste, then, unless stockOnly is set, every other
    // pile in pile order.
    auto spots = [&](auto&& each) {
        each(kStock);
        each(kWaste);
        if (stockOnly) return;
        for (int pile : kind.pileOrder()) {
            if (!kind.is(pile, PileRole::Stock) && !kind.is(pile, PileRole::Waste)) each(pile);
        }
    };
    if (settings.bNoBack) {
        // No table colour: the desktop's own colour shows, and the spots are inverted outlines.
        p.fillRect(view, tableColour(0x80000001));
        // With NotDestination the white pen gives no colour of its own: each outline pixel inverts
        // whatever lies under it.
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
        p.setPen(QPen(kWhite, 1));
        p.setBrush(Qt::NoBrush);
        spots([&](int pile) {
            const Rect& r = layout.pile(pile);
            p.drawRect(r.left, r.top, r.width() - 1, r.height() - 1);
        });
        // The normal mode is restored because the same painter goes on to draw the stock, waste
        // and cards.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        return;
    }
    // The white pen outlines the table fill, then draws two rounded frames inset by 10 and by 5.
    p.setPen(QPen(kWhite, 1));
    p.setBrush(tableColour(settings.BkColor));
    p.drawRect(view.adjusted(0, 0, -1, -1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(view.adjusted(10, 10, -11, -11), 10, 10);
    p.drawRoundedRect(view.adjusted(5, 5, -6, -6), 7.5, 7.5);
    // Stock and waste in blue, foundations and pair piles in silver, the table in grey; free spots
    // open for a card in yellow.
    spots([&](int pile) {
        switch (kind.role(pile)) {
            case PileRole::Stock:
            case PileRole::Waste:
                drawSpot(p, layout.pile(pile), kBlue);
                break;
            case PileRole::Foundation:
            case PileRole::PairPile:
                drawSpot(p, layout.pile(pile), kSilver);
                break;
            default:
                drawSpot(p, layout.pile(pile), kGrey);
                break;
        }
    });
    if (stockOnly) return;
    // Open spots are hatched last, so their yellow lies over the mark each spot already got.
    for (int pile : kind.pileOrder()) {
        if (kind.isMarkedOpen(board, settings.Level, pile)) drawSpot(p, layout.pile(pile), kYellow);
    }
}

// For example, c = 9 gives t = 2 and a rectangle of width 3 drawn out from the spot's right edge,
// 2 pixels in from the top and bottom. c = 21 or more keeps t at 5.
void TablePainter::paintSideBlock(QPainter& p, const Rect& spot, int c) const {
    // 1 px wider for every two cards; 5 px shorter at each end from 21 cards.
    const int t = std::min(c / 4, 5);
    p.setPen(QPen(kGrey, 1));
    p.setBrush(Qt::black);
    // When c is 0 or 1 the width would be below zero, so no block is drawn; the pen and brush are
    // still set.
    if (c / 2 < 1) return;
    p.drawRect(spot.right, spot.top + t, c / 2 - 1, spot.height() - 2 * t - 1);
}

void TablePainter::paintStockAndWaste(QPainter& p, const Board& board) const {
    const Settings& settings = engine_.settings;
    // YAMA picks the stock and waste layout. With 1 the stock is one back; 2 and 4 draw every
    // second stock card before the waste; 3 and 5 draw them after it; 0 draws side blocks under
    // the top cards.
    const int yama = settings.YAMA;
    const bool drawThree = settings.drawsThree();
    const Rect& stockSpot = engine_.layout.pile(kStock);
    const Rect& wasteSpot = engine_.layout.pile(kWaste);
    auto stockBacks = [&] {
        // Stepping by two draws every second stock card, at the place cardRect gives for it.
        for (int slot = 0; slot < board.count(kStock); slot += 2) {
            DrawCard(p, toQRect(cardRect(engine_.layout, board, settings, kStock, slot)), -1, -1);
        }
    };
    // The stock is always face down, whatever its bytes say.
    if (yama == 1 && !board.empty(kStock)) DrawCard(p, toQRect(stockSpot), -1, -1);
    if (yama == 2 || yama == 4) stockBacks();
    if (!board.empty(kWaste)) {
        const int count = board.count(kWaste);
        // When drawing three with at least two fanned cards, every card up to the fan's first is
        // stacked on the spot. Each further fanned card shifts 20 pixels right. For example, count
        // 10 and fanCount 3: slots 0..7 are stacked, slot 8 is at +20 and slot 9 at +40.
        if (drawThree && board.fanCount >= 2) {
            for (int slot = 0; slot <= count - board.fanCount; ++slot)
                drawCard(p, toQRect(wasteSpot), board.at(kWaste, slot));
            for (int k = 2; k <= board.fanCount; ++k) {
                drawCard(p, toQRect(wasteSpot.moved((k - 1) * 20, 0)),
                         board.at(kWaste, count - board.fanCount + k - 1));
            }
        } else if (yama == 0) {
            // The side block stands for the cards below the top one, so it is given count - 1.
            paintSideBlock(p, wasteSpot, count - 1);
            drawCard(p, toQRect(wasteSpot), board.top(kWaste));
        } else {
            for (int slot = 0; slot < count; ++slot)
                drawCard(p, toQRect(cardRect(engine_.layout, board, settings, kWaste, slot)),
                         board.at(kWaste, slot));
        }
    }
    if (yama == 0 && !board.empty(kStock)) {
        paintSideBlock(p, stockSpot, board.count(kStock));
        DrawCard(p, toQRect(stockSpot), -1, -1);
    }
    // These stock backs are drawn after the waste, so they lie over it.
    if (yama == 3 || yama == 5) stockBacks();
}

}  // namespace mukur3
