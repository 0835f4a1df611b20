// The card-name table parser on any bytes; a table it reads, written back in the format, reads the
// same.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "check.h"
#include "formats/card_names.h"
#include "formats/resource_error.h"

namespace {

// Each text with its zero terminator and a filler byte; an empty month name ends the table.
std::vector<std::uint8_t> write(const mukur3::CardNames& names) {
    std::vector<std::uint8_t> out;
    auto text = [&](const std::string& s) {
        out.insert(out.end(), s.begin(), s.end());
        out.push_back(0);
        out.push_back(0xCD);
    };
    for (std::size_t m = 0; m < 12; ++m) {
        if (names.monthName[m].empty()) {
            out.push_back(0);
            break;
        }
        text(names.monthName[m]);
        text(names.flowerName[m]);
        for (std::size_t k = 0; k < 4; ++k) {
            text(names.cardName[m][k]);
            out.push_back(static_cast<std::uint8_t>(names.cardPoints[m * 4 + k]));
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    mukur3::CardNames names;
    try {
        names = mukur3::parseCardNames(std::span<const std::uint8_t>(data, size));
    } catch (const mukur3::ResourceError&) {
        return 0;
    }
    FUZZ_CHECK(names.bytesRead <= size);
    for (std::size_t m = 0; m < 12; ++m) {
        FUZZ_CHECK(names.monthName[m].size() <= 10 && names.flowerName[m].size() <= 24);
        for (const std::string& card : names.cardName[m])
            FUZZ_CHECK(card.size() <= 12);
    }
    const std::vector<std::uint8_t> written = write(names);
    const mukur3::CardNames again = mukur3::parseCardNames(written);
    FUZZ_CHECK(again.monthName == names.monthName);
    FUZZ_CHECK(again.flowerName == names.flowerName);
    FUZZ_CHECK(again.cardName == names.cardName);
    FUZZ_CHECK(again.cardPoints == names.cardPoints);
    // A table that ends early stops at its empty month name.
    FUZZ_CHECK(again.bytesRead == written.size() - (names.monthName[11].empty() ? 1 : 0));
    return 0;
}
