/*
 * Converts settings between their stored text and values: integers, colours by name or number, and
 * floating-point numbers with their 15-digit text. It also chooses where the window opens. The
 * high-score helpers keep the ten-place table in descending order: sortDescending moves scores and
 * dates in step, mergeHighScores joins two tables by matching entries through their written dates,
 * and insertHighScore enters one score. Each parser returns nullopt, never a partial value, when
 * any character is left unread.
 */
#include "formats/settings_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <span>
#include <utility>

namespace mukur3 {

namespace {

struct NamedColour {
    const char* name;
    std::uint32_t value;
};

// System colours are this flag plus an index, so clBtnFace is 0x8000000F.
constexpr std::uint32_t kSystemColour = 0x80000000;

// Values are 0x00BBGGRR, so clRed is 0x0000FF. Both parseColour and colourText scan this list from
// the top.
const NamedColour kColourNames[] = {
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clScrollBar", kSystemColour + 0},
    {"clBackground", kSystemColour + 1},
    {"clActiveCaption", kSystemColour + 2},
    {"clInactiveCaption", kSystemColour + 3},
    {"clMenu", kSystemColour + 4},
    {"clWindow", kSystemColour + 5},
    {"clWindowFrame", kSystemColour + 6},
    {"clMenuText", kSystemColour + 7},
    {"clWindowText", kSystemColour + 8},
    {"clCaptionText", kSystemColour + 9},
    {"clActiveBorder", kSystemColour + 10},
    {"clInactiveBorder", kSystemColour + 11},
    {"clAppWorkSpace", kSystemColour + 12},
    {"clHighlight", kSystemColour + 13},
    {"clHighlightText", kSystemColour + 14},
    {"clBtnFace", kSystemColour + 15},
    {"clBtnShadow", kSystemColour + 16},
    {"clGrayText", kSystemColour + 17},
    {"clBtnText", kSystemColour + 18},
    {"clInactiveCaptionText", kSystemColour + 19},
    {"clBtnHighlight", kSystemColour + 20},
    {"cl3DDkShadow", kSystemColour + 21},
    {"cl3DLight", kSystemColour + 22},
    {"clInfoText", kSystemColour + 23},
    {"clInfoBk", kSystemColour + 24},
    {"clNone", 0x1FFFFFFF},
};

// Texts of different lengths never match, because ranges::equal also compares the lengths.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The whole of `digits` as an unsigned number in `base` that fits 32 bits.
std::optional<std::uint32_t> parseDigits(std::string_view digits, int base) {
    std::uint32_t value = 0;
    // from_chars for an unsigned type accepts no sign, so "-1" fails, and a value above 32 bits
    // fails as out of range.
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::string_view withoutLeadingBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return text;
}

}  // namespace

std::optional<std::int32_t> parseInteger(std::string_view text) {
    // Requiring more than two characters leaves a bare "0x" to the decimal path, which stops at
    // the 'x' and fails. The hexadecimal path skips no blanks.
    if (text.size() > 2 && (text.starts_with("0x") || text.starts_with("0X"))) {
        const auto value = parseDigits(text.substr(2), 16);
        if (!value) return std::nullopt;
        // Hexadecimal values keep their bit pattern, so 0xFFFFFFFF becomes -1.
        return static_cast<std::int32_t>(*value);
    }
    text = withoutLeadingBlanks(text);
    std::int32_t value = 0;
    // A plus sign is removed by hand because from_chars accepts only a minus sign.
    const std::string_view digits = text.starts_with('+') ? text.substr(1) : text;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<std::uint32_t> parseColour(std::string_view text) {
    for (const NamedColour& c : kColourNames) {
        if (sameIgnoringCase(text, c.name)) return c.value;
    }
    // "0x" is tried before "x". A matching prefix commits to hexadecimal, so "$zz" fails without a
    // decimal attempt.
    for (std::string_view prefix : {"$", "0x", "0X", "x", "X"}) {
        if (text.starts_with(prefix)) return parseDigits(text.substr(prefix.size()), 16);
    }
    // A negative decimal keeps its bit pattern, so "-1" gives 0xFFFFFFFF.
    if (const auto value = parseInteger(text)) return static_cast<std::uint32_t>(*value);
    return std::nullopt;
}

std::string colourText(std::uint32_t colour) {
    for (const NamedColour& c : kColourNames) {
        if (c.value == colour) return c.name;
    }
    char text[16];
    // "%.8x" pads to eight digits, so 0x123456 is written "0x00123456". The 11 characters fit the
    // buffer.
    std::snprintf(text, sizeof text, "0x%.8x", colour);
    return text;
}

std::optional<double> parseFloat(std::string_view text) {
    text = withoutLeadingBlanks(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts spellings of infinity and NaN, so isfinite rejects them here. An
    // overflowing value such as "1e999" fails as out of range.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string floatText(double value) {
    char text[32];
    // Fifteen digits can round the double, so a value read back may not equal the one in memory.
    // This is why mergeHighScores compares dates through this text.
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

WindowBounds placeWindow(WindowBounds w, int screenWidth, int screenHeight,
                         std::span<const WindowBounds> freeAreas) {
    // In 64 bits: stored values near the limits of int must not wrap round onto the screen.
    using Wide = std::int64_t;
    // Only the right and bottom edges are checked against the screen. The 64-bit sums keep a huge
    // stored x from wrapping negative and appearing to fit.
    const bool fits = screenWidth >= Wide{w.x} + w.width && screenHeight >= Wide{w.y} + w.height;
    // For a 1920 × 1080 screen this is x = 667, y = 330.
    const WindowBounds centred{(screenWidth - 585) / 2, (screenHeight - 420) / 2, 585, 420};
    WindowBounds placed = w;
    // Bounds that start left of and above the screen and do not fit count as maximised. They are
    // still subject to the reach test below.
    if (w.x < 0 && w.y < 0 && !fits) {
        placed = {10, 10, screenWidth - 20, screenHeight - 20};
    } else if (w.width < 585 || w.height < 420 || !fits) {
        return centred;
    }
    // Only the top-left corner is tested, against each area half-open. With no areas at all, the
    // window opens centred.
    const bool reachable = std::ranges::any_of(freeAreas, [&placed](const WindowBounds& area) {
        return placed.x >= area.x && placed.y >= area.y && placed.x < Wide{area.x} + area.width &&
               placed.y < Wide{area.y} + area.height;
    });
    return reachable ? placed : centred;
}

namespace {

// A selection sort: the first of equal greatest scores moves up, its date with it.
void sortDescending(std::span<std::int32_t> scores, std::span<double> dates) {
    for (std::size_t i = 0; i + 1 < scores.size(); ++i) {
        std::size_t best = i;
        for (std::size_t j = i + 1; j < scores.size(); ++j) {
            // Strictly greater, so among equal scores the first one found is chosen.
            if (scores[j] > scores[best]) best = j;
        }
        std::swap(scores[i], scores[best]);
        std::swap(dates[i], dates[best]);
    }
}

}  // namespace

void sortHighScores(HighScores& scores) {
    sortDescending(scores.hiScore, scores.hiDate);
}

HighScores mergeHighScores(const HighScores& stored, const HighScores& kept) {
    constexpr std::size_t places = HighScores{}.hiScore.size();
    // Room for both tables in full, 20 entries, before the top ten are kept.
    std::array<std::int32_t, 2 * places> scores{};
    std::array<double, 2 * places> dates{};
    std::size_t count = 0;
    // A place of score 0 and no date is empty: any entry goes before it.
    const auto empty = [](const HighScores& table, std::size_t i) {
        return table.hiScore[i] == 0 && table.hiDate[i] == 0.0;
    };
    for (std::size_t s = 0; s < places; ++s) {
        if (empty(stored, s)) continue;
        scores[count] = stored.hiScore[s];
        dates[count] = stored.hiDate[s];
        ++count;
    }
    const std::size_t storedCount = count;
    // Marks the stored entries already paired, so a kept table listing the same entry twice adds
    // its second copy.
    std::array<bool, places> matched{};
    for (std::size_t k = 0; k < places; ++k) {
        if (empty(kept, k)) continue;
        // Dates are compared as they are written: a date read back keeps 15 digits only.
        const std::string date = floatText(kept.hiDate[k]);
        std::size_t s = 0;
        while (s < storedCount && (matched[s] || scores[s] != kept.hiScore[k] || floatText(dates[s]) != date))
            ++s;
        if (s < storedCount) {
            matched[s] = true;
        } else {
            scores[count] = kept.hiScore[k];
            dates[count] = kept.hiDate[k];
            ++count;
        }
    }
    // Only the filled entries are sorted. When fewer than ten remain, the rest of merged stays at
    // score 0 and date 0.
    sortDescending(std::span(scores).first(count), std::span(dates).first(count));
    HighScores merged;
    const std::size_t taken = std::min(count, places);
    std::copy_n(scores.begin(), taken, merged.hiScore.begin());
    std::copy_n(dates.begin(), taken, merged.hiDate.begin());
    return merged;
}

bool insertHighScore(HighScores& scores, std::int32_t score, double now) {
    // The first place with a strictly lower score, so a tie goes below the existing equals. With
    // scores 50, 40, 40, 10, a score of 40 lands at index 3.
    const auto place = std::ranges::find_if(scores.hiScore, [score](std::int32_t s) { return s < score; });
    if (place == scores.hiScore.end()) return false;
    const std::ptrdiff_t i = place - scores.hiScore.begin();
    // The shift drops the last entry. The dates shift from the same index so that they stay paired
    // with their scores.
    std::shift_right(place, scores.hiScore.end(), 1);
    std::shift_right(scores.hiDate.begin() + i, scores.hiDate.end(), 1);
    *place = score;
    scores.hiDate[static_cast<std::size_t>(i)] = now;
    return true;
}

}  // namespace mukur3
