#include <gtest/gtest.h>

#include <set>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTranslator>

#include "formats/card_sheet_codec.h"
#include "qtsupport/language.h"
#include "qtsupport/resources.h"
#include "qtsupport/sound_effects.h"

namespace mukur3 {
namespace {

QImage decodedSheet() {
    const QByteArray stored = resourceBytes("rcdata/7777.bin");
    const auto bmp = decodeCardSheet(
        {reinterpret_cast<const std::uint8_t*>(stored.constData()), static_cast<std::size_t>(stored.size())});
    QImage sheet;
    sheet.loadFromData(bmp.data(), static_cast<int>(bmp.size()), "BMP");
    return sheet.convertToFormat(QImage::Format_RGB32);
}

TEST(CardSheet, CutsFortyEightFramedFaces) {
    CardFaces faces = LoadCardSheet();
    const QImage sheet = decodedSheet();
    ASSERT_EQ(sheet.size(), QSize(720, 400));
    const QRgb red = qRgb(255, 0, 0);
    const QRgb black = qRgb(0, 0, 0);
    for (int m = 0; m < 12; ++m) {
        for (int k = 0; k < 4; ++k) {
            const QImage& face = faces[static_cast<std::size_t>(m * 4 + k)];
            ASSERT_EQ(face.size(), QSize(60, 100));
            // Inside the frame the face is the sheet's cell; the frame covers two pixels each side.
            for (const QPoint p : {QPoint(2, 2), QPoint(30, 50), QPoint(57, 97)}) {
                EXPECT_EQ(face.pixel(p), sheet.pixel(m * 60 + p.x(), k * 100 + p.y())) << m << " " << k;
            }
            const QRgb frame = k % 2 ? red : black;
            for (const QPoint p :
                 {QPoint(0, 0), QPoint(1, 50), QPoint(59, 99), QPoint(58, 1), QPoint(30, 98)}) {
                EXPECT_EQ(face.pixel(p), frame) << m << " " << k;
            }
        }
    }
    // The geese of August frame red in Game1 and black in the other kinds; the crane always black.
    EXPECT_EQ(faces[7 * 4 + 1].pixel(0, 0), red);
    frameCardFaces(faces, false);
    EXPECT_EQ(faces[7 * 4 + 1].pixel(0, 0), black);
    EXPECT_EQ(faces[0].pixel(0, 0), black);
    frameCardFaces(faces, true);
    EXPECT_EQ(faces[7 * 4 + 1].pixel(59, 99), red);
}

// Marked, a red frame tells from a black one in greyscale too: it is broken with white, where a
// black frame, and a red one unmarked, is one grey all round.
TEST(CardSheet, MarkedRedFramesTellFromBlackOnesInGreyscale) {
    CardFaces faces = LoadCardSheet();
    const auto greysAlongTheTop = [](const QImage& face) {
        std::set<int> greys;
        for (int x = 2; x < 58; ++x)
            greys.insert(qGray(face.pixel(x, 0)));
        return greys;
    };
    const QImage& geese = faces[7 * 4 + 1];  // a red frame in Game1
    const QImage& crane = faces[0];          // a black one
    frameCardFaces(faces, true, false);
    EXPECT_EQ(greysAlongTheTop(geese).size(), 1u);
    frameCardFaces(faces, true, true);
    EXPECT_EQ(greysAlongTheTop(geese), (std::set<int>{qGray(qRgb(255, 0, 0)), 255}));
    EXPECT_EQ(greysAlongTheTop(crane), (std::set<int>{0}));
    // Each side is broken, and the rest of the face is as it was.
    for (const QPoint p : {QPoint(0, 50), QPoint(59, 50), QPoint(30, 99)}) {
        std::set<int> greys;
        for (int d = 0; d < 6; ++d) {
            const QPoint q = p.x() == 30 ? p + QPoint(d, 0) : p + QPoint(0, d);
            greys.insert(qGray(geese.pixel(q)));
        }
        EXPECT_EQ(greys.size(), 2u) << p.x() << "," << p.y();
    }
    const CardFaces plain = LoadCardSheet();
    EXPECT_EQ(geese.copy(2, 2, 56, 96), plain[7 * 4 + 1].copy(2, 2, 56, 96));
    // Marked off again, the frame is whole red once more.
    frameCardFaces(faces, true, false);
    EXPECT_EQ(greysAlongTheTop(geese).size(), 1u);
}

TEST(CardSheet, FacesAreAllDifferent) {
    const CardFaces faces = LoadCardSheet();
    for (std::size_t i = 0; i < faces.size(); ++i) {
        for (std::size_t j = i + 1; j < faces.size(); ++j) {
            // Compare without the frames, which differ by colour alone.
            EXPECT_NE(faces[i].copy(2, 2, 56, 96), faces[j].copy(2, 2, 56, 96)) << i << " and " << j;
        }
    }
}

TEST(CardNames, LoadFromTheResource) {
    const CardNames names = LoadCardNames();
    EXPECT_EQ(names.bytesRead, 554u);
    EXPECT_EQ(names.cardPoints[7 * 4], 20);
    EXPECT_EQ(windowTitleText(), QString::fromUtf8("むくる ３"));
}

// The system's language is followed where it is listed (Japanese where it names none); English
// stands in for any other.
TEST(Language, TheChoiceOrTheSystemsLocalePicksALanguageThatIsThere) {
    const struct {
        LanguageChoice choice;
        const char* locale;
        const char* shown;
    } cases[] = {
        {LanguageChoice::System, "ja_JP", "ja"},   {LanguageChoice::System, "C", "ja"},
        {LanguageChoice::System, "en_GB", "en"},   {LanguageChoice::System, "de_DE", "en"},
        {LanguageChoice::Japanese, "en_US", "ja"}, {LanguageChoice::English, "ja_JP", "en"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(shownLanguage(static_cast<std::uint8_t>(c.choice), QLocale(c.locale)).code, c.shown)
            << static_cast<int>(c.choice) << " " << c.locale;
    }
    // A stored value out of range follows the system, like 0.
    EXPECT_STREQ(shownLanguage(7, QLocale("ja_JP")).code, "ja");
    // Every listed language but the one the program is written in has its translation built in.
    for (const LanguageRow& language : kLanguages) {
        if (QLatin1String(language.code) == QLatin1String("ja")) continue;
        QTranslator translation;
        EXPECT_TRUE(translation.load(QString(":/i18n/mukur3_%1.qm").arg(QLatin1String(language.code))))
            << language.code;
        EXPECT_FALSE(translation.isEmpty()) << language.code;
    }
    // The translation is built in: English shows the English names, and Japanese is as written.
    applyLanguage(static_cast<std::uint8_t>(LanguageChoice::English));
    EXPECT_TRUE(englishShown());
    EXPECT_EQ(windowTitleText(), "Mukuru 3");
    applyLanguage(static_cast<std::uint8_t>(LanguageChoice::Japanese));
    EXPECT_FALSE(englishShown());
    EXPECT_EQ(windowTitleText(), QString::fromUtf8("むくる ３"));
}

TEST(Bitmaps, HaveTheirSizesAndSixteenColourPalettes) {
    const QList<QRgb> sheetPalette = {0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080,
                                      0xFF008080, 0xFF808080, 0xFFC0C0C0, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
                                      0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};
    QList<QRgb> variant = sheetPalette;
    for (int i = 1; i <= 6; ++i) {
        variant[i] =
            qRgb(qRed(variant[i]) ? 191 : 0, qGreen(variant[i]) ? 191 : 0, qBlue(variant[i]) ? 191 : 0);
    }
    std::swap(variant[7], variant[8]);
    struct Case {
        int number;
        QSize size;
        bool sheetColours;
    };
    const Case cases[] = {
        {5557, {60, 100}, false}, {5556, {375, 60}, true},   {1001, {100, 60}, false},
        {1006, {100, 60}, false}, {2220, {160, 100}, false}, {2222, {160, 100}, false},
        {9999, {151, 136}, true},
    };
    for (const Case& c : cases) {
        const QImage image = loadBitmap(c.number);
        EXPECT_EQ(image.size(), c.size) << c.number;
        EXPECT_EQ(image.colorTable(), c.sheetColours ? sheetPalette : variant) << c.number;
    }
    EXPECT_THROW(loadBitmap(1234), std::runtime_error);
}

TEST(HandCursor, PointsWithItsFingertip) {
    const QCursor cursor = loadHandCursor();
    EXPECT_EQ(cursor.hotSpot(), QPoint(12, 8));
    EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
}

TEST(SoundEffects, PlayWithoutWaitingOrFailing) {
    SoundEffects sounds;  // with no audio device it plays nothing
    QElapsedTimer timer;
    timer.start();
    for (int i = -1; i <= 4; ++i)
        sounds.PlaySoundEffect(i);
    sounds.PlaySoundEffect(3);  // a new sound cuts the last one off
    EXPECT_LT(timer.elapsed(), 1000);
}

// Run with an audio server (a PulseAudio null sink will do) to hear the fanfare start.
TEST(SoundEffects, TheFanfarePlaysOnADevice) {
    SoundEffects sounds;
    if (!sounds.hasDevice()) GTEST_SKIP() << "no audio device";
    sounds.PlaySoundEffect(3);
    QElapsedTimer timer;
    timer.start();
    while (!sounds.isPlaying() && timer.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(sounds.isPlaying());
}

}  // namespace
}  // namespace mukur3
