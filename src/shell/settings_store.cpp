#include "shell/settings_store.h"

#include <pwd.h>
#include <unistd.h>
#include <QSysInfo>
#include <QVariant>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace mukur3 {

namespace {

// A value's text: a hand-edited "1,2,3" comes back as a list and is joined again. Any other kind of
// value is the wrong type.
std::optional<std::string> readText(QSettings& store, const QString& name, QStringList& errors) {
    const QVariant value = store.value(name);
    if (!value.isValid()) return std::nullopt;
    if (value.typeId() == QMetaType::QString) return value.toString().toStdString();
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(',').toStdString();
    errors << QString::fromUtf8("'%1' のﾃﾞｰﾀ型が不正です").arg(name);
    return std::nullopt;
}

std::optional<std::string_view> view(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return std::string_view(*text);
}

double readFloat(QSettings& store, const QString& name, QStringList& errors) {
    const std::string text = readText(store, name, errors).value_or("0");
    if (const auto value = parseFloat(text)) return *value;
    errors << QString::fromUtf8("'%1' は浮動小数点ではありません").arg(QString::fromStdString(text));
    return 0.0;
}

QString text(std::int32_t value) {
    return QString::number(value);
}
QString text(bool value) {
    return value ? "1" : "0";
}

// The stored settings by name; the 8-bit ones keep the low byte of the integer read.
template <typename T>
struct Field {
    const char* name;
    T Settings::*member;
};
constexpr Field<std::uint8_t> kByteFields[] = {{"GAME", &Settings::GAME},
                                               {"MEKURI", &Settings::MEKURI},
                                               {"POPUP", &Settings::POPUP},
                                               {"SETCARD", &Settings::SETCARD},
                                               {"YAMA", &Settings::YAMA}};
constexpr Field<bool> kBoolFields[] = {
    {"bNoBack", &Settings::bNoBack},       {"bAnime", &Settings::bAnime},
    {"bWave", &Settings::bWave},           {"bMidi", &Settings::bMidi},
    {"bToolPanel", &Settings::bToolPanel}, {"bStatusBar", &Settings::bStatusBar}};

}  // namespace

DisplayValues readDisplayValues() {
    DisplayValues values;
    if (const passwd* user = getpwuid(getuid())) {
        const QString fullName = QString::fromLocal8Bit(user->pw_gecos).section(',', 0, 0);
        values.RegisteredOwner = fullName.isEmpty() ? QString::fromLocal8Bit(user->pw_name) : fullName;
    }
    values.ProductId = QSysInfo::prettyProductName();
    return values;
}

SettingsStore::SettingsStore() : store_(QSettings::NativeFormat, QSettings::UserScope, "Tavik", "Mukur3") {}

QStringList SettingsStore::LoadSettings(Settings& s, HighScores& scores, WindowBounds& window) {
    QStringList errors;
    auto integer = [&](const char* name, std::int32_t defaultValue) {
        return readInteger(view(readText(store_, name, errors)), defaultValue);
    };
    auto byte = [&](const char* name, std::uint8_t defaultValue) {
        return static_cast<std::uint8_t>(integer(name, defaultValue) & 0xFF);
    };
    auto boolean = [&](const char* name, bool defaultValue) {
        return readBoolean(view(readText(store_, name, errors)), defaultValue);
    };
    const Settings defaults;
    for (const auto& f : kByteFields)
        s.*f.member = byte(f.name, defaults.*f.member);
    s.Level = integer("Level", defaults.Level);
    for (const auto& f : kBoolFields)
        s.*f.member = boolean(f.name, defaults.*f.member);
    const std::string colour = readText(store_, "BkColor", errors).value_or(colourText(defaults.BkColor));
    if (const auto value = parseColour(colour)) {
        s.BkColor = *value;
    } else {
        errors << QString::fromUtf8("'%1' は整数ではありません").arg(QString::fromStdString(colour));
        s.BkColor = defaults.BkColor;
    }
    window = {integer("X", 0), integer("Y", 0), integer("W", 0), integer("H", 0)};
    for (std::size_t n = 0; n < 10; ++n) {
        const QString place = QString::number(n + 1);
        const double score = readFloat(store_, "hiScore" + place, errors);
        scores.hiScore[n] =
            static_cast<std::int32_t>(std::trunc(std::clamp(score, double{INT32_MIN}, double{INT32_MAX})));
        scores.hiDate[n] = readFloat(store_, "hiDate" + place, errors);
    }
    sortHighScores(scores);
    return errors;
}

void SettingsStore::SaveSettings(const Settings& s, const HighScores& scores, const WindowBounds& window) {
    for (const auto& f : kByteFields)
        store_.setValue(f.name, text(s.*f.member));
    store_.setValue("Level", text(s.Level));
    for (const auto& f : kBoolFields)
        store_.setValue(f.name, text(s.*f.member));
    store_.setValue("BkColor", QString::fromStdString(colourText(s.BkColor)));
    store_.setValue("X", text(window.x));
    store_.setValue("Y", text(window.y));
    store_.setValue("W", text(window.width));
    store_.setValue("H", text(window.height));
    saveHighScores(scores);
}

void SettingsStore::saveHighScores(const HighScores& scores) {
    for (std::size_t n = 0; n < 10; ++n) {
        const QString place = QString::number(n + 1);
        store_.setValue("hiScore" + place, QString::fromStdString(floatText(scores.hiScore[n])));
        store_.setValue("hiDate" + place, QString::fromStdString(floatText(scores.hiDate[n])));
    }
    store_.sync();
}

QString SettingsStore::developerCode() {
    QStringList ignored;  // a value of the wrong type leaves the default in force
    const auto code = readText(store_, "DevCode", ignored);
    return code ? QString::fromStdString(*code) : QStringLiteral("HOTARUBI");
}

}  // namespace mukur3
