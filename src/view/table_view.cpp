#include "view/table_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace mukur3 {

TableView::TableView(QWidget* parent) : QWidget(parent), pixels_(900, 740, QImage::Format_RGB32) {
    pixels_.fill(Qt::darkGreen);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableView::show(const QImage& source, const QRect& area) {
    const QRect clipped = area & source.rect() & pixels_.rect();
    if (clipped.isEmpty()) return;
    QPainter p(&pixels_);
    p.drawImage(clipped.topLeft(), source, clipped);
    p.end();
    showNow(clipped);
}

void TableView::showNow(const QRect& area) {
    repaint(area);
}

void TableView::setMarks(std::vector<Rect> marks) {
    for (const Rect& r : marks_)
        update(toView(r).adjusted(-4, -4, 4, 4));
    marks_ = std::move(marks);
    for (const Rect& r : marks_)
        update(toView(r).adjusted(-4, -4, 4, 4));
}

void TableView::setKeyPointer(std::optional<Point> at, const QCursor& hand) {
    update(keyPointerArea());
    keyPointer_ = at;
    keyHand_ = hand;
    keyFocus_ = at && focusAt ? focusAt(*at) : std::nullopt;
    update(keyPointerArea());
}

QRect TableView::keyPointerArea() const {
    if (!keyPointer_) return {};
    QRect area(toView(*keyPointer_) - keyHand_.hotSpot(), keyHand_.pixmap().deviceIndependentSize().toSize());
    if (keyFocus_) area |= toView(*keyFocus_).adjusted(-6, -6, 6, 6);
    return area;
}

Point TableView::toTable(QPointF viewPoint) const {
    const QPoint p = viewPoint.toPoint();
    return {p.x(), p.y()};
}

QPoint TableView::toView(Point tablePoint) const {
    return {tablePoint.x, tablePoint.y};
}

QRect TableView::toView(const Rect& tableRect) const {
    return QRect(tableRect.left, tableRect.top, tableRect.width(), tableRect.height());
}

void TableView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.drawImage(event->rect().topLeft(), pixels_, event->rect());
    p.setRenderHint(QPainter::Antialiasing);
    for (const Rect& mark : marks_) {
        const QRectF r = QRectF(toView(mark)).adjusted(-1.5, -1.5, 1.5, 1.5);
        // Dark under light, so the frame shows on any card and any table colour.
        p.setPen(QPen(QColor(0, 0, 0, 160), 5));
        p.drawRoundedRect(r, 5, 5);
        p.setPen(QPen(QColor(255, 200, 0), 3));
        p.drawRoundedRect(r, 5, 5);
    }
    if (!keyPointer_) return;
    if (const auto focus = focusAt ? focusAt(*keyPointer_) : std::nullopt; focus != keyFocus_) {
        update(keyPointerArea());
        keyFocus_ = focus;
        update(keyPointerArea());
    }
    if (keyFocus_) {
        const QRectF r = QRectF(toView(*keyFocus_)).adjusted(-1.5, -1.5, 1.5, 1.5);
        // Dashed light blue on a broad black line: plain on any card or table colour, and unlike a
        // hint's marks.
        p.setPen(QPen(Qt::black, 7));
        p.drawRoundedRect(r, 5, 5);
        p.setPen(QPen(QColor(90, 230, 255), 3, Qt::DashLine));
        p.drawRoundedRect(r, 5, 5);
    }
    p.drawPixmap(toView(*keyPointer_) - keyHand_.hotSpot(), keyHand_.pixmap());
}

void TableView::resizeEvent(QResizeEvent*) {
    if (width() > pixels_.width() || height() > pixels_.height()) {
        QImage bigger(std::max(width(), pixels_.width()), std::max(height(), pixels_.height()),
                      QImage::Format_RGB32);
        bigger.fill(Qt::darkGreen);
        QPainter(&bigger).drawImage(0, 0, pixels_);
        pixels_ = bigger;
    }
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

}  // namespace mukur3
