/*
 * A widget that shows the table picture pixels_, kept at device resolution, with scale_ as view
 * pixels per table unit. Others write into pixels_, through show or the view's pixels, then call
 * changed, which schedules the repaint and tells the accessibility tree once per event-loop turn.
 * paintEvent draws the picture, the hint marks, a centred prompt and the key pointer with its
 * focus frame, keeping frames out of the popup's area. Mouse events go to the on* callbacks. The
 * engine and card namer set by readFrom are what the accessibility code reads.
 */
#include "view/table_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "view/table_accessible.h"

namespace mukur3 {

// The picture is 1×1 until the first resize. Mouse tracking delivers moves without a button held.
// The opaque flag skips erasing, since paintEvent draws the picture over the whole updated area.
TableView::TableView(QWidget* parent) : QWidget(parent), pixels_(tablePicture({1, 1}, 1.0)) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    installTableAccessible(*this);
}

void TableView::setScale(double scale) {
    scale_ = scale;
    resizePicture();
}

QSize TableView::deviceSize() const {
    const double screen = devicePixelRatioF();
    // Rounded up so a fractional ratio leaves no row or column without picture: 801 × 1.25 =
    // 1001.25 gives 1002.
    return {static_cast<int>(std::ceil(width() * screen)), static_cast<int>(std::ceil(height() * screen))};
}

QSize TableView::tableSize() const {
    // A view 801 pixels wide at scale 2 is 401 units wide.
    return {static_cast<int>(std::ceil(width() / scale_)), static_cast<int>(std::ceil(height() / scale_))};
}

void TableView::resizePicture() {
    fitPicture(pixels_, deviceSize(), deviceRatio());
}

void TableView::show(const QImage& source, const QRect& area) {
    copyArea(pixels_, source, area);
    changed(area);
}

void TableView::changed(const QRect& area) {
    const QRect shown =
        toView(Rect{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()});
    if (!shown.isEmpty()) update(shown);
    // A screen reader hears of the change once the frames of this turn of the event loop are in.
    if (treeChangePending_ || !tableAccessibilityWanted()) return;
    // The flag lets one queued call collect every change made in this turn. With this as context,
    // the call is dropped if the widget is deleted first.
    treeChangePending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            treeChangePending_ = false;
            tellTableChanged(*this, true);
        },
        Qt::QueuedConnection);
}

void TableView::readFrom(const Engine* engine, std::function<QString(Card)> cardName) {
    engine_ = engine;
    cardName_ = std::move(cardName);
}

void TableView::announce(const QString& text) {
    announcement_ = text;
    if (text.isEmpty() || !tableAccessibilityWanted()) return;
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    sendTableAccessibility(event);
}

void TableView::setMarks(std::vector<Rect> marks) {
    // The old frames are repainted to erase them and the new ones to draw them. kFrameReach covers
    // the part of a frame that lies outside its card.
    for (const Rect& r : marks_)
        update(toView(r).adjusted(-kFrameReach, -kFrameReach, kFrameReach, kFrameReach));
    marks_ = std::move(marks);
    for (const Rect& r : marks_)
        update(toView(r).adjusted(-kFrameReach, -kFrameReach, kFrameReach, kFrameReach));
}

double TableView::framePen() const {
    // Frames grow with the table, but only between one and two times: at scale 3 they are drawn as
    // at 2.
    return std::clamp(scale_, 1.0, 2.0);
}

void TableView::setKeyPointer(std::optional<Point> at, const QCursor& hand) {
    // The old area is repainted before the change and the new one after, so the old hand and frame
    // vanish.
    update(keyPointerArea());
    keyPointer_ = at;
    keyHand_ = hand;
    keyFocus_ = at && focusAt ? focusAt(*at) : std::nullopt;
    update(keyPointerArea());
    // A moved pointer is not a board change, so no reorder event is sent.
    tellTableChanged(*this, false);
}

QRect TableView::keyPointerArea() const {
    if (!keyPointer_) return {};
    // The hand's pixmap is placed so its hot spot sits on the pointer; the focus frame's area
    // joins it.
    QRect area(toView(*keyPointer_) - keyHand_.hotSpot(), keyHand_.pixmap().deviceIndependentSize().toSize());
    if (keyFocus_) area |= toView(*keyFocus_).adjusted(-kFrameReach, -kFrameReach, kFrameReach, kFrameReach);
    return area;
}

Point TableView::toTable(QPointF viewPoint) const {
    // Floors so that negative view points map to negative units. At scale 2, x = 5.9 is unit 2.
    return {static_cast<int>(std::floor(viewPoint.x() / scale_)),
            static_cast<int>(std::floor(viewPoint.y() / scale_))};
}

// At scale 2, unit 2 maps to (2 + 0.5) × 2 = 5.
QPoint TableView::toView(Point tablePoint) const {
    // The middle of the table unit.
    return {static_cast<int>(std::floor((tablePoint.x + 0.5) * scale_)),
            static_cast<int>(std::floor((tablePoint.y + 0.5) * scale_))};
}

QRect TableView::toView(const Rect& tableRect) const {
    if (tableRect.isEmpty()) return {};
    return scaledPixels(QRectF(tableRect.left, tableRect.top, tableRect.width(), tableRect.height()), scale_);
}

void TableView::setPrompt(const QString& text) {
    if (text == prompt_) return;
    prompt_ = text;
    update();
}

void TableView::setPopupArea(std::optional<Rect> area) {
    if (area == popupArea_) return;
    // The frames along the old and the new place are drawn again.
    for (const auto& place : {popupArea_, area}) {
        // Updating both places repaints the frames that were clipped by the old area and those to
        // be clipped by the new one.
        if (place) update(toView(place->grown(kFrameReach, kFrameReach)));
    }
    popupArea_ = area;
}

void TableView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect area = event->rect();
    const double screen = devicePixelRatioF();
    // The picture's pixels one for one onto the screen's.
    p.drawImage(QRectF(area), pixels_,
                QRectF(area.x() * screen, area.y() * screen, area.width() * screen, area.height() * screen));
    p.setRenderHint(QPainter::Antialiasing);
    const double pen = framePen();
    // A frame round a card: a line over a broader one, so it shows on any card and table colour.
    auto frame = [&](const Rect& around, const QPen& under, const QPen& over) {
        // Each frame sits 1.5 pen widths outside the card, with corners of 5 pen widths.
        const QRectF r = QRectF(toView(around)).adjusted(-1.5 * pen, -1.5 * pen, 1.5 * pen, 1.5 * pen);
        for (QPen line : {under, over}) {
            line.setWidthF(line.widthF() * pen);
            p.setPen(line);
            p.drawRoundedRect(r, 5 * pen, 5 * pen);
        }
    };
    // The frames pass under a popup: its name stays whole.
    const auto clipPopup = [&](bool on) {
        if (!popupArea_) return;
        if (on) {
            // Painting is allowed everywhere but the popup's area.
            p.setClipRegion(QRegion(rect()).subtracted(QRegion(toView(*popupArea_))));
        } else {
            p.setClipping(false);
        }
    };
    clipPopup(true);
    for (const Rect& mark : marks_)
        frame(mark, QPen(QColor(0, 0, 0, 160), 5), QPen(QColor(255, 200, 0), 3));
    clipPopup(false);
    if (!prompt_.isEmpty()) {
        // In the card names' font, grown with the table, on a dark panel so that the empty spots'
        // lines do not cross it.
        QFont font(QString::fromUtf8("ＭＳ ゴシック"));
        // Sixteen pixels per table unit, at least one.
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(16 * scale_))));
        p.setFont(font);
        const QRectF text = p.boundingRect(QRectF(rect()), Qt::AlignCenter, prompt_);
        const double margin = 12 * scale_;
        p.setPen(QPen(QColor(255, 255, 224, 160), std::max(1.0, scale_)));
        p.setBrush(QColor(0, 48, 0, 224));
        p.drawRoundedRect(text.adjusted(-margin, -margin, margin, margin), margin / 2, margin / 2);
        p.setPen(QColor(255, 255, 224));
        p.drawText(QRectF(rect()), Qt::AlignCenter, prompt_);
    }
    if (!keyPointer_) return;
    // The card under the pointer is checked again at paint. If the board changed under it, both
    // frame areas are queued for another paint.
    if (const auto focus = focusAt ? focusAt(*keyPointer_) : std::nullopt; focus != keyFocus_) {
        update(keyPointerArea());
        keyFocus_ = focus;
        update(keyPointerArea());
    }
    // Dashed light blue on a broad black line: unlike a hint's marks.
    clipPopup(true);
    if (keyFocus_) frame(*keyFocus_, QPen(Qt::black, 7), QPen(QColor(90, 230, 255), 3, Qt::DashLine));
    clipPopup(false);
    p.drawPixmap(toView(*keyPointer_) - keyHand_.hotSpot(), keyHand_.pixmap());
}

void TableView::resizeEvent(QResizeEvent*) {
    // The picture is refitted before onResize runs, so the callback sees the new size.
    resizePicture();
    if (onResize) onResize();
}

void TableView::mousePressEvent(QMouseEvent* event) {
    if (onPress) onPress(event);
}

// Replaces the second press of a double click, as the table expects.
void TableView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (onDoubleClick) onDoubleClick(event);
}

void TableView::mouseMoveEvent(QMouseEvent* event) {
    if (onMove) onMove(event);
}

void TableView::mouseReleaseEvent(QMouseEvent* event) {
    if (onRelease) onRelease(event);
}

}  // namespace mukur3
