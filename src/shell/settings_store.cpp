/*
 * Keeps every entry of kStoredValues as text in the user's native settings store. LoadSettings
 * reads each value into a fresh StoredState, collecting an error text for each one of the wrong
 * type or refused by its parser, then sorts the scores and copies the state out. SaveSettings
 * writes the whole state and saveHighScores only the high-score entries; both sync at once.
 * readDisplayValues fills the about box's owner and system names.
 */
#include "shell/settings_store.h"

#include <pwd.h>
#include <unistd.h>
#include <QSysInfo>
#include <QVariant>
#include <optional>

namespace mukur3 {

namespace {

// A value's text: a hand-edited "1,2,3" comes back as a list and is joined again. Any other kind of
// value is the wrong type.
std::optional<std::string> readText(QSettings& store, const QString& name, QStringList& errors) {
    const QVariant value = store.value(name);
    // A missing key yields nothing and no error, so the value's own reader decides what a missing
    // text means.
    if (!value.isValid()) return std::nullopt;
    if (value.typeId() == QMetaType::QString) return value.toString().toStdString();
    // A hand-edited "1,2,3" is read by QSettings as a list; joining it with commas gives back
    // "1,2,3".
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(',').toStdString();
    errors << QString::fromUtf8("'%1' のﾃﾞｰﾀ型が不正です").arg(name);
    return std::nullopt;
}

std::optional<std::string_view> view(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return std::string_view(*text);
}

QString keyOf(const StoredValue& value) {
    return QString::fromUtf8(value.name);
}

void write(QSettings& store, const StoredValue& value, const StoredState& state) {
    store.setValue(keyOf(value), QString::fromStdString(value.text(state)));
}

}  // namespace

DisplayValues readDisplayValues() {
    DisplayValues values;
    // With no password entry for the account, both display defaults stay in force.
    if (const passwd* user = getpwuid(getuid())) {
        // Only the first comma-separated field of the GECOS entry is kept; when it is empty, the
        // login name is used instead.
        const QString fullName = QString::fromLocal8Bit(user->pw_gecos).section(',', 0, 0);
        values.RegisteredOwner = fullName.isEmpty() ? QString::fromLocal8Bit(user->pw_name) : fullName;
    }
    values.ProductId = QSysInfo::prettyProductName();
    return values;
}

SettingsStore::SettingsStore() : store_(QSettings::NativeFormat, QSettings::UserScope, "Tavik", "Mukur3") {}

QStringList SettingsStore::LoadSettings(Settings& settings, HighScores& scores, WindowBounds& window) {
    QStringList errors;
    StoredState state;
    for (const StoredValue& value : kStoredValues) {
        const auto text = readText(store_, keyOf(value), errors);
        // read reports whether it took the text; a refusal adds an error message naming the
        // value's integer or float format.
        if (value.read(state, view(text))) continue;
        const char* message = value.format == TextFormat::Float ? "'%1' は浮動小数点ではありません"
                                                                : "'%1' は整数ではありません";
        errors << QString::fromUtf8(message).arg(QString::fromStdString(*text));
    }
    sortHighScores(state.scores);
    settings = state.settings;
    scores = state.scores;
    window = state.window;
    return errors;
}

void SettingsStore::SaveSettings(const Settings& settings, const HighScores& scores,
                                 const WindowBounds& window) {
    const StoredState state{settings, window, scores};
    for (const StoredValue& value : kStoredValues)
        write(store_, value, state);
    store_.sync();
}

void SettingsStore::saveHighScores(const HighScores& scores) {
    StoredState state;
    state.scores = scores;
    for (const StoredValue& value : kStoredValues) {
        // The rest of this state holds only defaults, so writing only the high-score entries keeps
        // them from overwriting the stored settings and window bounds.
        if (value.home() == StoredIn::HighScores) write(store_, value, state);
    }
    store_.sync();
}

QString SettingsStore::developerCode() {
    QStringList ignored;  // a value of the wrong type leaves the default in force
    const auto code = readText(store_, "DevCode", ignored);
    return code ? QString::fromStdString(*code) : QStringLiteral("HOTARUBI");
}

}  // namespace mukur3
