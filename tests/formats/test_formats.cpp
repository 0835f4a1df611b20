#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "formats/card_names.h"
#include "formats/card_sheet_codec.h"
#include "formats/cursor_file.h"
#include "formats/resource_error.h"
#include "formats/wave_file.h"
#include "run_encoding.h"

namespace mukur3 {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes resource(const std::string& path) {
    std::ifstream in(std::string(MUKUR3_RESOURCES) + "/" + path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t le32(const Bytes& b, std::size_t at) {
    return b[at] | static_cast<std::uint32_t>(b[at + 1]) << 8 | static_cast<std::uint32_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(b[at + 3]) << 24;
}

TEST(CardSheetCodec, RunsOfTheEscapeBytes) {
    struct Case {
        Bytes plain, encoded;
    };
    const Case cases[] = {
        {{0x12, 0x34}, {0x12, 0x34}},
        {{0x00}, {0x00, 0x01}},  // an escape byte never stands alone
        {Bytes(255, 0x88), {0x88, 0xFF}},
        {Bytes(300, 0xFF), {0xFF, 0xFF, 0xFF, 0x2D}},  // 600 white pixels
        {{0x99, 0x99, 0x00, 0x07, 0x99}, {0x99, 0x02, 0x00, 0x01, 0x07, 0x99, 0x01}},
    };
    // The decoder holds at most four times its input: plain bytes ahead of each case make room.
    const Bytes room(100, 0x41);
    // Filled in place, not by vector::insert: at -O3 GCC 12 wrongly warns (-Warray-bounds) that
    // the insert moves the empty tail from past the end of the old buffer.
    auto after = [&](const Bytes& b) {
        Bytes joined(room.size() + b.size());
        std::ranges::copy(b, std::ranges::copy(room, joined.begin()).out);
        return joined;
    };
    for (const Case& c : cases) {
        EXPECT_EQ(artgen::runEncode(c.plain), c.encoded);
        EXPECT_EQ(decodeCardSheet(after(c.encoded)), after(c.plain));
    }
    EXPECT_EQ(decodeCardSheet(Bytes{0x00, 0x00, 0x41}), Bytes{0x41});  // a count of 0 stands for nothing
}

TEST(CardSheetCodec, DamagedInputIsAnErrorNotAnOverrun) {
    EXPECT_THROW(decodeCardSheet(Bytes{0x41, 0xFF}), ResourceError);  // an escape without its count
    EXPECT_THROW(decodeCardSheet(Bytes{0x00, 0x09}), ResourceError);  // 9 bytes from 2: past 4 × 2
    EXPECT_NO_THROW(decodeCardSheet(Bytes{0x00, 0x08}));              // exactly 4 × 2
    EXPECT_TRUE(decodeCardSheet(Bytes{}).empty());
}

TEST(CardSheet, StoredSheetDecodesToTheBitmapAndEncodesBack) {
    const Bytes stored = resource("rcdata/7777.bin");
    const Bytes bmp = decodeCardSheet(stored);
    ASSERT_EQ(bmp.size(), kCardSheetFileSize);
    EXPECT_EQ(artgen::runEncode(bmp), stored);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    const std::pair<std::size_t, std::uint32_t> fields[] = {
        {2, 144118}, {10, 118}, {14, 40}, {18, 720}, {22, 400}, {30, 0}, {34, 144000}, {46, 16}, {50, 16},
    };
    for (const auto& [at, value] : fields)
        EXPECT_EQ(le32(bmp, at), value) << "offset " << at;
    EXPECT_EQ(bmp[26] | bmp[27] << 8, 1);  // planes
    EXPECT_EQ(bmp[28] | bmp[29] << 8, 4);  // bits per pixel
    // The sheet's palette as blue, green, red, 0.
    const std::uint32_t palette[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                       0x008080, 0x808080, 0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00,
                                       0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_EQ(le32(bmp, 54 + 4 * i), palette[i]) << "colour " << i;
}

TEST(CardNames, StoredTableReadsAsTheTextsAndPoints) {
    const Bytes table = resource("rcdata/3333.bin");
    ASSERT_EQ(table.size(), 558u);
    const CardNames names = parseCardNames(table);
    EXPECT_EQ(names.bytesRead, 554u);  // the four zero bytes after the last record are not read
    EXPECT_EQ(names.monthName[0], "\x82\x50\x8c\x8e");                     // １月
    EXPECT_EQ(names.monthName[11], "12\x8c\x8e");                          // 12月
    EXPECT_EQ(names.flowerName[0], "\x81\x79\x82\xdc\x82\xc2\x81\x7a");    // 【まつ】
    EXPECT_EQ(names.cardName[0][0], "\x92\xdf");                           // 鶴
    EXPECT_EQ(names.cardName[7][1], "\x8a\xe5");                           // 雁
    EXPECT_EQ(names.cardName[10][0], "\x8f\xac\x96\xec\x93\xb9\x95\x97");  // 小野道風
    EXPECT_EQ(names.cardName[11][3], "\x82\xa9\x82\xb7");                  // かす
    const std::int32_t points[48] = {20, 5, 1, 1, 10, 5, 1, 1, 20, 5,  1, 1, 10, 5,  1, 1,
                                     10, 5, 1, 1, 10, 5, 1, 1, 10, 5,  1, 1, 20, 10, 1, 1,
                                     10, 5, 1, 1, 10, 5, 1, 1, 20, 10, 5, 1, 20, 1,  1, 1};
    for (std::size_t i = 0; i < 48; ++i)
        EXPECT_EQ(names.cardPoints[i], points[i]) << "card " << i;
    EXPECT_EQ(Bytes(embeddedCardNameTable().begin(), embeddedCardNameTable().end()), table);
}

TEST(CardNames, DamagedTablesAreErrors) {
    // January alone, then an empty month name: the table ends early.
    Bytes table = {'J', 0, 0, 'P', 0, 0};
    for (int k = 0; k < 4; ++k)
        table.insert(table.end(), {'c', 0, 0, static_cast<std::uint8_t>(k == 0 ? 20 : 0xFF)});
    table.push_back(0);
    const CardNames early = parseCardNames(table);
    EXPECT_EQ(early.cardPoints[0], 20);
    EXPECT_EQ(early.cardPoints[1], -1);  // points are signed bytes
    for (std::size_t m = 1; m < 12; ++m) {
        EXPECT_EQ(early.cardPoints[m * 4], 1);
        EXPECT_EQ(early.cardPoints[m * 4 + 1], 0);
        EXPECT_TRUE(early.monthName[m].empty());
    }
    table.pop_back();
    EXPECT_THROW(parseCardNames(table), ResourceError);  // cut off where February should start
    Bytes longName(11, 'x');                             // an 11-byte month name overflows its 10-byte buffer
    longName.insert(longName.end(), {0, 0});
    EXPECT_THROW(parseCardNames(longName), ResourceError);
    EXPECT_THROW(parseCardNames(Bytes{'J', 0}), ResourceError);
}

TEST(HandCursor, IsAThirtyTwoPixelMonochromeCursorWithItsHotSpot) {
    const MonochromeCursor cursor = parseMonochromeCursor(resource("cursor/hand_cur.cur"));
    EXPECT_EQ(cursor.hotX, 12);
    EXPECT_EQ(cursor.hotY, 8);
    EXPECT_EQ(cursor.at(12, 8), MonochromeCursor::Black);  // the fingertip's outline
    EXPECT_EQ(cursor.at(0, 31), MonochromeCursor::Transparent);
    EXPECT_THROW(parseMonochromeCursor(Bytes{0, 0, 1, 0}), ResourceError);
}

TEST(Sounds, AreShortMonoPcmAtElevenKilohertz) {
    const std::pair<int, double> sounds[] = {{10000, 0.30}, {10001, 0.14}, {10002, 0.02}, {10003, 1.12}};
    for (const auto& [id, seconds] : sounds) {
        SCOPED_TRACE(id);
        const Bytes file = resource("wave/" + std::to_string(id) + ".wav");
        const WaveFile wave = parseWaveFile(file);
        EXPECT_EQ(wave.channels, 1);
        EXPECT_EQ(wave.sampleRate, 11025);
        EXPECT_EQ(wave.bitsPerSample, 8);
        EXPECT_NEAR(static_cast<double>(wave.samples.size()) / 11025, seconds, 0.01);
    }
    Bytes truncated = resource("wave/10002.wav");
    truncated.resize(truncated.size() - 10);
    EXPECT_THROW(parseWaveFile(truncated), ResourceError);
}

}  // namespace
}  // namespace mukur3
