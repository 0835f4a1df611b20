// How settings and high scores are written as text in the settings store, and read back.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mukur3 {

// An integer as the store writes it ("-12"), or "0x" and hexadecimal digits; leading blanks are
// allowed. Anything else is not a number.
std::optional<std::int32_t> parseInteger(std::string_view text);

// A colour 0x00BBGGRR by name ("clGreen", any case), or a number: decimal, or hexadecimal after
// "$", "x" or "0x". The high byte 0x80 marks a system colour.
std::optional<std::uint32_t> parseColour(std::string_view text);
// The colour's name when it has one, else "0x" and eight lower-case hexadecimal digits.
std::string colourText(std::uint32_t colour);

std::optional<double> parseFloat(std::string_view text);
// General format with up to 15 significant digits: 1234, 0.5, 45123.5208333333.
std::string floatText(double value);

struct WindowBounds {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowBounds&, const WindowBounds&) = default;
};

// Where the window opens: as stored when it fits; 10 px inside the screen when it was saved
// maximised; else 585 × 420 centred. Either of the first two only when its top-left corner, where
// the title bar starts, lies in one of `freeAreas` (each screen less its panels), so that it can be
// reached: a stored place on a monitor that is gone opens centred too.
WindowBounds placeWindow(WindowBounds stored, int screenWidth, int screenHeight,
                         std::span<const WindowBounds> freeAreas);

// The ten-place table, place 1 first, always in descending order of score.
struct HighScores {
    std::array<std::int32_t, 10> hiScore{};
    std::array<double, 10> hiDate{};  // days since 30 December 1899, time of day as the fraction
};

// A selection sort: the first of equal greatest scores moves up, its date with it.
void sortHighScores(HighScores& scores);
// The entries of both tables, each once (the same score and date in both is one entry), the top
// ten in the order sortHighScores gives; among equal scores, `stored`'s come first. Empty places
// (score and date 0) come last.
HighScores mergeHighScores(const HighScores& stored, const HighScores& kept);
// Enters `score` dated `now` below any equal scores; the entry in place 10 drops out. False when the
// score is not higher than any place, so it is not entered.
bool insertHighScore(HighScores& scores, std::int32_t score, double now);

}  // namespace mukur3
