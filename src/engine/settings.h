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

#include "engine/languages.h"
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
    std::uint8_t AnimeSpeed = 0;  // with the animation on: 0 normal, 1 fast, 2 instant
    bool bWave = true;
    bool bMidi = false;
    bool bToolPanel = true;
    bool bStatusBar = true;
    std::uint32_t BkColor = 0x008000;  // 0x00BBGGRR
    bool bWinnable = false;            // deal only what the solver proves can be cleared
    bool bAutoResume = false;          // a game left at the last exit goes on without a question
    bool bNoDiscardAsk = false;        // a new deal throws a game in progress away without a question
    bool bPractice = false;            // new games are practice games: undo and redo without limit
    bool bFrameMarks = false;          // red frames broken with white too: a cue that needs no colour
    bool bAutoFinish = false;          // a Game1 game that finishes by itself does so without a question
    // The window's own: how large the table is drawn, in percent of its size in table units (0 fits
    // it to the window), and the language of the texts (0 the system's, 1 Japanese, 2 English).
    std::int32_t TableScale = 0;
    std::uint8_t Language = 0;

    constexpr bool drawsThree() const { return MEKURI == 1; }
    constexpr bool pairsAddToThirteen() const { return SETCARD == 1; }
};

// The three games; the stored value GAME is the number (the kinds' table: engine/kinds/kind.h).
enum class GameKind : std::uint8_t { Game1 = 0, Game2 = 1, Game3 = 2 };
inline constexpr std::size_t kGameKinds = 3;

// Whether a table of one row a kind (with its `id`) holds each kind's row at its stored number.
template <typename Rows>
constexpr bool rowsAtStoredNumbers(const Rows& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (static_cast<std::size_t>(rows[i].id) != i) return false;
    }
    return true;
}

// The game kind that the rules follow: a number without a kind plays as Game1.
constexpr GameKind gameKind(const Settings& s) {
    return s.GAME < kGameKinds ? static_cast<GameKind>(s.GAME) : GameKind::Game1;
}

// How fast the animations run while they are on: fast waits a quarter of each pause, instant
// none and skips the in-between frames.
enum class AnimationSpeed : std::uint8_t { Normal = 0, Fast = 1, Instant = 2 };

// Values other than 1 and 2 run at the normal speed.
constexpr AnimationSpeed animationSpeed(const Settings& s) {
    return s.AnimeSpeed == 1   ? AnimationSpeed::Fast
           : s.AnimeSpeed == 2 ? AnimationSpeed::Instant
                               : AnimationSpeed::Normal;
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
    Decimal,  // an integer in decimal digits alone: the values this game added read no hexadecimal
};

enum class StoredIn { Settings, Window, HighScores };

// An entry of the high-score table, `index` 0 for place 1.
struct HighScoreAt {
    std::size_t index;
};
struct HighDateAt {
    std::size_t index;
};

// What loading a value's stored text found.
enum class Reading {
    Read,        // the value is the text's
    Missing,     // no text, as on a first run: the default
    Unreadable,  // not a number of the value's format: the default
    OutOfRange,  // a number outside the value's range: the default
};

// The numbers a stored value may take: an 8-bit value's before it keeps its low byte, a score's
// once its fraction is dropped.
struct Range {
    double low;
    double high;
    constexpr bool holds(double number) const { return low <= number && number <= high; }
};

// Every 32-bit integer: a boolean is true for any but 0.
inline constexpr Range kAnyInteger{-2147483648.0, 2147483647.0};
// Every 32-bit value: the high byte 0x80 marks a system colour, else the low 24 bits are the colour.
inline constexpr Range kAnyColour{0.0, 4294967295.0};
// Far beyond any screen, and small enough that a corner plus a size cannot overflow.
inline constexpr Range kWindowCorner{-100000.0, 100000.0};
inline constexpr Range kWindowSize{0.0, 100000.0};
// A deal number, the seed a deal is shuffled from (a clock's seconds wrap to it).
inline constexpr Range kDealNumbers{0.0, 4294967295.0};
// A score never falls below 0 (the score is kept within 0 and the 32-bit maximum).
inline constexpr Range kScore{0.0, 2147483647.0};
// The dates the high-score table can show: 1 January 0001 to 31 December 9999, 23:59:59.
inline constexpr Range kScoreDate{-693593.0, 2958465.0 + 86399.0 / 86400.0};

struct StoredValue {
    using Place = std::variant<std::uint8_t Settings::*, std::int32_t Settings::*, bool Settings::*,
                               std::uint32_t Settings::*, int WindowBounds::*, HighScoreAt, HighDateAt>;

    std::string_view name;
    TextFormat format;
    Place place;
    Range range;

    StoredIn home() const;
    std::string text(const StoredState& state) const;
    // The text of the value in a default-built StoredState.
    std::string defaultText() const;
    // Sets the value from its stored text as the store loads it: the default where the text is
    // missing, unreadable or outside the range.
    Reading load(StoredState& state, std::optional<std::string_view> text) const;
};

// In the order they are read, so that their problems are listed in this order.
inline constexpr auto kStoredValues = std::to_array<StoredValue>({
    {"GAME", TextFormat::Byte, &Settings::GAME, {0, kGameKinds - 1}},
    {"MEKURI", TextFormat::Byte, &Settings::MEKURI, {0, 1}},
    {"POPUP", TextFormat::Byte, &Settings::POPUP, {0, 2}},
    {"SETCARD", TextFormat::Byte, &Settings::SETCARD, {0, 1}},
    {"YAMA", TextFormat::Byte, &Settings::YAMA, {0, 5}},
    {"Level", TextFormat::Integer, &Settings::Level, {0, 6}},
    {"bNoBack", TextFormat::Boolean, &Settings::bNoBack, kAnyInteger},
    {"bAnime", TextFormat::Boolean, &Settings::bAnime, kAnyInteger},
    {"AnimeSpeed", TextFormat::Decimal, &Settings::AnimeSpeed, {0, 2}},
    {"bWave", TextFormat::Boolean, &Settings::bWave, kAnyInteger},
    {"bMidi", TextFormat::Boolean, &Settings::bMidi, kAnyInteger},
    {"bToolPanel", TextFormat::Boolean, &Settings::bToolPanel, kAnyInteger},
    {"bStatusBar", TextFormat::Boolean, &Settings::bStatusBar, kAnyInteger},
    {"BkColor", TextFormat::Colour, &Settings::BkColor, kAnyColour},
    {"bWinnable", TextFormat::Boolean, &Settings::bWinnable, kAnyInteger},
    {"bAutoResume", TextFormat::Boolean, &Settings::bAutoResume, kAnyInteger},
    {"bNoDiscardAsk", TextFormat::Boolean, &Settings::bNoDiscardAsk, kAnyInteger},
    {"bPractice", TextFormat::Boolean, &Settings::bPractice, kAnyInteger},
    {"bFrameMarks", TextFormat::Boolean, &Settings::bFrameMarks, kAnyInteger},
    {"bAutoFinish", TextFormat::Boolean, &Settings::bAutoFinish, kAnyInteger},
    {"TableScale", TextFormat::Decimal, &Settings::TableScale, {0, 300}},
    {"Language", TextFormat::Decimal, &Settings::Language, {0, static_cast<double>(kLanguages.size())}},
    {"X", TextFormat::Integer, &WindowBounds::x, kWindowCorner},
    {"Y", TextFormat::Integer, &WindowBounds::y, kWindowCorner},
    {"W", TextFormat::Integer, &WindowBounds::width, kWindowSize},
    {"H", TextFormat::Integer, &WindowBounds::height, kWindowSize},
    {"hiScore1", TextFormat::Float, HighScoreAt{0}, kScore},
    {"hiDate1", TextFormat::Float, HighDateAt{0}, kScoreDate},
    {"hiScore2", TextFormat::Float, HighScoreAt{1}, kScore},
    {"hiDate2", TextFormat::Float, HighDateAt{1}, kScoreDate},
    {"hiScore3", TextFormat::Float, HighScoreAt{2}, kScore},
    {"hiDate3", TextFormat::Float, HighDateAt{2}, kScoreDate},
    {"hiScore4", TextFormat::Float, HighScoreAt{3}, kScore},
    {"hiDate4", TextFormat::Float, HighDateAt{3}, kScoreDate},
    {"hiScore5", TextFormat::Float, HighScoreAt{4}, kScore},
    {"hiDate5", TextFormat::Float, HighDateAt{4}, kScoreDate},
    {"hiScore6", TextFormat::Float, HighScoreAt{5}, kScore},
    {"hiDate6", TextFormat::Float, HighDateAt{5}, kScoreDate},
    {"hiScore7", TextFormat::Float, HighScoreAt{6}, kScore},
    {"hiDate7", TextFormat::Float, HighDateAt{6}, kScoreDate},
    {"hiScore8", TextFormat::Float, HighScoreAt{7}, kScore},
    {"hiDate8", TextFormat::Float, HighDateAt{7}, kScoreDate},
    {"hiScore9", TextFormat::Float, HighScoreAt{8}, kScore},
    {"hiDate9", TextFormat::Float, HighDateAt{8}, kScoreDate},
    {"hiScore10", TextFormat::Float, HighScoreAt{9}, kScore},
    {"hiDate10", TextFormat::Float, HighDateAt{9}, kScoreDate},
});

// The entry stored under `name`, or null.
const StoredValue* findStoredValue(std::string_view name);

}  // namespace mukur3
