// The settings text rules: any text reads as a value or as nothing, and every value written reads
// back. The input is read whole as a text, and again as the values to write.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

#include "check.h"
#include "engine/statistics.h"
#include "formats/settings_text.h"

namespace {

using namespace mukur3;

// Fifteen digits round the doubles nearest the largest one past it, where none reads back.
bool fifteenDigitsHold(double value) {
    return std::abs(value) <= 1.79769313486231e308;
}

void writtenValuesReadBack(FuzzedDataProvider& in) {
    const auto integer = in.ConsumeIntegral<std::int32_t>();
    FUZZ_CHECK(parseInteger(std::to_string(integer)) == integer);
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%x", static_cast<unsigned>(integer));
    FUZZ_CHECK(parseInteger(hex) == integer);

    const auto colour = in.ConsumeIntegral<std::uint32_t>();
    FUZZ_CHECK(parseColour(colourText(colour)) == colour);

    const double real = std::bit_cast<double>(in.ConsumeIntegral<std::uint64_t>());
    if (fifteenDigitsHold(real)) {
        // Fifteen significant digits: close, and the text of what is read is the same text.
        const std::string text = floatText(real);
        const auto back = parseFloat(text);
        FUZZ_CHECK(back.has_value());
        FUZZ_CHECK(std::abs(*back - real) <=
                   std::max(std::abs(real) * 1e-14, std::numeric_limits<double>::denorm_min()));
        FUZZ_CHECK(floatText(*back) == text);
    }
}

void anyTextReads(std::string_view text) {
    const auto integer = parseInteger(text);
    if (integer) FUZZ_CHECK(parseInteger(std::to_string(*integer)) == integer);

    if (const auto colour = parseColour(text)) FUZZ_CHECK(parseColour(colourText(*colour)) == colour);

    // A stored record read takes one more result and still reads back.
    if (const auto record = parseRecord(text)) {
        FUZZ_CHECK(parseRecord(recordText(*record)) == record);
        for (const bool cleared : {false, true}) {
            StatisticsRecord more = *record;
            more.add({{}, cleared, 100, 60});
            FUZZ_CHECK(parseRecord(recordText(more)) == more);
        }
    }

    if (const auto real = parseFloat(text)) {
        FUZZ_CHECK(std::isfinite(*real));
        const std::string once = floatText(*real);
        const auto again = parseFloat(once);
        FUZZ_CHECK(!fifteenDigitsHold(*real) || (again && floatText(*again) == once));
    }
}

void windowPlaced(FuzzedDataProvider& in) {
    const WindowBounds stored{in.ConsumeIntegral<int>(), in.ConsumeIntegral<int>(), in.ConsumeIntegral<int>(),
                              in.ConsumeIntegral<int>()};
    // The stored bounds may be anything; the screen is a real one.
    const int screenWidth = in.ConsumeIntegralInRange(0, 100'000);
    const int screenHeight = in.ConsumeIntegralInRange(0, 100'000);
    const WindowBounds screen{0, 0, screenWidth, screenHeight};
    const WindowBounds placed = placeWindow(stored, screenWidth, screenHeight, {&screen, 1});
    // As stored, or one of the two fallbacks.
    FUZZ_CHECK(placed == stored || placed.width == 585 || (placed.x == 10 && placed.y == 10));
}

void highScoresStaySorted(FuzzedDataProvider& in) {
    HighScores scores;
    for (std::size_t i = 0; i < scores.hiScore.size(); ++i) {
        scores.hiScore[i] = in.ConsumeIntegral<std::int32_t>();
        scores.hiDate[i] = static_cast<double>(scores.hiScore[i]) / 2;  // each date tells its score
    }
    sortHighScores(scores);
    for (std::size_t i = 0; i < scores.hiScore.size(); ++i) {
        FUZZ_CHECK(i == 0 || scores.hiScore[i - 1] >= scores.hiScore[i]);
        FUZZ_CHECK(scores.hiDate[i] == static_cast<double>(scores.hiScore[i]) / 2);
    }
    // Entered exactly when it beats a place, and then it is in the table.
    const auto score = in.ConsumeIntegral<std::int32_t>();
    const bool beats = std::ranges::any_of(scores.hiScore, [&](std::int32_t s) { return s < score; });
    FUZZ_CHECK(insertHighScore(scores, score, static_cast<double>(score) / 2) == beats);
    FUZZ_CHECK(!beats || std::ranges::find(scores.hiScore, score) != scores.hiScore.end());
    for (std::size_t i = 0; i < scores.hiScore.size(); ++i) {
        FUZZ_CHECK(i == 0 || scores.hiScore[i - 1] >= scores.hiScore[i]);
        FUZZ_CHECK(scores.hiDate[i] == static_cast<double>(scores.hiScore[i]) / 2);
    }
}

// Whatever results a record takes, its text reads back as it is.
void statisticsReadBack(FuzzedDataProvider& in) {
    StatisticsRecord record;
    for (int n = in.ConsumeIntegralInRange(0, 40); n > 0; --n) {
        record.add({{},
                    in.ConsumeBool(),
                    in.ConsumeIntegralInRange<std::int32_t>(0, INT32_MAX),
                    in.ConsumeIntegral<std::uint32_t>()});
        FUZZ_CHECK(parseRecord(recordText(record)) == record);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    anyTextReads(std::string_view(reinterpret_cast<const char*>(data), size));
    FuzzedDataProvider in(data, size);
    writtenValuesReadBack(in);
    windowPlaced(in);
    highScoresStaySorted(in);
    statisticsReadBack(in);
    return 0;
}
