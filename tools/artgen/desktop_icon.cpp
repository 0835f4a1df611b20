#include "desktop_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>

#include "cards.h"

namespace artgen {

QImage drawDesktopIcon(int size, const Faces& framedFaces) {
    // Drawn once large, the faces' pixels kept sharp, then shrunk by area averaging: a direct
    // small drawing would sample the faces and lose their colours.
    constexpr int kLarge = 1024;
    struct Fanned {
        int card;
        double degrees;
    };
    constexpr Fanned kFan[3] = {{0, -24.0}, {8, 0.0}, {28, 24.0}};
    // In face pixels, turned about a point below the cards so that their feet spread less than
    // their heads.
    const QRectF card(-kCardW / 2.0, -kCardH * 1.2, kCardW, kCardH);
    QRectF bounds;
    for (const Fanned& f : kFan)
        bounds |= QTransform().rotate(f.degrees).mapRect(card);
    const double margin = kLarge / 32.0;
    const double scale = (kLarge - 2 * margin) / std::max(bounds.width(), bounds.height());

    QImage large(kLarge, kLarge, QImage::Format_ARGB32_Premultiplied);
    large.fill(Qt::transparent);
    QPainter p(&large);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(kLarge / 2.0, kLarge / 2.0);
    p.scale(scale, scale);
    p.translate(-bounds.center());
    QPainterPath shape;
    shape.addRoundedRect(card, 4, 4);
    for (const Fanned& f : kFan) {
        p.save();
        p.rotate(f.degrees);
        // A soft shadow parts each card from the one under it.
        p.fillPath(shape.translated(1.5, 1.5), QColor(0, 0, 0, 80));
        p.setClipPath(shape);
        p.drawImage(card, framedFaces[static_cast<std::size_t>(f.card)]);
        p.setClipping(false);
        p.strokePath(shape, QPen(Qt::black, 2.0));
        p.restore();
    }
    p.end();
    return large.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

}  // namespace artgen
