// The card-name table resource: month, flower and card names in Shift-JIS, with each card's points.
#pragma once

#include <cstdint>
#include <vector>

namespace artgen {

std::vector<std::uint8_t> cardNamesTable();

}  // namespace artgen
