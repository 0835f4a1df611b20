/*
 * Reads resources embedded under ":/" and turns them into images, pixmaps, a cursor and card data,
 * throwing ResourceError when one is missing or does not decode. The card sheet is decoded,
 * checked to be a 720 × 400 BMP, cut into 48 faces of 60 × 100 and framed. frameCardFaces paints
 * in place and can be run again on faces already loaded. bytesOf lends a byte view that is valid
 * only while its QByteArray lives.
 */
#include "qtsupport/resources.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPixmap>

#include "formats/card_sheet_codec.h"
#include "formats/cursor_file.h"
#include "formats/resource_error.h"

namespace mukur3 {

QString windowTitleText() {
    // The Japanese text is the translation key; English comes from whatever translator is
    // installed.
    return QCoreApplication::translate("mukur3", "むくる ３");  // string 20000
}

namespace {

std::span<const std::uint8_t> bytesOf(const QByteArray& data) {
    // No copy is made: the span points into data. The temporary from resourceBytes lasts until the
    // end of the calling statement, which is long enough for a parse within it.
    return {reinterpret_cast<const std::uint8_t*>(data.constData()), static_cast<std::size_t>(data.size())};
}

}  // namespace

QByteArray resourceBytes(const QString& path) {
    QFile file(":/" + path);
    if (!file.open(QIODevice::ReadOnly)) throw ResourceError("missing resource " + path.toStdString());
    return file.readAll();
}

CardFaces LoadCardSheet() {
    const std::vector<std::uint8_t> bmp = decodeCardSheet(bytesOf(resourceBytes("rcdata/7777.bin")));
    QImage sheet;
    // A wrong decoded size, a failed BMP load and wrong dimensions all end in the same error.
    if (bmp.size() != kCardSheetFileSize ||
        !sheet.loadFromData(bmp.data(), static_cast<int>(bmp.size()), "BMP") ||
        sheet.size() != QSize(720, 400)) {
        throw ResourceError("card sheet: not a 720 x 400 bitmap");
    }
    // Every face then shares RGB32, with no alpha, whatever depth the stored bitmap had.
    sheet = sheet.convertToFormat(QImage::Format_RGB32);
    CardFaces faces;
    for (int m = 0; m < 12; ++m) {
        for (int k = 0; k < 4; ++k)
            faces[static_cast<std::size_t>(m * 4 + k)] = sheet.copy(m * 60, k * 100, 60, 100);
    }
    // Freshly loaded faces come framed by colour, red on odd indices, without white breaks.
    frameCardFaces(faces, true);
    return faces;
}

void frameCardFaces(CardFaces& faces, bool byColour, bool marked) {
    for (std::size_t i = 0; i < faces.size(); ++i) {
        // Since the index is month × 4 + card, odd indices are the second and fourth card of each
        // month.
        const bool red = byColour && i % 2 == 1;
        // The painter works on the face in place and ends when the iteration does, before the next
        // face is opened.
        QPainter p(&faces[i]);
        p.setBrush(Qt::NoBrush);
        const auto frame = [&p](const QPen& pen) {
            p.setPen(pen);
            // A 2 px pen around (1, 1)–(60, 100) covers the two outermost rows and columns.
            p.drawRect(QRectF(1, 1, 58, 98));
        };
        frame(
            QPen(red ? QColor(255, 0, 0) : QColor(0, 0, 0), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        if (red && marked) {
            // White breaks of 2 px every 6 px along the red.
            QPen breaks(QColor(255, 255, 255), 2, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
            breaks.setDashPattern({1, 2});  // in pen widths: 2 px of white, 4 px of the red left
            // Shifts the pattern by one pen width, 2 px, along the frame.
            breaks.setDashOffset(1);
            // Drawn over the red frame already painted, so the gaps of this pen leave red showing.
            frame(breaks);
        }
    }
}

CardNames LoadCardNames() {
    return parseCardNames(bytesOf(resourceBytes("rcdata/3333.bin")));
}

QImage loadBitmap(int number) {
    QImage image;
    if (!image.loadFromData(resourceBytes(QString("bitmap/%1.bmp").arg(number)), "BMP")) {
        throw ResourceError("bitmap " + std::to_string(number) + " does not load");
    }
    return image;
}

QPixmap loadToolbarPicture(const QString& name) {
    QImage image;
    if (!image.loadFromData(resourceBytes("toolbar/" + name + ".bmp"), "BMP")) {
        throw ResourceError("toolbar picture " + name.toStdString() + " does not load");
    }
    QPixmap picture = QPixmap::fromImage(image);
    // Pixels of exactly 192, 192, 192 fall outside the mask and become transparent.
    picture.setMask(picture.createMaskFromColor(QColor(192, 192, 192)));
    return picture;
}

QCursor loadHandCursor(int zoom) {
    const MonochromeCursor cursor = parseMonochromeCursor(bytesOf(resourceBytes("cursor/hand_cur.cur")));
    QImage image(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Starts fully transparent, so the Transparent case needs no assignment.
            QRgb rgb = qRgba(0, 0, 0, 0);
            switch (cursor.at(x, y)) {
                case MonochromeCursor::Black:
                    rgb = qRgb(0, 0, 0);
                    break;
                case MonochromeCursor::White:
                    rgb = qRgb(255, 255, 255);
                    break;
                case MonochromeCursor::Inverted:
                    // Inverted cursor pixels are drawn as opaque mid grey.
                    rgb = qRgba(128, 128, 128, 255);
                    break;
                case MonochromeCursor::Transparent:
                    break;
            }
            image.setPixel(x, y, rgb);
        }
    }
    // Pixel art, like the cards: each pixel a square block.
    image = image.scaled(image.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The hotspot scales with the image: zoom 2 and a hotspot of (5, 0) give (10, 0).
    return QCursor(QPixmap::fromImage(image), cursor.hotX * zoom, cursor.hotY * zoom);
}

}  // namespace mukur3
