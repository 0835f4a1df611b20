// mukur3-artgen: draws every picture and synthesises every sound of the game, and writes them as
// the resource files the program embeds.
//
//   mukur3-artgen [--out RESOURCES_DIR] [--icons ICON_DIR NAME] [--sheet CONTACT_SHEET.png]
//                 [--detail FILE.png FIRST LAST]
//
// --icons writes the desktop icon as ICON_DIR/hicolor/<size>x<size>/apps/NAME.png; the build installs
// it from there, so it is not among the committed resources. --detail draws months FIRST..LAST
// (1..12) at 1× along the top and at 5× below, for a close look.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "bmp_writer.h"
#include "card_names_table.h"
#include "cards.h"
#include "desktop_icon.h"
#include "engine/settings.h"
#include "pictures.h"
#include "run_encoding.h"
#include "sounds.h"
#include "toolbar.h"

namespace artgen {
namespace {

// Creates the parent directories first, then writes every byte. A failed open or a short write
// throws, and main turns that into a message and exit status 1.
void writeFile(const QString& path, const std::vector<std::uint8_t>& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size())) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

// The 2 px frame the program draws over each face: red for odd cards in Game1, else black.
QImage framed(const QImage& face, bool red) {
    // The face is copied, so the unframed face stays intact for the resource sheet. The four
    // rectangles assume a 60 × 100 face: rows 0..1 and 98..99, and columns 0..1 and 58..59.
    QImage out = face.copy();
    QPainter p(&out);
    const QColor colour = red ? QColor(255, 0, 0) : QColor(0, 0, 0);
    p.fillRect(0, 0, 60, 2, colour);
    p.fillRect(0, 98, 60, 2, colour);
    p.fillRect(0, 0, 2, 100, colour);
    p.fillRect(58, 0, 2, 100, colour);
    return out;
}

// Lays out the 48 framed faces as 12 month columns of four cards (720 × 400). Below it, after a 16
// px grey gap, goes a 4× copy (2880 × 1600), so the image is 2880 × 2016.
void writeContactSheet(const QString& path, const Faces& framedFaces) {
    QImage sheet(720, 400, QImage::Format_RGB32);
    QPainter p(&sheet);
    for (int m = 0; m < 12; ++m) {
        for (int k = 0; k < 4; ++k)
            p.drawImage(m * 60, k * 100, framedFaces[static_cast<std::size_t>(m * 4 + k)]);
    }
    p.end();
    // FastTransformation repeats pixels, so each face pixel becomes a sharp 4 × 4 block instead of
    // a blur.
    const QImage big = sheet.scaled(2880, 1600, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage contact(2880, 400 + 16 + 1600, QImage::Format_RGB32);
    contact.fill(QColor(96, 96, 96));
    QPainter c(&contact);
    c.drawImage(0, 0, sheet);
    c.drawImage(0, 416, big);
    c.end();
    if (!contact.save(path)) throw std::runtime_error("cannot write " + path.toStdString());
}

// Months first..last (1..12): each month a column, its four cards at 1× along the top and at 4×
// below, for a close look while drawing.
void writeDetail(const QString& path, const Faces& framedFaces, int first, int last) {
    // Each month column is 260 px wide. It holds four 1× cards at a 62 px pitch across the top,
    // then one 240 × 400 enlargement per card, stacked at a 410 px pitch below the 110 px strip.
    // For example, months 3..5 give an image of 780 × 1750.
    const int months = last - first + 1;
    QImage detail(months * 260, 110 + 4 * 410, QImage::Format_RGB32);
    detail.fill(QColor(96, 96, 96));
    QPainter p(&detail);
    for (int column = 0; column < months; ++column) {
        for (int k = 0; k < 4; ++k) {
            // Months are 1-based, so the index is (month − 1) × 4 + k. For first 3, column 0 and k
            // 2, that gives 10. main keeps first..last within 1..12, so the index stays below 48.
            const QImage& face = framedFaces[static_cast<std::size_t>((first - 1 + column) * 4 + k)];
            p.drawImage(column * 260 + k * 62, 0, face);
            p.drawImage(column * 260, 110 + k * 410,
                        face.scaled(240, 400, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        }
    }
    p.end();
    if (!detail.save(path)) throw std::runtime_error("cannot write " + path.toStdString());
}

void writeDesktopIcons(const QString& dir, const QString& name, const Faces& framedFaces) {
    // Writes one PNG per theme size. For example, size 48 is written to
    // DIR/hicolor/48x48/apps/NAME.png.
    for (const int size : kDesktopIconSizes) {
        const QString path = dir + QString("/hicolor/%1x%1/apps/").arg(size) + name + ".png";
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!drawDesktopIcon(size, framedFaces).save(path, "PNG"))
            throw std::runtime_error("cannot write " + path.toStdString());
    }
}

// Returns 0, or 1 when the card sheet's encoding is too short for the program to decode. A failed
// write throws instead.
int writeResources(const QString& out, const Faces& faces, const Faces& framedFaces) {
    // Packs the unframed faces in the contact sheet's 12 × 4 layout. The inner scope ends the
    // painter before bmp4 reads the image.
    QImage sheet(720, 400, QImage::Format_RGB32);
    {
        QPainter p(&sheet);
        for (int m = 0; m < 12; ++m) {
            for (int k = 0; k < 4; ++k)
                p.drawImage(m * 60, k * 100, faces[static_cast<std::size_t>(m * 4 + k)]);
        }
    }
    // Both the plain BMP and its run encoding are kept, because the final check compares their
    // sizes.
    const std::vector<std::uint8_t> sheetFile = bmp4(sheet, kSheetPalette);
    const std::vector<std::uint8_t> encodedSheet = runEncode(sheetFile);
    writeFile(out + "/rcdata/7777.bin", encodedSheet);
    writeFile(out + "/rcdata/3333.bin", cardNamesTable());
    writeFile(out + "/bitmap/5557.bmp", bmp4(drawCardBack(), kVariantPalette));
    writeFile(out + "/bitmap/5556.bmp", bmp4(drawPopupSprites(), kSheetPalette));
    // Stock styles 0..5 are written as 1001.bmp..1006.bmp.
    for (int yama = 0; yama < 6; ++yama) {
        writeFile(out + QString("/bitmap/%1.bmp").arg(1001 + yama),
                  bmp4(drawStockPreview(yama, framedFaces), kVariantPalette));
    }
    // Each game kind k is written as (2220 + k).bmp.
    for (int kind = 0; kind < static_cast<int>(mukur3::kGameKinds); ++kind) {
        writeFile(out + QString("/bitmap/%1.bmp").arg(2220 + kind),
                  bmp4(drawGameSample(kind, framedFaces), kVariantPalette));
    }
    writeFile(out + "/bitmap/9999.bmp", bmp4(drawSplashLogo(framedFaces), kSheetPalette));
    const CursorPicture cursor = drawHandCursor();
    writeFile(out + "/cursor/hand_cur.cur",
              monochromeCursor(cursor.image, cursor.hotSpot.x(), cursor.hotSpot.y()));
    // The toggles (Anim, Deal3, Sound) carry a picture for each state.
    const char* const toolbarNames[] = {"new", "undo", "option", "anim", "deal3", "sound", "clear", "close"};
    // Each index passed to drawToolbarIcon is the name's position in toolbarNames. Indexes 3..5
    // get an _on and an _off file. Every other index gets one file, drawn in the on state.
    for (int i = 0; i < 8; ++i) {
        const QString name = toolbarNames[i];
        if (i >= 3 && i <= 5) {
            writeFile(out + "/toolbar/" + name + "_on.bmp", bmp4(drawToolbarIcon(i, true), kSheetPalette));
            writeFile(out + "/toolbar/" + name + "_off.bmp", bmp4(drawToolbarIcon(i, false), kSheetPalette));
        } else {
            writeFile(out + "/toolbar/" + name + ".bmp", bmp4(drawToolbarIcon(i, true), kSheetPalette));
        }
    }
    writeFile(out + "/toolbar/program.bmp", bmp4(drawProgramIcon(), kSheetPalette));
    writeFile(out + "/toolbar/retry.bmp", bmp4(drawRetryPicture(), kSheetPalette));
    writeFile(out + "/toolbar/hiscore_clear.bmp", bmp4(drawHiScoreClearGlyph(), kSheetPalette));
    writeFile(out + "/toolbar/hiscore_close.bmp", bmp4(drawHiScoreCloseGlyph(), kSheetPalette));
    // The four sounds 10000..10003 are each synthesised by their id.
    for (int id = 10000; id <= 10003; ++id)
        writeFile(out + QString("/wave/%1.wav").arg(id), synthesiseSound(id));
    // The program decodes into four times the stored length and no more.
    if (4 * encodedSheet.size() < sheetFile.size()) {
        std::fprintf(stderr,
                     "mukur3-artgen: the card sheet is stored in %zu bytes, less than a quarter of %zu: "
                     "the program could not decode it\n",
                     encodedSheet.size(), sheetFile.size());
        return 1;
    }
    return 0;
}

// An empty string means that option was not given. first and last default to the whole year.
struct Request {
    QString out, iconDir, iconName, sheet, detail;
    int first = 1, last = 12;
};

// All 48 faces are painted before any output, at index m × 4 + k. Odd cards get the red frame.
int run(const Request& r) {
    Faces faces;
    Faces framedFaces;
    for (int m = 0; m < 12; ++m) {
        for (int k = 0; k < 4; ++k) {
            // A fresh canvas per card. The image is copied because the canvas is destroyed at the
            // end of each iteration.
            Canvas card(kCardW, kCardH);
            paintCard(card, m, k);
            const auto i = static_cast<std::size_t>(m * 4 + k);
            faces[i] = card.image().copy();
            framedFaces[i] = framed(faces[i], k % 2 == 1);
        }
    }
    // The desktop icons, contact sheet and detail throw on failure. Only writeResources returns a
    // non-zero status by itself.
    if (!r.iconDir.isEmpty()) writeDesktopIcons(r.iconDir, r.iconName, framedFaces);
    if (!r.sheet.isEmpty()) writeContactSheet(r.sheet, framedFaces);
    if (!r.detail.isEmpty()) writeDetail(r.detail, framedFaces, r.first, r.last);
    return r.out.isEmpty() ? 0 : writeResources(r.out, faces, framedFaces);
}

}  // namespace
}  // namespace artgen

int main(int argc, char** argv) {
    // Only images are drawn: no window system, and no fonts (text rendering would differ between
    // machines and break the byte-for-byte check of the committed resources).
    QCoreApplication app(argc, argv);
    artgen::Request r;
    const QStringList args = app.arguments();
    bool usage = false;
    // Parsing stops at the first unknown argument, or at an option short of its values, and
    // reports usage. A repeated option overwrites the earlier one.
    for (qsizetype i = 1; i < args.size() && !usage; ++i) {
        if (args[i] == "--out" && i + 1 < args.size()) {
            r.out = args[++i];
        } else if (args[i] == "--icons" && i + 2 < args.size()) {
            r.iconDir = args[++i];
            r.iconName = args[++i];
        } else if (args[i] == "--sheet" && i + 1 < args.size()) {
            r.sheet = args[++i];
        } else if (args[i] == "--detail" && i + 3 < args.size()) {
            r.detail = args[++i];
            // toInt gives 0 for text that is not a number, and the clamp raises it to 1. last is
            // clamped to at least first, so "--detail f.png 9 4" draws only month 9.
            r.first = std::clamp(args[++i].toInt(), 1, 12);
            r.last = std::clamp(args[++i].toInt(), r.first, 12);
        } else {
            usage = true;
        }
    }
    // Either --out or --icons is required, so --sheet or --detail on its own is a usage error with
    // exit status 2.
    if (usage || (r.out.isEmpty() && r.iconDir.isEmpty())) {
        std::fprintf(stderr,
                     "usage: mukur3-artgen [--out RESOURCES_DIR] [--icons ICON_DIR NAME] [--sheet "
                     "CONTACT_SHEET.png] [--detail FILE.png FIRST LAST]\n");
        return 2;
    }
    // Any exception thrown by the writers is printed and becomes exit status 1.
    try {
        return artgen::run(r);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mukur3-artgen: %s\n", e.what());
        return 1;
    }
}
