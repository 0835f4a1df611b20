// The card-name table: for each month its name, its flower and the names and points of its four
// cards, all Shift-JIS texts kept as bytes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace mukur3 {

struct CardNames {
    std::array<std::string, 12> monthName;                // at most 10 bytes each
    std::array<std::string, 12> flowerName;               // at most 24 bytes each
    std::array<std::array<std::string, 4>, 12> cardName;  // at most 12 bytes each
    std::array<std::int32_t, 48> cardPoints{};            // month × 4 + card within the month
    std::size_t bytesRead = 0;
};

// Reads twelve month records; an empty month name ends the table early (the rest stay empty, the
// first card of each such month worth 1 point). Throws ResourceError for a text longer than its
// buffer or a record cut off by the end of the data.
CardNames parseCardNames(std::span<const std::uint8_t> table);

// The card-name table the program carries.
std::span<const std::uint8_t> embeddedCardNameTable();

}  // namespace mukur3
