/*
 * Shows a frameless, always-on-top splash window cut to the polygon from shape(), painting the
 * logo bitmap at its top-left corner. When the bitmap cannot be loaded the image stays null and
 * paintEvent draws nothing, so only the outline's background shows.
 */
#include "dialogs/logo.h"

#include <QPainter>
#include <QRegion>

#include "formats/resource_error.h"
#include "qtsupport/resources.h"

namespace mukur3 {

QPolygon TLogo::shape() {
    return QPolygon({{0, 0},
                     {61, 0},
                     {61, 16},
                     {105, 16},
                     {105, 33},
                     {150, 33},
                     {150, 134},
                     {89, 134},
                     {89, 116},
                     {44, 116},
                     {44, 100},
                     {0, 100}});
}

TLogo::TLogo() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setGeometry(371, 303, 307, 205);
    try {
        picture_ = loadBitmap(kLogoBitmap);
    } catch (const ResourceError&) {
        picture_ = QImage();
    }
    // The mask limits both drawing and mouse hits to the polygon, so the corners outside the cards
    // stay see-through.
    setMask(QRegion(shape(), Qt::WindingFill));
    show();
}

void TLogo::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

}  // namespace mukur3
