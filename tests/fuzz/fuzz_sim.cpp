// The driver fed any lines: each answer is one line of valid JSON, an error exactly when the line
// is refused, and after each line the cards in play are none or the whole deck once.
#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>

#include "check.h"
#include "sim.h"

namespace {

using mukur3::Card;

bool wholeDeckOrNone(const mukur3::Board& board) {
    std::array<bool, mukur3::kDeckSize> seen{};
    int cards = 0;
    for (int pile = 0; pile < mukur3::kPiles; ++pile) {
        if (board.count(pile) < 0 || board.count(pile) > mukur3::kPileCapacity) return false;
        for (int slot = 0; slot < board.count(pile); ++slot) {
            // Twelve months of four cards; of the low four bits only the face-down bit may be set.
            const Card c = board.at(pile, slot);
            if (c >> 4 >= mukur3::kMonths || (c & mukur3::kReservedBit) != 0) return false;
            const auto index = static_cast<std::size_t>((c >> 4) * mukur3::kCardsPerMonth + (c & 3));
            if (seen[index]) return false;
            seen[index] = true;
            ++cards;
        }
    }
    return cards == 0 || cards == mukur3::kDeckSize;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    mukur3::Sim sim;
    std::string_view script(reinterpret_cast<const char*>(data), size);
    while (!script.empty()) {
        const std::size_t end = std::min(script.find('\n'), script.size());
        const std::string line(script.substr(0, end));
        script.remove_prefix(std::min(end + 1, script.size()));

        std::ostringstream out;
        const bool accepted = sim.run(line, out);
        const std::string answer = out.str();
        if (answer.empty()) {
            FUZZ_CHECK(accepted);
        } else {
            const bool oneLine = answer.find('\n') == answer.size() - 1;
            const std::string_view text(answer.data(), answer.size() - 1);
            const bool valid = oneLine && nlohmann::json::accept(text);
            if (!valid) std::fprintf(stderr, "line: %s\nanswer: %s", line.c_str(), answer.c_str());
            FUZZ_CHECK(valid);
            const nlohmann::json json = nlohmann::json::parse(text);
            FUZZ_CHECK(json.is_object());
            FUZZ_CHECK(json.contains("error") == !accepted);
        }
        if (!wholeDeckOrNone(sim.engine.board)) std::fprintf(stderr, "after line: %s\n", line.c_str());
        FUZZ_CHECK(wholeDeckOrNone(sim.engine.board));
    }
    return 0;
}
