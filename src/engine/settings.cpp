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
        return static_cast<T>(std::trunc(std::clamp(value, lo, hi)));
    } else {
        return value;
    }
}

// A format is kept in the one kind of place made for it, so the conversions below never narrow.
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
    }
    return false;
}
static_assert(std::ranges::all_of(kStoredValues, formatFitsPlace));

}  // namespace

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
            const auto value = at(state, where);
            switch (format) {
                case TextFormat::Byte:
                case TextFormat::Integer:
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
    return text(StoredState{});
}

bool StoredValue::read(StoredState& state, std::optional<std::string_view> text) const {
    static const StoredState defaults;
    return std::visit(
        [&](auto where) {
            auto& value = at(state, where);
            using T = std::remove_reference_t<decltype(value)>;
            const T defaultValue = at(defaults, where);
            switch (format) {
                case TextFormat::Byte:
                    value = static_cast<T>(readInteger(text, static_cast<std::int32_t>(defaultValue)) & 0xFF);
                    return true;
                case TextFormat::Integer:
                    value = static_cast<T>(readInteger(text, static_cast<std::int32_t>(defaultValue)));
                    return true;
                case TextFormat::Boolean:
                    value = static_cast<T>(readBoolean(text, defaultValue != T{}));
                    return true;
                case TextFormat::Colour: {
                    const auto colour = text ? parseColour(*text) : static_cast<std::uint32_t>(defaultValue);
                    value = colour ? static_cast<T>(*colour) : defaultValue;
                    return colour.has_value();
                }
                case TextFormat::Float: {
                    const auto number = text ? parseFloat(*text) : static_cast<double>(defaultValue);
                    value = number ? fromFloat<T>(*number) : defaultValue;
                    return number.has_value();
                }
            }
            return true;
        },
        place);
}

const StoredValue* findStoredValue(std::string_view name) {
    const auto found = std::ranges::find(kStoredValues, name, &StoredValue::name);
    return found == kStoredValues.end() ? nullptr : &*found;
}

}  // namespace mukur3
