/*
 * Builds the card-name table: for each of the 12 months in order, the month text, the flower text,
 * then four card names, each followed by one byte of points, and four zero bytes at the end. Every
 * text is encoded to Shift-JIS and followed by a zero terminator and a zero filler byte.
 */
#include "card_names_table.h"

#include <QString>
#include <QStringEncoder>
#include <stdexcept>

namespace artgen {

namespace {

struct CardEntry {
    const char* name;
    int points;
};

struct MonthRecord {
    const char* month;
    const char* flower;
    CardEntry cards[4];
};

// Months 1 to 9 in full-width digits, 10 to 12 in ASCII; within a month the highest card first.
const MonthRecord kTable[12] = {
    {"１月", "【まつ】", {{"鶴", 20}, {"赤短冊", 5}, {"かす", 1}, {"かす", 1}}},
    {"２月", "【うめ】", {{"鶯", 10}, {"赤短冊", 5}, {"かす", 1}, {"かす", 1}}},
    {"３月", "【さくら】", {{"花見", 20}, {"赤短冊", 5}, {"かす", 1}, {"かす", 1}}},
    {"４月", "【ふじ】", {{"不如帰", 10}, {"赤短冊", 5}, {"かす", 1}, {"かす", 1}}},
    {"５月", "【かきつばた】", {{"八橋", 10}, {"赤短冊", 5}, {"かす", 1}, {"かす", 1}}},
    {"６月", "【ぼたん】", {{"蝶", 10}, {"青短冊", 5}, {"かす", 1}, {"かす", 1}}},
    {"７月", "【はぎ】", {{"猪", 10}, {"赤短冊", 5}, {"かす", 1}, {"かす", 1}}},
    {"８月", "【すすき】", {{"満月", 20}, {"雁", 10}, {"かす", 1}, {"かす", 1}}},
    {"９月", "【きく】", {{"杯", 10}, {"青短冊", 5}, {"かす", 1}, {"かす", 1}}},
    {"10月", "【もみじ】", {{"鹿", 10}, {"青短冊", 5}, {"かす", 1}, {"かす", 1}}},
    {"11月", "【やなぎ】", {{"小野道風", 20}, {"燕", 10}, {"赤短冊", 5}, {"かす", 1}}},
    {"12月", "【きり】", {{"鳳凰", 20}, {"かす", 1}, {"かす", 1}, {"かす", 1}}},
};

// A text, its zero terminator and one filler byte.
void putText(std::vector<std::uint8_t>& out, QStringEncoder& sjis, const char* utf8) {
    const QByteArray bytes = sjis.encode(QString::fromUtf8(utf8));
    // Any character Shift-JIS cannot encode stops the whole table instead of writing a substitute.
    if (sjis.hasError()) throw std::runtime_error("text not in Shift-JIS");
    out.insert(out.end(), bytes.begin(), bytes.end());
    out.push_back(0);
    out.push_back(0);
}

}  // namespace

std::vector<std::uint8_t> cardNamesTable() {
    QStringEncoder sjis("Shift_JIS");
    if (!sjis.isValid()) throw std::runtime_error("no Shift-JIS encoder");
    std::vector<std::uint8_t> out;
    for (const MonthRecord& record : kTable) {
        putText(out, sjis, record.month);
        putText(out, sjis, record.flower);
        for (const CardEntry& card : record.cards) {
            // A one-kanji name such as 鶴 takes two Shift-JIS bytes, so with terminator, filler and
            // points it fills 5 bytes.
            putText(out, sjis, card.name);
            // Points are stored as a signed byte, so they must lie in -128..127; 20 is written as
            // 0x14.
            out.push_back(static_cast<std::uint8_t>(static_cast<std::int8_t>(card.points)));
        }
    }
    out.insert(out.end(), 4, 0);  // four zero bytes after the last record, never read
    return out;
}

}  // namespace artgen
