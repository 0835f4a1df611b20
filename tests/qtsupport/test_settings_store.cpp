#include <gtest/gtest.h>

#include <unistd.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/statistics.h"
#include "qtsupport/locale_text.h"
#include "qtsupport/settings_store.h"

namespace mukur3 {
namespace {

QSettings openStore() {
    return {QSettings::NativeFormat, QSettings::UserScope, "Tavik", "Mukur3"};
}

// Every test gets a store of its own in a fresh folder.
class SettingsStoreTest : public ::testing::Test {
  protected:
    QTemporaryDir folder;
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        useFolder(folder.path());
    }
    // QSettings keeps what it read of a file: a case that writes the file anew takes a new one.
    static void useFolder(const QString& path) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
    }
    static void rewrite(const QString& name, const QVariant& value) { openStore().setValue(name, value); }
    static void writeFile(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QString key(const StoredValue& value) { return QString::fromUtf8(value.name); }
    static StoredState load(QStringList* problems = nullptr) {
        StoredState state;
        const QStringList found = SettingsStore().LoadSettings(state.settings, state.scores, state.window);
        if (problems) *problems = found;
        return state;
    }
};

TEST_F(SettingsStoreTest, NothingStoredGivesTheDefaults) {
    Settings s;
    s.GAME = 2;
    s.bAnime = false;
    HighScores scores;
    scores.hiScore[0] = 5;
    WindowBounds window{1, 2, 3, 4};
    SettingsStore store;
    EXPECT_TRUE(store.LoadSettings(s, scores, window).isEmpty());
    const Settings defaults;
    EXPECT_EQ(s.GAME, defaults.GAME);
    EXPECT_EQ(s.POPUP, 2);
    EXPECT_EQ(s.SETCARD, 1);
    EXPECT_TRUE(s.bAnime);
    EXPECT_EQ(s.BkColor, 0x008000u);
    EXPECT_EQ(window, (WindowBounds{0, 0, 0, 0}));
    EXPECT_EQ(scores.hiScore[0], 0);
}

TEST_F(SettingsStoreTest, SavingWritesEveryStoredValueThatReadsBackTheSame) {
    Settings s;
    s.GAME = 1;
    s.MEKURI = 1;
    s.POPUP = 0;
    s.SETCARD = 0;
    s.YAMA = 5;
    s.Level = 6;
    s.bNoBack = true;
    s.bWave = false;
    s.bMidi = true;
    s.BkColor = 0x00123456;
    HighScores scores;
    for (std::size_t i = 0; i < 10; ++i) {
        scores.hiScore[i] = static_cast<std::int32_t>(1000 - 10 * i);
        scores.hiDate[i] = 46000.25 + static_cast<double>(i);
    }
    const WindowBounds window{-4, -4, 908, 748};
    {
        SettingsStore store;
        HighScores saved = scores;
        EXPECT_FALSE(store.SaveSettings(s, saved, window));
        EXPECT_EQ(saved.hiScore, scores.hiScore);  // nothing stored to merge with
    }
    QSettings check = openStore();
    EXPECT_EQ(static_cast<std::size_t>(check.allKeys().size()), kStoredValues.size());
    EXPECT_EQ(check.value("BkColor").toString(), "0x00123456");
    EXPECT_EQ(check.value("bAnime").toString(), "1");
    EXPECT_EQ(check.value("hiScore1").toString(), "1000");
    EXPECT_EQ(check.value("hiDate1").toString(), "46000.25");

    Settings again;
    HighScores scoresAgain;
    WindowBounds windowAgain;
    SettingsStore store;
    EXPECT_TRUE(store.LoadSettings(again, scoresAgain, windowAgain).isEmpty());
    EXPECT_EQ(again.GAME, 1);
    EXPECT_EQ(again.MEKURI, 1);
    EXPECT_EQ(again.POPUP, 0);
    EXPECT_EQ(again.SETCARD, 0);
    EXPECT_EQ(again.YAMA, 5);
    EXPECT_EQ(again.Level, 6);
    EXPECT_TRUE(again.bNoBack);
    EXPECT_FALSE(again.bWave);
    EXPECT_TRUE(again.bMidi);
    EXPECT_EQ(again.BkColor, 0x00123456u);
    EXPECT_EQ(windowAgain, window);
    EXPECT_EQ(scoresAgain.hiScore, scores.hiScore);
    EXPECT_EQ(scoresAgain.hiDate, scores.hiDate);
}

// Every name reads into a place of its own, and is written back from it: one value at a time holds
// a text other than its default, and no other value changes. A score is stored with its date, and
// the two sort to place 1 together.
TEST_F(SettingsStoreTest, EveryStoredValueHasAPlaceOfItsOwn) {
    int caseNumber = 0;
    for (const StoredValue& value : kStoredValues) {
        std::map<std::string, std::string> stored, expected;
        switch (value.format) {
            case TextFormat::Byte:
            case TextFormat::Integer:
            case TextFormat::Boolean:
            case TextFormat::Decimal:
                stored[std::string(value.name)] = value.defaultText() == "1" ? "0" : "1";
                break;
            case TextFormat::Colour:
                stored[std::string(value.name)] = "0x00123456";
                break;
            case TextFormat::Float: {
                const std::string place(value.name.substr(value.name.find_first_of("0123456789")));
                stored["hiScore" + place] = "1000.5";
                stored["hiDate" + place] = "46000.5";
                break;
            }
        }
        expected = stored;
        if (value.format == TextFormat::Float) expected = {{"hiScore1", "1000"}, {"hiDate1", "46000.5"}};
        useFolder(folder.path() + QStringLiteral("/%1").arg(++caseNumber));
        for (const auto& [name, text] : stored)
            rewrite(QString::fromStdString(name), QString::fromStdString(text));
        QStringList problems;
        const StoredState state = load(&problems);
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
        useFolder(folder.path() + QStringLiteral("/%1").arg(++caseNumber));
        HighScores scores = state.scores;
        EXPECT_FALSE(SettingsStore().SaveSettings(state.settings, scores, state.window));
        const QSettings check = openStore();
        EXPECT_EQ(static_cast<std::size_t>(check.allKeys().size()), kStoredValues.size());
        for (const StoredValue& other : kStoredValues) {
            const auto found = expected.find(std::string(other.name));
            const std::string text = found == expected.end() ? other.defaultText() : found->second;
            EXPECT_EQ(other.text(state), text) << value.name << " stored, " << other.name;
            EXPECT_EQ(check.value(key(other)).toString().toStdString(), text)
                << value.name << " stored, " << other.name;
        }
    }
    useFolder(folder.path());
}

TEST_F(SettingsStoreTest, HandEditedValues) {
    rewrite("GAME", "0x1");
    rewrite("bAnime", "0");
    rewrite("hiScore3", "1234.9");
    rewrite("hiScore4", "-0.5");
    Settings s;
    HighScores scores;
    WindowBounds window;
    SettingsStore store;
    EXPECT_TRUE(store.LoadSettings(s, scores, window).isEmpty());
    EXPECT_EQ(s.GAME, 1);
    EXPECT_FALSE(s.bAnime);
    EXPECT_EQ(scores.hiScore[0], 1234);  // sorted to the top
    EXPECT_EQ(scores.hiScore[1], 0);
}

// One line for each value that could not be used: the name, the store's own message around a
// short excerpt of the text, and the default taken; in the order of the table.
TEST_F(SettingsStoreTest, UnusableValuesAreListedAndTakeTheirDefaults) {
    rewrite("BkColor", "greenish");
    rewrite("hiScore2", "lots");
    rewrite("hiDate5", "yesterday");
    rewrite("Level", QRect(1, 2, 3, 4));  // not text at all
    rewrite("YAMA", "abc");
    rewrite("POPUP", "257");              // out of range before its low byte is taken
    rewrite("X", QStringList{"1", "2"});  // "1,2" in the file reads back as a list
    rewrite("W", "2147483647");
    rewrite("hiScore1", "77");
    QStringList problems;
    const StoredState state = load(&problems);
    EXPECT_EQ(problems, (QStringList{
                            QString::fromUtf8("POPUP: '257' は 0～2 の範囲外です（既定値 2）"),
                            QString::fromUtf8("YAMA: 'abc' は整数ではありません（既定値 0）"),
                            QString::fromUtf8("Level: 'Level' のﾃﾞｰﾀ型が不正です（既定値 0）"),
                            QString::fromUtf8("BkColor: 'greenish' は整数ではありません（既定値 clGreen）"),
                            QString::fromUtf8("X: '1,2' は整数ではありません（既定値 0）"),
                            QString::fromUtf8("W: '2147483647' は 0～100000 の範囲外です（既定値 0）"),
                            QString::fromUtf8("hiScore2: 'lots' は浮動小数点ではありません（既定値 0）"),
                            QString::fromUtf8("hiDate5: 'yesterday' は浮動小数点ではありません（既定値 0）"),
                        }));
    EXPECT_EQ(state.settings.BkColor, 0x008000u);
    EXPECT_EQ(state.settings.POPUP, 2);
    EXPECT_EQ(state.settings.Level, 0);
    EXPECT_EQ(state.window.width, 0);
    EXPECT_EQ(state.scores.hiScore[0], 77);  // the readable values still load
}

// Every stored value, in turn, holding each kind of bad text: the store loads, every value ends in
// its range, and the value's problem is one short printable line naming it and its default.
TEST_F(SettingsStoreTest, EveryValueWithEveryKindOfBadText) {
    const QByteArray megabyte(1 << 20, '1');
    struct Case {
        const char* what;
        std::function<void(const QString& path, const QString& key)> write;
        // Whether a value of this format is refused; the extremes depend on the range.
        std::function<bool(const StoredValue&)> refused;
    };
    const auto always = [](const StoredValue&) { return true; };
    const auto rawLine = [](const QByteArray& text) {
        return [text](const QString& path, const QString& key) {
            writeFile(path, "[General]\n" + key.toUtf8() + "=" + text + "\n");
        };
    };
    const Case cases[] = {
        {"missing", [](const QString&, const QString&) {}, [](const StoredValue&) { return false; }},
        {"empty", rawLine(""), always},
        {"garbage", rawLine("#?!garbage"), always},
        {"max int", rawLine("2147483647"),
         [](const StoredValue& v) {
             return !(v.format == TextFormat::Boolean || v.format == TextFormat::Colour ||
                      std::holds_alternative<HighScoreAt>(v.place));
         }},
        {"min int", rawLine("-2147483648"),
         [](const StoredValue& v) {
             return !(v.format == TextFormat::Boolean || v.format == TextFormat::Colour);
         }},
        {"byte array", [](const QString&, const QString& key) { rewrite(key, QByteArray("12")); }, always},
        {"list",
         [](const QString&, const QString& key) {
             rewrite(key, QVariantList{1, 2});
         },
         always},
        {"1 MB of digits", rawLine(megabyte), always},
        {"control characters",
         [](const QString&, const QString& key) { rewrite(key, QString("1\n2\t\x1b[31m\x7f")); }, always},
        {"binary bytes", rawLine(QByteArray("\x01\x02\xff\xfe\x80 \x1b", 7)), always},
    };
    int caseNumber = 0;
    for (const Case& c : cases) {
        for (const StoredValue& value : kStoredValues) {
            const QString caseFolder = folder.path() + QStringLiteral("/%1").arg(++caseNumber);
            useFolder(caseFolder);
            const QString path = caseFolder + "/Tavik/Mukur3.conf";
            c.write(path, key(value));
            const std::string where = std::string(value.name) + ", " + c.what;
            QStringList problems;
            const StoredState state = load(&problems);
            for (const StoredValue& other : kStoredValues) {
                StoredState probe;
                EXPECT_EQ(other.load(probe, other.text(state)), Reading::Read) << where << ": " << other.name;
            }
            if (!c.refused(value)) {
                EXPECT_TRUE(problems.isEmpty()) << where << ": " << problems.join('\n').toStdString();
                continue;
            }
            ASSERT_EQ(problems.size(), 1) << where << ": " << problems.join('\n').toStdString();
            const QString& line = problems[0];
            EXPECT_EQ(value.text(state), value.defaultText()) << where;
            EXPECT_TRUE(line.startsWith(key(value) + ": ")) << where;
            const QString defaultTaken =
                QString::fromUtf8("（既定値 %1）").arg(QString::fromStdString(value.defaultText()));
            EXPECT_TRUE(line.endsWith(defaultTaken)) << where << ": " << line.toStdString();
            EXPECT_LE(line.size(), 120) << where << ": " << line.toStdString();
            EXPECT_TRUE(std::ranges::all_of(line, [](QChar ch) { return ch.isPrint(); }))
                << where << ": " << line.toStdString();
        }
    }
    useFolder(folder.path());
}

TEST_F(SettingsStoreTest, ExcerptsAreShortAndEscaped) {
    const std::pair<QString, const char*> cases[] = {
        {QString("a\nb\tc\\d\x1b"
                 "e\x7f"),
         "a\\nb\\tc\\\\d\\x1be\\x7f"},
        {QString(40, 'x'), "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…"},
        {QString(32, 'x'), "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
        {QString(31, 'x') + "\n", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…"},  // the escape would not fit
        {QString::fromUtf8("緑\u200b"), "緑\\u{200b}"},
    };
    for (const auto& [text, shown] : cases) {
        rewrite("BkColor", text);
        QStringList problems;
        load(&problems);
        ASSERT_EQ(problems.size(), 1);
        EXPECT_EQ(problems[0], QString::fromUtf8("BkColor: '%1' は整数ではありません（既定値 clGreen）")
                                   .arg(QString::fromUtf8(shown)));
    }
}

// The file as a whole: an empty one is a first run; a file with lines QSettings cannot parse, or
// one that cannot be read at all, is named first in the list.
TEST_F(SettingsStoreTest, WholeFiles) {
    const QString path = SettingsStore().fileName();
    writeFile(path, "");
    QStringList problems;
    load(&problems);
    EXPECT_TRUE(problems.isEmpty());

    useFolder(folder.path() + "/garbage");
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage += static_cast<char>((i * 7919 + 13) % 251);
    writeFile(SettingsStore().fileName(), "GAME=2\nnot a setting\n" + garbage);
    StoredState state = load(&problems);
    ASSERT_FALSE(problems.isEmpty());
    EXPECT_EQ(problems[0], QString::fromUtf8("設定ファイルに読めない行があります。読めた値だけを使います"));
    EXPECT_EQ(state.settings.GAME, 2);

    useFolder(folder.path() + "/unreadable");
    ASSERT_TRUE(QDir().mkpath(SettingsStore().fileName()));  // a folder where the file should be
    state = load(&problems);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].startsWith(QString::fromUtf8("設定ファイルを読めません（")))
        << problems[0].toStdString();
    EXPECT_EQ(state.settings.POPUP, 2);
}

// What QSettings itself cannot load, and the hexadecimal that only the old values read: listed at
// start like any other bad value. A file with lines QSettings cannot parse is listed once at start,
// and every later save that writes it says it saved.
TEST_F(SettingsStoreTest, DamageQSettingsMeetsIsListedOnceAndSavingStillWorks) {
    const QString path = SettingsStore().fileName();
    writeFile(path,
              "[General]\nGAME=0x1\nLanguage=0x1\nTableScale=0x64\nAnimeSpeed=0X2\n"
              "POPUP=@Variant(\\x01garbage)\nhiScore1=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\0)\n"
              "[Resume]\nKind=@Variant(\\x01)\n");
    QStringList problems;
    StoredState state = load(&problems);
    EXPECT_EQ(problems, (QStringList{
                            QString::fromUtf8("POPUP: 'POPUP' のﾃﾞｰﾀ型が不正です（既定値 2）"),
                            QString::fromUtf8("AnimeSpeed: '0X2' は整数ではありません（既定値 0）"),
                            QString::fromUtf8("TableScale: '0x64' は整数ではありません（既定値 0）"),
                            QString::fromUtf8("Language: '0x1' は整数ではありません（既定値 0）"),
                            QString::fromUtf8("hiScore1: 'hiScore1' のﾃﾞｰﾀ型が不正です（既定値 0）"),
                        }));
    EXPECT_EQ(state.settings.GAME, 1);  // the old values still read hexadecimal
    // A save drops what could not be loaded instead of writing "@Invalid()" in its place.
    EXPECT_FALSE(SettingsStore().saveOptions(state.settings));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    EXPECT_FALSE(text.contains("@Invalid")) << text.toStdString();
    EXPECT_FALSE(text.contains("hiScore1")) << text.toStdString();

    // Bytes QSettings cannot parse: told at start, never as a failed save.
    useFolder(folder.path() + "/garbage");
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage += static_cast<char>((i * 7919 + 13) % 251);
    writeFile(SettingsStore().fileName(), "[General]\nYAMA=2\n" + garbage);
    state = load(&problems);
    EXPECT_EQ(problems,
              QStringList{QString::fromUtf8("設定ファイルに読めない行があります。読めた値だけを使います")});
    SettingsStore store;
    state.settings.YAMA = 4;
    EXPECT_EQ(store.saveOptions(state.settings), std::nullopt);
    EXPECT_EQ(openStore().value("YAMA").toString(), "4");
    EXPECT_EQ(store.saveGame({{"Kind", "0"}}), std::nullopt);
    EXPECT_EQ(store.removeSavedGame(), std::nullopt);
    EXPECT_EQ(store.saveGameResult({StatisticsKey::at(0), false, 0, 1}), std::nullopt);
    useFolder(folder.path());
}

// The options and the toggles are written at once, without the high scores or the window.
TEST_F(SettingsStoreTest, SavingTheOptionsWritesTheSettingsAlone) {
    Settings s;
    s.YAMA = 4;
    s.bToolPanel = false;
    EXPECT_FALSE(SettingsStore().saveOptions(s));
    const QSettings check = openStore();
    EXPECT_EQ(check.value("YAMA").toString(), "4");
    EXPECT_EQ(check.value("bToolPanel").toString(), "0");
    EXPECT_FALSE(check.contains("X"));
    EXPECT_FALSE(check.contains("hiScore1"));
}

// A game's save keeps what another game stored meanwhile, and takes it into its own table; the
// high-score dialog's Clear alone drops the stored table.
TEST_F(SettingsStoreTest, HighScoresMergeWithTheStoredTable) {
    SettingsStore store;
    HighScores mine;
    insertHighScore(mine, 500, 46000.5);
    EXPECT_FALSE(store.saveHighScores(mine));
    // Another game, with the table it loaded before this one saved, enters 700 and 300.
    {
        SettingsStore other;
        HighScores theirs;
        insertHighScore(theirs, 700, 46001.25);
        insertHighScore(theirs, 300, 46001.5);
        EXPECT_FALSE(other.saveHighScores(theirs));
        EXPECT_EQ(theirs.hiScore, (std::array<std::int32_t, 10>{700, 500, 300}));
    }
    insertHighScore(mine, 600, 46002.75);
    EXPECT_FALSE(store.saveHighScores(mine));
    EXPECT_EQ(mine.hiScore, (std::array<std::int32_t, 10>{700, 600, 500, 300}));
    EXPECT_EQ(mine.hiDate, (std::array<double, 10>{46001.25, 46002.75, 46000.5, 46001.5}));
    EXPECT_EQ(load().scores.hiScore, mine.hiScore);
    EXPECT_FALSE(store.SaveSettings({}, mine, {}));  // the save at exit merges too
    EXPECT_EQ(load().scores.hiScore, mine.hiScore);

    EXPECT_FALSE(store.replaceHighScores(HighScores{}));
    EXPECT_EQ(load().scores.hiScore, (std::array<std::int32_t, 10>{}));
}

// Run by TwoGamesSavingAtOnceLoseNoScore, in two processes at once.
TEST(SettingsStoreChild, DISABLED_SavesScoresOfItsOwn) {
    const int first = qEnvironmentVariableIntValue("MUKUR3_FIRST_SCORE");
    SettingsStore store;
    StoredState state;
    store.LoadSettings(state.settings, state.scores, state.window);
    // Both games start saving at the same moment.
    const qint64 start = qEnvironmentVariable("MUKUR3_START_AT").toLongLong();
    while (QDateTime::currentMSecsSinceEpoch() < start)
        usleep(1000);
    for (int i = 0; i < 20; ++i) {
        const int score = first + 2 * i;
        insertHighScore(state.scores, score, score);
        ASSERT_FALSE(store.saveHighScores(state.scores));
        usleep(2000);
    }
}

TEST_F(SettingsStoreTest, TwoGamesSavingAtOnceLoseNoScore) {
    QProcess games[2];
    const qint64 start = QDateTime::currentMSecsSinceEpoch() + 2000;
    for (int n = 0; n < 2; ++n) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", folder.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("MUKUR3_FIRST_SCORE", QString::number(1000 + n));
        environment.insert("MUKUR3_START_AT", QString::number(start));
        games[n].setProcessEnvironment(environment);
        games[n].start(QCoreApplication::applicationFilePath(),
                       {"--gtest_filter=SettingsStoreChild.*", "--gtest_also_run_disabled_tests"});
    }
    for (QProcess& game : games) {
        ASSERT_TRUE(game.waitForFinished(30000));
        EXPECT_EQ(game.exitCode(), 0) << game.readAllStandardOutput().toStdString();
    }
    // 1000, 1002 ... 1038 and 1001, 1003 ... 1039: the top ten of both.
    const StoredState state = load();
    EXPECT_EQ(state.scores.hiScore,
              (std::array<std::int32_t, 10>{1039, 1038, 1037, 1036, 1035, 1034, 1033, 1032, 1031, 1030}));
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(state.scores.hiDate[i], state.scores.hiScore[i]);
}

GameResult result(GameKind kind, int level, bool drawsThree, bool cleared, std::int32_t score = 0,
                  std::uint32_t seconds = 0) {
    return {{kind, level, drawsThree}, cleared, score, seconds};
}

// Each result is written at once, to its record alone; another game's results saved meanwhile stay
// in the record and show in this game's statistics.
TEST_F(SettingsStoreTest, GameResultsAddToTheStoredRecords) {
    SettingsStore mine;
    EXPECT_FALSE(mine.saveGameResult(result(GameKind::Game2, 3, true, true, 900, 200)));
    EXPECT_EQ(openStore().value("Statistics/Game2-D-3").toString(), "1 1 1 1 900 200 W");
    {
        SettingsStore other;  // a second game, running with an empty record in memory
        EXPECT_FALSE(other.saveGameResult(result(GameKind::Game2, 3, true, false)));
        EXPECT_FALSE(other.saveGameResult(result(GameKind::Game1, 0, false, true, 50, 600)));
    }
    EXPECT_FALSE(mine.saveGameResult(result(GameKind::Game2, 3, true, true, 700, 150)));
    const Statistics statistics = mine.loadStatistics();
    EXPECT_EQ(recordText(statistics[StatisticsKey{GameKind::Game2, 3, true}.index()]), "3 2 1 1 900 150 WLW");
    EXPECT_EQ(recordText(statistics[StatisticsKey{GameKind::Game1, 0, false}.index()]), "1 1 1 1 50 600 W");
    EXPECT_EQ(std::ranges::count_if(statistics, [](const auto& r) { return !r.empty(); }), 2);
    EXPECT_EQ(openStore().allKeys().size(), 2);  // nothing but the two records
    // The save at exit leaves them be.
    HighScores scores;
    EXPECT_FALSE(mine.SaveSettings({}, scores, {}));
    EXPECT_EQ(SettingsStore().loadStatistics(), statistics);
}

// A record that cannot be read starts empty, without a word: the rest of the file is used, and the
// next result is counted from nothing.
TEST_F(SettingsStoreTest, DamagedRecordsAreListedAndStartEmpty) {
    rewrite("Statistics/Game1-A-1", "1 1 1 1 50 600 W");
    rewrite("Statistics/Game1-B-1", "3 4 1 1 50 600 W");
    rewrite("Statistics/Game3-G-3", QRect(1, 2, 3, 4));
    rewrite("Statistics/Game2-A-1", QString(1 << 20, '7'));
    rewrite("Statistics/Game9-A-1", "1 1 1 1 50 600 W");  // no such record
    // Listed at start after the values, in the records' order; a name that is no record is no
    // record of this game, and stays unread.
    QStringList problems;
    load(&problems);
    EXPECT_EQ(problems, (QStringList{
                            QString::fromUtf8("Statistics/Game1-B-1: '3 4 1 1 50 600 W' "
                                              "は統計の記録として読めません（空の記録から数えます）"),
                            QString::fromUtf8("Statistics/Game2-A-1: '77777777777777777777777777777777…' "
                                              "は統計の記録として読めません（空の記録から数えます）"),
                            QString::fromUtf8("Statistics/Game3-G-3: 'Statistics/Game3-G-3' "
                                              "のﾃﾞｰﾀ型が不正です（空の記録から数えます）"),
                        }));
    SettingsStore store;
    const Statistics statistics = store.loadStatistics();
    EXPECT_EQ(std::ranges::count_if(statistics, [](const auto& r) { return !r.empty(); }), 1);
    EXPECT_EQ(statistics[0].won, 1u);
    EXPECT_FALSE(store.saveGameResult(result(GameKind::Game1, 1, false, false)));
    EXPECT_EQ(openStore().value("Statistics/Game1-B-1").toString(), "1 0 0 0 0 - L");
}

// The statistics dialog's reset empties one kind's records, or all; results of other kinds stay.
TEST_F(SettingsStoreTest, ResettingStatisticsEmptiesTheRecordsOfAKindOrAll) {
    SettingsStore store;
    for (const GameKind kind : {GameKind::Game1, GameKind::Game2, GameKind::Game3}) {
        EXPECT_FALSE(store.saveGameResult(result(kind, 0, false, true, 10, 10)));
        EXPECT_FALSE(store.saveGameResult(result(kind, 6, true, false)));
    }
    EXPECT_FALSE(store.resetStatistics(GameKind::Game2));
    const auto kept = [](const Statistics& statistics) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < kStatisticsRecords; ++i) {
            if (!statistics[i].empty()) names.push_back(StatisticsKey::at(i).name());
        }
        return names;
    };
    EXPECT_EQ(kept(SettingsStore().loadStatistics()),
              (std::vector<std::string>{"Game1-A-1", "Game1-G-3", "Game3-A-1", "Game3-G-3"}));
    EXPECT_FALSE(store.resetStatistics(std::nullopt));
    EXPECT_TRUE(kept(SettingsStore().loadStatistics()).empty());
    EXPECT_FALSE(store.saveGameResult(result(GameKind::Game2, 1, false, false)));
    EXPECT_EQ(kept(SettingsStore().loadStatistics()), (std::vector<std::string>{"Game2-B-1"}));
}

// Run by TwoGamesSavingResultsAtOnceLoseNone, in two processes at once.
TEST(SettingsStoreChild, DISABLED_SavesResultsOfItsOwn) {
    const bool wins = qEnvironmentVariableIntValue("MUKUR3_WINS") != 0;
    SettingsStore store;
    const qint64 start = qEnvironmentVariable("MUKUR3_START_AT").toLongLong();
    while (QDateTime::currentMSecsSinceEpoch() < start)
        usleep(1000);
    for (int i = 0; i < 20; ++i) {
        ASSERT_FALSE(store.saveGameResult(result(GameKind::Game1, 0, false, wins, 100 + i, 60)));
        usleep(2000);
    }
}

TEST_F(SettingsStoreTest, TwoGamesSavingResultsAtOnceLoseNone) {
    QProcess games[2];
    const qint64 start = QDateTime::currentMSecsSinceEpoch() + 2000;
    for (int n = 0; n < 2; ++n) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", folder.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("MUKUR3_WINS", QString::number(n));
        environment.insert("MUKUR3_START_AT", QString::number(start));
        games[n].setProcessEnvironment(environment);
        games[n].start(QCoreApplication::applicationFilePath(),
                       {"--gtest_filter=SettingsStoreChild.DISABLED_SavesResultsOfItsOwn",
                        "--gtest_also_run_disabled_tests"});
    }
    for (QProcess& game : games) {
        ASSERT_TRUE(game.waitForFinished(30000));
        EXPECT_EQ(game.exitCode(), 0) << game.readAllStandardOutput().toStdString();
    }
    const StatisticsRecord record = SettingsStore().loadStatistics()[0];
    EXPECT_EQ(record.played, 40u);
    EXPECT_EQ(record.won, 20u);
    EXPECT_EQ(record.bestScore, 119);
    EXPECT_EQ(record.recent.size(), 20u);
}

// Ways the file cannot be written. Permissions do not stop root: those run only for a user.
struct Breakage {
    const char* what;
    bool stopsRoot;
    std::function<void(const QString&folder, const QString&file)> breakIt, repair;
};

const Breakage kBreakages[] = {
    {"its folder is a file", true,
     [](const QString& folder, const QString&) {
         QDir(folder).removeRecursively();
         QFile(folder).open(QIODevice::WriteOnly);
     },
     [](const QString& folder, const QString&) { QFile::remove(folder); }},
    {"the file is a folder", true,
     [](const QString&, const QString& file) {
         QFile::remove(file);
         QDir().mkpath(file);
     },
     [](const QString&, const QString& file) { QDir(file).removeRecursively(); }},
    {"a read-only file", false,
     [](const QString&, const QString& file) { QFile::setPermissions(file, QFile::ReadOwner); },
     [](const QString&, const QString& file) {
         QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
     }},
    {"a read-only folder", false,
     [](const QString& folder, const QString&) {
         QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
     },
     [](const QString& folder, const QString&) {
         QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
     }},
};

// A save that cannot write tells why and where, once a run for each reason; what it could not write
// stays in memory and goes with the next save that can.
TEST_F(SettingsStoreTest, FailedSavesAreToldOnceAndWrittenLater) {
    for (const Breakage& b : kBreakages) {
        if (!b.stopsRoot && geteuid() == 0) continue;
        useFolder(folder.path() + "/" + b.what);
        SettingsStore store;
        const QString file = store.fileName();
        const QString tavik = QFileInfo(file).absolutePath();
        HighScores scores;
        insertHighScore(scores, 100, 46000);
        ASSERT_FALSE(store.SaveSettings({}, scores, {}));

        b.breakIt(tavik, file);
        insertHighScore(scores, 200, 46001);
        const auto notice = store.saveHighScores(scores);
        ASSERT_TRUE(notice) << b.what;
        EXPECT_TRUE(notice->contains(file)) << b.what;
        EXPECT_TRUE(notice->startsWith(QString::fromUtf8("ハイスコアを保存できませんでした"))) << b.what;
        EXPECT_TRUE(notice->contains(QString::fromUtf8("理由: "))) << b.what;
        EXPECT_EQ(scores.hiScore[0], 200) << b.what;  // kept in memory
        Settings s;
        s.Level = 3;
        EXPECT_FALSE(store.saveOptions(s)) << b.what;  // the same reason: told already
        EXPECT_FALSE(store.saveHighScores(scores)) << b.what;

        b.repair(tavik, file);
        s.bWave = false;
        EXPECT_FALSE(store.saveOptions(s)) << b.what;
        const StoredState stored = load();
        EXPECT_EQ(stored.settings.Level, 3) << b.what;
        EXPECT_FALSE(stored.settings.bWave) << b.what;
        EXPECT_EQ(stored.scores.hiScore[0], 200) << b.what;  // left by the failed save, written by this one
    }
}

// A kept game or its removal that cannot be written waits, and a retry writes it once the file
// can be written again, without another save.
TEST_F(SettingsStoreTest, AKeptGameThatCannotBeWrittenIsWrittenByARetry) {
    for (const Breakage& b : kBreakages) {
        if (!b.stopsRoot && geteuid() == 0) continue;
        useFolder(folder.path() + "/" + b.what);
        SettingsStore store;
        const QString file = store.fileName();
        const QString tavik = QFileInfo(file).absolutePath();
        ASSERT_FALSE(store.saveOptions({}));
        EXPECT_FALSE(store.hasUnsaved());

        b.breakIt(tavik, file);
        const SavedGameText game{{"Kind", "1"}, {"Score", "7"}};
        EXPECT_TRUE(store.saveGame(game)) << b.what;
        EXPECT_TRUE(store.hasUnsaved()) << b.what;
        EXPECT_FALSE(store.retryUnsaved()) << b.what;  // still broken, told already
        b.repair(tavik, file);
        EXPECT_FALSE(store.retryUnsaved()) << b.what;
        EXPECT_FALSE(store.hasUnsaved()) << b.what;
        EXPECT_EQ(store.loadSavedGame(), game) << b.what;

        // (Some breakages lose the file, and the kept game with it.)
        b.breakIt(tavik, file);
        store.removeSavedGame();
        b.repair(tavik, file);
        EXPECT_FALSE(store.retryUnsaved()) << b.what;
        EXPECT_TRUE(store.loadSavedGame().empty()) << b.what;
        EXPECT_FALSE(store.hasUnsaved()) << b.what;
    }
}

// A result that cannot be written is kept, shown, and written by the next save that can.
TEST_F(SettingsStoreTest, AResultThatCannotBeWrittenIsKeptForTheNextSave) {
    for (const Breakage& b : kBreakages) {
        if (!b.stopsRoot && geteuid() == 0) continue;
        useFolder(folder.path() + "/" + b.what);
        SettingsStore store;
        const QString file = store.fileName();
        const QString tavik = QFileInfo(file).absolutePath();
        ASSERT_FALSE(store.saveGameResult(result(GameKind::Game3, 2, false, true, 300, 90)));
        ASSERT_FALSE(store.saveGameResult(result(GameKind::Game1, 0, false, true, 300, 90)));

        b.breakIt(tavik, file);
        const auto notice = store.saveGameResult(result(GameKind::Game3, 2, false, false));
        ASSERT_TRUE(notice) << b.what;
        EXPECT_TRUE(notice->startsWith(QString::fromUtf8("統計を保存できませんでした"))) << b.what;
        EXPECT_FALSE(store.resetStatistics(GameKind::Game1)) << b.what;  // told already
        // Shown with what the file holds, if it can be read at all (a breakage may have lost it).
        const std::size_t game3 = StatisticsKey{GameKind::Game3, 2, false}.index();
        const Statistics shown = store.loadStatistics();
        EXPECT_TRUE(shown[game3].recent.ends_with('L')) << b.what;
        EXPECT_TRUE(shown[0].empty()) << b.what;

        b.repair(tavik, file);
        EXPECT_FALSE(store.saveOptions({})) << b.what;
        const Statistics stored = SettingsStore().loadStatistics();
        EXPECT_EQ(stored, shown) << b.what;
        EXPECT_EQ(store.loadStatistics(), stored) << b.what;  // nothing left over
    }
}

// The high-score dialog can show every date the store keeps.
TEST(StoredDates, AreThoseTheHighScoreTableShows) {
    const Range dates = findStoredValue("hiDate1")->range;
    EXPECT_TRUE(fromDayCount(dates.low).isValid());
    EXPECT_TRUE(fromDayCount(dates.high).isValid());
    EXPECT_FALSE(fromDayCount(dates.low - 1e-6).isValid());
    EXPECT_FALSE(highScoreDateText(dates.high).isEmpty());
}

TEST(DisplayValues, NameTheUserAndTheSystem) {
    const DisplayValues values = readDisplayValues();
    EXPECT_FALSE(values.RegisteredOwner.isEmpty());
    EXPECT_FALSE(values.ProductId.isEmpty());
}

}  // namespace
}  // namespace mukur3

namespace mukur3 {
namespace {

// The kept game lives in a group of its own: the values beside it are neither counted with it nor
// changed by it, a newer game leaves nothing of an older one, and a removal takes it all.
TEST_F(SettingsStoreTest, KeptGameStaysApartFromTheValues) {
    Settings s;
    s.Level = 4;
    HighScores scores;
    SettingsStore store;
    ASSERT_FALSE(store.SaveSettings(s, scores, {}));
    EXPECT_TRUE(store.loadSavedGame().empty());
    ASSERT_FALSE(store.saveGame({{"Kind", "1"}, {"Piles", "00/01"}, {"Deal", "7"}}));
    ASSERT_FALSE(store.saveGame({{"Kind", "2"}, {"Piles", "0a,0b"}}));  // a comma reads back as text
    EXPECT_EQ(store.loadSavedGame(), (SavedGameText{{"Kind", "2"}, {"Piles", "0a,0b"}}));
    ASSERT_FALSE(store.saveOptions(s));
    EXPECT_EQ(load().settings.Level, 4);
    EXPECT_EQ(store.loadSavedGame().size(), 2u);
    EXPECT_EQ(static_cast<std::size_t>(openStore().allKeys().size()), kStoredValues.size() + 2);
    EXPECT_FALSE(store.removeSavedGame());
    EXPECT_TRUE(store.loadSavedGame().empty());
    EXPECT_EQ(static_cast<std::size_t>(openStore().allKeys().size()), kStoredValues.size());
    EXPECT_FALSE(store.removeSavedGame());  // nothing kept is nothing to do
}

}  // namespace
}  // namespace mukur3
