/*
 * Reads and writes the values listed in kStoredValues. Each StoredValue names a place: a Settings
 * member, a window bound, or a high-score or date slot, which at() finds inside a StoredState.
 * load first resets the place to its default, parses the text by format through numberOf, checks
 * the range and stores the result through narrowed. text formats a place back. The static_asserts
 * tie each format to the place types and ranges it may use, so storing an in-range value never
 * changes it.
 */
#include "engine/settings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace mukur3 {

namespace {

// The value a place names in `state`, const or not as `state` is.
template <typename State, typename T>
auto& at(State& state, T Settings::*member) {
    return state.settings.*member;
}
template <typename State>
auto& at(State& state, int WindowBounds::*member) {
    return state.window.*member;
}
template <typename State>
auto& at(State& state, HighScoreAt entry) {
    return state.scores.hiScore[entry.index];
}
template <typename State>
auto& at(State& state, HighDateAt entry) {
    return state.scores.hiDate[entry.index];
}

// A float kept in an integer drops its fraction; beyond the integer's range it is cut to it.
template <typename T>
T fromFloat(double value) {
    if constexpr (std::is_integral_v<T>) {
        const double lo = std::numeric_limits<T>::min();
        const double hi = std::numeric_limits<T>::max();
        // Clamping before truncating keeps the conversion defined beyond the type's range: for
        // uint8_t, 300.7 becomes 255 and -2.5 becomes 0.
        return static_cast<T>(std::trunc(std::clamp(value, lo, hi)));
    } else {
        return value;
    }
}

// The number a text reads as by its format, before it is narrowed to its place.
std::optional<double> numberOf(TextFormat format, std::string_view text) {
    switch (format) {
        case TextFormat::Byte:
        case TextFormat::Integer:
        case TextFormat::Boolean:
            // Byte, Integer and Boolean all read as integers, widened to double.
            if (const auto value = parseInteger(text)) return *value;
            return std::nullopt;
        case TextFormat::Colour:
            if (const auto colour = parseColour(text)) return *colour;
            return std::nullopt;
        case TextFormat::Float:
            return parseFloat(text);
        case TextFormat::Decimal:
            // Decimal turns away text that starts with 0x or 0X before parseInteger sees it.
            if (text.starts_with("0x") || text.starts_with("0X")) return std::nullopt;
            if (const auto value = parseInteger(text)) return *value;
            return std::nullopt;
    }
    return std::nullopt;
}

// The number as its place keeps it: an 8-bit value its low byte, a boolean whether it is not 0.
template <typename T>
T narrowed(TextFormat format, double number) {
    switch (format) {
        case TextFormat::Byte:
            // Keeps the low byte, so 511 would become 255; the range check and the static_asserts
            // keep load's values within 0..255 before this point.
            return static_cast<T>(static_cast<std::int32_t>(number) & 0xFF);
        case TextFormat::Integer:
        case TextFormat::Decimal:
            return static_cast<T>(static_cast<std::int32_t>(number));
        case TextFormat::Boolean:
            // Any non-zero reading stores true.
            return static_cast<T>(number != 0);
        case TextFormat::Colour:
            return static_cast<T>(static_cast<std::uint32_t>(number));
        case TextFormat::Float:
            return fromFloat<T>(number);
    }
    return T{};
}

// A format is kept in the one kind of place made for it, so the conversions above never narrow.
constexpr bool formatFitsPlace(const StoredValue& v) {
    switch (v.format) {
        case TextFormat::Byte:
            return std::holds_alternative<std::uint8_t Settings::*>(v.place);
        case TextFormat::Integer:
            return std::holds_alternative<std::int32_t Settings::*>(v.place) ||
                   std::holds_alternative<int WindowBounds::*>(v.place);
        case TextFormat::Boolean:
            return std::holds_alternative<bool Settings::*>(v.place);
        case TextFormat::Colour:
            return std::holds_alternative<std::uint32_t Settings::*>(v.place);
        case TextFormat::Float:
            return std::holds_alternative<HighScoreAt>(v.place) ||
                   std::holds_alternative<HighDateAt>(v.place);
        case TextFormat::Decimal:
            return std::holds_alternative<std::uint8_t Settings::*>(v.place) ||
                   std::holds_alternative<std::int32_t Settings::*>(v.place);
    }
    return false;
}
// Checked at compile time over the whole table, so an entry whose place does not match its format
// fails to build.
static_assert(std::ranges::all_of(kStoredValues, formatFitsPlace));

// A value in range is kept whole: an 8-bit value needs no low byte, a score no cut.
constexpr bool rangeFitsPlace(const StoredValue& v) {
    const Range r = v.range;
    switch (v.format) {
        case TextFormat::Byte:
            return r.low >= 0 && r.high <= 255;
        case TextFormat::Integer:
        case TextFormat::Boolean:
            return r.low >= kAnyInteger.low && r.high <= kAnyInteger.high;
        case TextFormat::Colour:
            return r.low >= kAnyColour.low && r.high <= kAnyColour.high;
        case TextFormat::Float:
            // A date's range is not limited; any other Float place must keep its range within
            // kAnyInteger.
            return std::holds_alternative<HighDateAt>(v.place) ||
                   (r.low >= kAnyInteger.low && r.high <= kAnyInteger.high);
        case TextFormat::Decimal:
            // The limit for Decimal follows its place: 0..255 for an 8-bit member, kAnyInteger
            // otherwise.
            return std::holds_alternative<std::uint8_t Settings::*>(v.place)
                       ? r.low >= 0 && r.high <= 255
                       : r.low >= kAnyInteger.low && r.high <= kAnyInteger.high;
    }
    return false;
}
static_assert(std::ranges::all_of(kStoredValues, rangeFitsPlace));

}  // namespace

// Window bounds and high-score slots each have their own home; every other place is a Settings
// member.
StoredIn StoredValue::home() const {
    if (std::holds_alternative<int WindowBounds::*>(place)) return StoredIn::Window;
    if (std::holds_alternative<HighScoreAt>(place) || std::holds_alternative<HighDateAt>(place)) {
        return StoredIn::HighScores;
    }
    return StoredIn::Settings;
}

std::string StoredValue::text(const StoredState& state) const {
    return std::visit(
        [&](auto where) -> std::string {
            // Copied out, then formatted by the value's format rather than by the type of its
            // place.
            const auto value = at(state, where);
            switch (format) {
                case TextFormat::Byte:
                case TextFormat::Integer:
                case TextFormat::Decimal:
                    return std::to_string(static_cast<std::int32_t>(value));
                case TextFormat::Boolean:
                    return value != 0 ? "1" : "0";
                case TextFormat::Colour:
                    return colourText(static_cast<std::uint32_t>(value));
                case TextFormat::Float:
                    return floatText(static_cast<double>(value));
            }
            return {};
        },
        place);
}

std::string StoredValue::defaultText() const {
    // Formats a default-built state, which gives the text that load falls back to.
    return text(StoredState{});
}

Reading StoredValue::load(StoredState& state, std::optional<std::string_view> text) const {
    // Built once on the first call and shared by every later load.
    static const StoredState defaults;
    return std::visit(
        [&](auto where) {
            auto& value = at(state, where);
            using T = std::remove_reference_t<decltype(value)>;
            // The place is reset before any check, so a missing, unreadable or out-of-range text
            // leaves the default rather than an older value.
            value = at(defaults, where);
            if (!text) return Reading::Missing;
            const auto number = numberOf(format, *text);
            if (!number) return Reading::Unreadable;
            // An integer place keeps a float without its fraction: the range applies to that.
            if (!range.holds(std::is_integral_v<T> ? std::trunc(*number) : *number))
                return Reading::OutOfRange;
            // narrowed gets the number with its fraction; for integer places its cast drops the
            // fraction toward zero, just as trunc did in the check.
            value = narrowed<T>(format, *number);
            return Reading::Read;
        },
        place);
}

const StoredValue* findStoredValue(std::string_view name) {
    // Searches for an exact name; an unknown name gives nullptr.
    const auto found = std::ranges::find(kStoredValues, name, &StoredValue::name);
    return found == kStoredValues.end() ? nullptr : &*found;
}

}  // namespace mukur3
