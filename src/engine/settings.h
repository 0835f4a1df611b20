// The process-wide settings, under their stored names, and the one table of every value kept
// between runs: its stored name, where it lives, and how it is written as text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "formats/settings_text.h"

namespace mukur3 {

struct Settings {
    std::uint8_t GAME = 0;     // game kind 0..2
    std::uint8_t MEKURI = 0;   // 1 = turn three cards from the stock
    std::uint8_t POPUP = 2;    // card-name popups: 0 none, 1 month, 2 detailed
    std::uint8_t SETCARD = 1;  // 1 = a pair is two months adding up to 13, 0 = the same month
    std::uint8_t YAMA = 0;     // stock-pile drawing style 0..5
    std::int32_t Level = 0;    // difficulty 0..6 (A..G)
    bool bNoBack = false;
    bool bAnime = true;
    bool bWave = true;
    bool bMidi = false;
    bool bToolPanel = true;
    bool bStatusBar = true;
    std::uint32_t BkColor = 0x008000;  // 0x00BBGGRR

    constexpr bool drawsThree() const { return MEKURI == 1; }
    constexpr bool pairsAddToThirteen() const { return SETCARD == 1; }
};

// The three games; the stored value GAME is the number.
enum class GameKind : std::uint8_t { Game1 = 0, Game2 = 1, Game3 = 2 };

// The game kind that the rules follow: values other than 1 and 2 play as Game1.
constexpr GameKind gameKind(const Settings& s) {
    return s.GAME == 1 ? GameKind::Game2 : s.GAME == 2 ? GameKind::Game3 : GameKind::Game1;
}

// Everything kept between runs. A default-built one holds every value's default.
struct StoredState {
    Settings settings;
    WindowBounds window;
    HighScores scores;
};

// How a value is written as text in the store.
enum class TextFormat {
    Byte,     // an integer of which the low 8 bits are kept
    Integer,  // a 32-bit integer, decimal (or "0x" and hexadecimal digits when read)
    Boolean,  // "1" or "0"; any integer but 0 reads as true
    Colour,   // a colour's name, else "0x" and eight hexadecimal digits
    Float,    // the general format, up to 15 significant digits
};

enum class StoredIn { Settings, Window, HighScores };

// An entry of the high-score table, `index` 0 for place 1.
struct HighScoreAt {
    std::size_t index;
};
struct HighDateAt {
    std::size_t index;
};

struct StoredValue {
    using Place = std::variant<std::uint8_t Settings::*, std::int32_t Settings::*, bool Settings::*,
                               std::uint32_t Settings::*, int WindowBounds::*, HighScoreAt, HighDateAt>;

    std::string_view name;
    TextFormat format;
    Place place;

    StoredIn home() const;
    std::string text(const StoredState& state) const;
    // The text of the value in a default-built StoredState.
    std::string defaultText() const;
    // Sets the value from its stored text; missing text gives the default. An unreadable integer
    // reads as the default too; an unreadable colour or float also gives the default, and false.
    bool read(StoredState& state, std::optional<std::string_view> text) const;
};

// In the order they are read, so that their error boxes come in this order.
inline constexpr auto kStoredValues = std::to_array<StoredValue>({
    {"GAME", TextFormat::Byte, &Settings::GAME},
    {"MEKURI", TextFormat::Byte, &Settings::MEKURI},
    {"POPUP", TextFormat::Byte, &Settings::POPUP},
    {"SETCARD", TextFormat::Byte, &Settings::SETCARD},
    {"YAMA", TextFormat::Byte, &Settings::YAMA},
    {"Level", TextFormat::Integer, &Settings::Level},
    {"bNoBack", TextFormat::Boolean, &Settings::bNoBack},
    {"bAnime", TextFormat::Boolean, &Settings::bAnime},
    {"bWave", TextFormat::Boolean, &Settings::bWave},
    {"bMidi", TextFormat::Boolean, &Settings::bMidi},
    {"bToolPanel", TextFormat::Boolean, &Settings::bToolPanel},
    {"bStatusBar", TextFormat::Boolean, &Settings::bStatusBar},
    {"BkColor", TextFormat::Colour, &Settings::BkColor},
    {"X", TextFormat::Integer, &WindowBounds::x},
    {"Y", TextFormat::Integer, &WindowBounds::y},
    {"W", TextFormat::Integer, &WindowBounds::width},
    {"H", TextFormat::Integer, &WindowBounds::height},
    {"hiScore1", TextFormat::Float, HighScoreAt{0}},
    {"hiDate1", TextFormat::Float, HighDateAt{0}},
    {"hiScore2", TextFormat::Float, HighScoreAt{1}},
    {"hiDate2", TextFormat::Float, HighDateAt{1}},
    {"hiScore3", TextFormat::Float, HighScoreAt{2}},
    {"hiDate3", TextFormat::Float, HighDateAt{2}},
    {"hiScore4", TextFormat::Float, HighScoreAt{3}},
    {"hiDate4", TextFormat::Float, HighDateAt{3}},
    {"hiScore5", TextFormat::Float, HighScoreAt{4}},
    {"hiDate5", TextFormat::Float, HighDateAt{4}},
    {"hiScore6", TextFormat::Float, HighScoreAt{5}},
    {"hiDate6", TextFormat::Float, HighDateAt{5}},
    {"hiScore7", TextFormat::Float, HighScoreAt{6}},
    {"hiDate7", TextFormat::Float, HighDateAt{6}},
    {"hiScore8", TextFormat::Float, HighScoreAt{7}},
    {"hiDate8", TextFormat::Float, HighDateAt{7}},
    {"hiScore9", TextFormat::Float, HighScoreAt{8}},
    {"hiDate9", TextFormat::Float, HighDateAt{8}},
    {"hiScore10", TextFormat::Float, HighScoreAt{9}},
    {"hiDate10", TextFormat::Float, HighDateAt{9}},
});

// The entry stored under `name`, or null.
const StoredValue* findStoredValue(std::string_view name);

}  // namespace mukur3
