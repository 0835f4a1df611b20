#include "qtsupport/settings_store.h"

#include <pwd.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QVariant>
#include <algorithm>
#include <memory>

namespace mukur3 {

namespace {

std::unique_ptr<QSettings> openStore() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "Tavik", "Mukur3");
}

QString keyOf(const StoredValue& value) {
    return QString::fromUtf8(value.name);
}

// A value as QSettings gives it back: a hand-edited "1,2,3" comes back as a list and is joined
// again. Any other kind of value is of the wrong type.
struct StoredText {
    std::optional<QString> text;
    bool wrongType = false;
};

StoredText readText(const QSettings& store, const QString& key) {
    const QVariant value = store.value(key);
    // A value there that QSettings cannot load ("@Variant(" and garbage) is of no type at all.
    if (!value.isValid()) return {std::nullopt, store.contains(key)};
    if (value.typeId() == QMetaType::QString) return {value.toString()};
    if (value.typeId() == QMetaType::QStringList) return {value.toStringList().join(',')};
    return {std::nullopt, true};
}

// The statistics live in a group of their own, one value for each kind, level and draw mode.
QString keyOf(StatisticsKey key) {
    return QStringLiteral("Statistics/") + QString::fromStdString(key.name());
}

std::optional<StatisticsRecord> readRecord(const StoredText& stored) {
    if (!stored.text) return std::nullopt;
    return parseRecord(stored.text->toStdString());
}

// A damaged record reads as empty; the start lists it.
StatisticsRecord storedRecord(const QSettings& store, StatisticsKey key) {
    return readRecord(readText(store, keyOf(key))).value_or(StatisticsRecord{});
}

// Loads the value from the store; what it found.
Reading load(const QSettings& store, const StoredValue& value, StoredState& state, StoredText& stored) {
    stored = readText(store, keyOf(value));
    if (!stored.text) {
        value.load(state, std::nullopt);
        return stored.wrongType ? Reading::Unreadable : Reading::Missing;
    }
    return value.load(state, stored.text->toStdString());
}

// At most 32 characters of `text`, control and unprintable characters escaped, "…" where cut: a
// line of the error box stays short whatever the file holds.
QString excerpt(const QString& text) {
    constexpr qsizetype kMost = 32;
    QString shown;
    // Each character shows as one at least, so kMost + 1 of them are always enough.
    for (const char32_t c : QStringView(text).left(kMost + 1).toUcs4()) {
        QString piece;
        switch (c) {
            case U'\\':
                piece = QStringLiteral("\\\\");
                break;
            case U'\n':
                piece = QStringLiteral("\\n");
                break;
            case U'\r':
                piece = QStringLiteral("\\r");
                break;
            case U'\t':
                piece = QStringLiteral("\\t");
                break;
            default:
                if (QChar::isPrint(c)) {
                    piece = QString::fromUcs4(&c, 1);
                } else {
                    piece = c <= 0xFF
                                ? QStringLiteral("\\x%1").arg(static_cast<uint>(c), 2, 16, QChar(u'0'))
                                : QStringLiteral("\\u{%1}").arg(static_cast<uint>(c), 4, 16, QChar(u'0'));
                }
        }
        if (shown.size() + piece.size() > kMost) return shown + QChar(u'…');
        shown += piece;
    }
    return shown;
}

// One line of the error box: the store's own message for the value, its name and its default.
QString problemLine(const StoredValue& value, Reading reading, const StoredText& stored) {
    QString heading;
    if (stored.wrongType) {
        heading = QCoreApplication::translate("mukur3", "'%1' のﾃﾞｰﾀ型が不正です").arg(keyOf(value));
    } else if (reading == Reading::OutOfRange) {
        heading = QCoreApplication::translate("mukur3", "'%1' は %2～%3 の範囲外です")
                      .arg(excerpt(*stored.text), QString::fromStdString(floatText(value.range.low)),
                           QString::fromStdString(floatText(value.range.high)));
    } else if (value.format == TextFormat::Float) {
        heading = QCoreApplication::translate("mukur3", "'%1' は浮動小数点ではありません")
                      .arg(excerpt(*stored.text));
    } else {
        heading =
            QCoreApplication::translate("mukur3", "'%1' は整数ではありません").arg(excerpt(*stored.text));
    }
    return QCoreApplication::translate("mukur3", "%1: %2（既定値 %3）")
        .arg(keyOf(value), heading, QString::fromStdString(value.defaultText()));
}

// The line of the error box for a statistics record that is there but cannot be read.
QString recordProblemLine(StatisticsKey key, const StoredText& stored) {
    const QString name = keyOf(key);
    const QString heading = stored.wrongType
                                ? QCoreApplication::translate("mukur3", "'%1' のﾃﾞｰﾀ型が不正です").arg(name)
                                : QCoreApplication::translate("mukur3", "'%1' は統計の記録として読めません")
                                      .arg(excerpt(*stored.text));
    return QCoreApplication::translate("mukur3", "%1: %2（空の記録から数えます）").arg(name, heading);
}

// Why the file cannot be written now, or nothing when it can. QSettings writes a new file beside
// the old one and renames it over it: the folder must exist and take a file, with room for the
// values, and the old file must be writable (QSettings refuses a read-only one).
std::optional<QString> whyNotWritable(const QString& path) {
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("mukur3", "フォルダー %1 を作れません").arg(folder);
    if (file.exists()) {
        QFile old(path);
        if (!old.open(QIODevice::ReadWrite))
            return QCoreApplication::translate("mukur3", "ファイルに書き込めません（%1）")
                .arg(old.errorString());
    }
    QTemporaryFile probe(path + ".XXXXXX");
    if (!probe.open()) {
        return QCoreApplication::translate("mukur3", "フォルダー %1 に書き込めません（%2）")
            .arg(folder, probe.errorString());
    }
    const QByteArray room(std::max<qint64>(file.size(), 0) + 4096, ' ');
    if (probe.write(room) != room.size() || !probe.flush()) {
        return QCoreApplication::translate("mukur3", "書き込めません（%1）").arg(probe.errorString());
    }
    return std::nullopt;
}

// Writes what `store` holds to its file; why that failed, or nothing. A value that QSettings could
// not load is dropped rather than written back as "@Invalid()": the start listed it already.
// QSettings keeps the first error it met, so a format error from reading the file stays after a
// write that worked: only a file that cannot be written now makes that a failure.
std::optional<QString> commit(QSettings& store, const QString& path) {
    for (const QString& key : store.allKeys()) {
        if (!store.value(key).isValid()) store.remove(key);
    }
    store.sync();
    switch (store.status()) {
        case QSettings::NoError:
            return std::nullopt;
        case QSettings::FormatError:
            return whyNotWritable(path);
        case QSettings::AccessError:
            break;
    }
    return whyNotWritable(path).value_or(QCoreApplication::translate("mukur3", "書き込みに失敗しました"));
}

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

SettingsStore::SettingsStore() : fileName_(openStore()->fileName()) {}

QStringList SettingsStore::LoadSettings(Settings& settings, HighScores& scores, WindowBounds& window) {
    QStringList problems;
    const auto store = openStore();
    StoredState state;
    for (const StoredValue& value : kStoredValues) {
        StoredText stored;
        const Reading reading = load(*store, value, state, stored);
        if (reading == Reading::Unreadable || reading == Reading::OutOfRange)
            problems << problemLine(value, reading, stored);
    }
    for (std::size_t i = 0; i < kStatisticsRecords; ++i) {
        const StatisticsKey key = StatisticsKey::at(i);
        const StoredText stored = readText(*store, keyOf(key));
        if ((stored.text || stored.wrongType) && !readRecord(stored))
            problems << recordProblemLine(key, stored);
    }
    switch (store->status()) {
        case QSettings::NoError:
            break;
        case QSettings::AccessError: {
            QFile file(fileName_);
            file.open(QIODevice::ReadOnly);
            problems.prepend(QCoreApplication::translate(
                                 "mukur3", "設定ファイルを読めません（%1）。すべて既定値で始めます")
                                 .arg(file.errorString()));
            break;
        }
        case QSettings::FormatError:
            problems.prepend(QCoreApplication::translate(
                "mukur3", "設定ファイルに読めない行があります。読めた値だけを使います"));
            break;
    }
    sortHighScores(state.scores);
    settings = state.settings;
    scores = state.scores;
    window = state.window;
    return problems;
}

namespace {

constexpr std::size_t bit(StoredIn home) {
    return static_cast<std::size_t>(home);
}

}  // namespace

std::optional<QString> SettingsStore::save(const char* what, StoredState& state, Homes homes, Merge merge) {
    // What an earlier save could not write goes with this one.
    if (unsaved_[bit(StoredIn::Settings)] && !homes[bit(StoredIn::Settings)])
        state.settings = unsavedState_.settings;
    if (unsaved_[bit(StoredIn::Window)] && !homes[bit(StoredIn::Window)]) state.window = unsavedState_.window;
    if (unsaved_[bit(StoredIn::HighScores)] && !homes[bit(StoredIn::HighScores)]) {
        state.scores = unsavedState_.scores;
        merge = unsavedMerge_;
    }
    homes |= unsaved_;
    const auto failed = [&](const QString& why) {
        unsaved_ = homes;
        unsavedState_ = state;
        unsavedMerge_ = merge;
        return tell(what, why);
    };
    // Checked first: a write that QSettings fails stays pending in its cache, to be written stale by
    // a later one.
    if (const auto why = whyNotWritable(fileName_)) return failed(*why);
    const bool withScores = homes[bit(StoredIn::HighScores)];
    const bool withStatistics = unsavedResets_.any() || !unsavedResults_.empty();
    // Two games saving scores at once take turns: neither writes a table read before the other's
    // save. QSettings keeps its own lock only while it writes.
    QLockFile turn(fileName_ + ".scores.lock");
    // A game that hangs with it does not stop the save.
    if (withScores || withStatistics) turn.tryLock(5000);
    const auto store = openStore();  // read afresh, with what other games wrote
    if (withScores && merge == Merge::Yes) {
        StoredState stored;
        for (const StoredValue& value : kStoredValues) {
            StoredText ignored;
            if (value.home() == StoredIn::HighScores) load(*store, value, stored, ignored);
        }
        state.scores = mergeHighScores(stored.scores, state.scores);
    }
    for (const StoredValue& value : kStoredValues) {
        if (homes[bit(value.home())])
            store->setValue(keyOf(value), QString::fromStdString(value.text(state)));
    }
    // Each result is added to the record as stored now: another game's results stay in it.
    for (std::size_t i = 0; i < kStatisticsRecords; ++i) {
        if (unsavedResets_[i]) store->remove(keyOf(StatisticsKey::at(i)));
    }
    for (const GameResult& result : unsavedResults_) {
        StatisticsRecord record = storedRecord(*store, result.key);
        record.add(result);
        store->setValue(keyOf(result.key), QString::fromStdString(recordText(record)));
    }
    if (const auto why = commit(*store, fileName_)) return failed(*why);
    unsaved_.reset();
    unsavedResets_.reset();
    unsavedResults_.clear();
    return std::nullopt;
}

std::optional<QString> SettingsStore::tell(const char* what, const QString& why) {
    if (toldReasons_.contains(why)) return std::nullopt;
    toldReasons_.insert(why);
    return QCoreApplication::translate("mukur3",
                                       "%1を保存できませんでした。\n\nファイル: %2\n理由: %3\n\n"
                                       "値はこのまま覚えておき、次に保存するときにもう一度書き込みます。")
        .arg(QCoreApplication::translate("mukur3", what), fileName_, why);
}

std::optional<QString> SettingsStore::SaveSettings(const Settings& settings, HighScores& scores,
                                                   const WindowBounds& window) {
    StoredState state{settings, window, scores};
    const auto notice =
        save(QT_TRANSLATE_NOOP("mukur3", "設定とハイスコア"), state, Homes().set(), Merge::Yes);
    scores = state.scores;
    return notice;
}

std::optional<QString> SettingsStore::saveOptions(const Settings& settings) {
    StoredState state{settings, {}, {}};
    return save(QT_TRANSLATE_NOOP("mukur3", "設定"), state, Homes().set(bit(StoredIn::Settings)), Merge::No);
}

std::optional<QString> SettingsStore::saveHighScores(HighScores& scores) {
    StoredState state{{}, {}, scores};
    const auto notice = save(QT_TRANSLATE_NOOP("mukur3", "ハイスコア"), state,
                             Homes().set(bit(StoredIn::HighScores)), Merge::Yes);
    scores = state.scores;
    return notice;
}

std::optional<QString> SettingsStore::replaceHighScores(const HighScores& scores) {
    StoredState state{{}, {}, scores};
    return save(QT_TRANSLATE_NOOP("mukur3", "ハイスコア"), state, Homes().set(bit(StoredIn::HighScores)),
                Merge::No);
}

Statistics SettingsStore::loadStatistics() {
    const auto store = openStore();
    Statistics statistics;
    for (std::size_t i = 0; i < kStatisticsRecords; ++i) {
        if (!unsavedResets_[i]) statistics[i] = storedRecord(*store, StatisticsKey::at(i));
    }
    for (const GameResult& result : unsavedResults_)
        statistics[result.key.index()].add(result);
    return statistics;
}

std::optional<QString> SettingsStore::saveGameResult(const GameResult& result) {
    unsavedResults_.push_back(result);
    StoredState state;
    return save(QT_TRANSLATE_NOOP("mukur3", "統計"), state, Homes(), Merge::No);
}

std::optional<QString> SettingsStore::resetStatistics(std::optional<GameKind> kind) {
    const auto reset = [kind](StatisticsKey key) { return !kind || key.kind == *kind; };
    for (std::size_t i = 0; i < kStatisticsRecords; ++i) {
        if (reset(StatisticsKey::at(i))) unsavedResets_.set(i);
    }
    std::erase_if(unsavedResults_, [&](const GameResult& result) { return reset(result.key); });
    StoredState state;
    return save(QT_TRANSLATE_NOOP("mukur3", "統計"), state, Homes(), Merge::No);
}

namespace {

const QString kResumeGroup = QStringLiteral("Resume");

}  // namespace

std::optional<QString> SettingsStore::saveGame(const SavedGameText& game) {
    unsavedGame_ = game;
    if (const auto why = whyNotWritable(fileName_))
        return tell(QT_TRANSLATE_NOOP("mukur3", "続きのゲーム"), *why);
    const auto store = openStore();
    store->remove(kResumeGroup);  // no value of an older game stays behind
    store->beginGroup(kResumeGroup);
    for (const auto& [key, text] : game)
        store->setValue(QString::fromStdString(key), QString::fromStdString(text));
    store->endGroup();
    if (const auto why = commit(*store, fileName_))
        return tell(QT_TRANSLATE_NOOP("mukur3", "続きのゲーム"), *why);
    unsavedGame_.reset();
    return std::nullopt;
}

SavedGameText SettingsStore::loadSavedGame() {
    const auto store = openStore();
    store->beginGroup(kResumeGroup);
    SavedGameText game;
    for (const QString& key : store->childKeys()) {
        // A value of the wrong type reads as text the game cannot take.
        game[key.toStdString()] = readText(*store, key).text.value_or(QStringLiteral("?")).toStdString();
    }
    return game;
}

std::optional<QString> SettingsStore::removeSavedGame() {
    unsavedGame_ = SavedGameText{};
    const auto store = openStore();
    if (store->childGroups().contains(kResumeGroup)) {
        store->remove(kResumeGroup);
        if (const auto why = commit(*store, fileName_))
            return tell(QT_TRANSLATE_NOOP("mukur3", "続きのゲーム"), *why);
    }
    unsavedGame_.reset();
    return std::nullopt;
}

bool SettingsStore::hasUnsaved() const {
    return unsaved_.any() || unsavedResets_.any() || !unsavedResults_.empty() || unsavedGame_;
}

std::optional<QString> SettingsStore::retryUnsaved() {
    std::optional<QString> notice;
    if (const auto game = unsavedGame_) notice = game->empty() ? removeSavedGame() : saveGame(*game);
    if (unsaved_.any() || unsavedResets_.any() || !unsavedResults_.empty()) {
        StoredState state;  // the values come from what failed
        const auto settings = save(QT_TRANSLATE_NOOP("mukur3", "設定"), state, Homes(), unsavedMerge_);
        if (!notice) notice = settings;
    }
    return notice;
}

QString SettingsStore::developerCode() {
    // A value of the wrong type leaves the default in force.
    const auto code = readText(*openStore(), QStringLiteral("DevCode")).text;
    return code.value_or(QStringLiteral("HOTARUBI"));
}

}  // namespace mukur3
