/*
 * Tests that the settings store round-trips the game's settings, high scores and window bounds
 * through QSettings, and how it treats a store that is empty, hand-edited or holds unreadable
 * values. The fixture points QSettings' native user-scope path at a fresh temporary folder. A
 * SettingsStore and the raw QSettings opened for "Tavik"/"Mukur3" then work on the same private
 * data. Tests seed raw values with rewrite, run LoadSettings or SaveSettings, and compare the
 * fields or the stored text. kStoredValues drives the key-count and per-key checks.
 */
#include <gtest/gtest.h>

#include <QRect>
#include <QSettings>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "shell/settings_store.h"

namespace mukur3 {
namespace {

// Every test gets a store of its own in a fresh folder.
class SettingsStoreTest : public ::testing::Test {
  protected:
    QTemporaryDir folder;
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // Must run before any QSettings is opened, or the store would use the real user settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    }
    // Writes a raw value under a key, as a hand edit or an older file would leave it.
    void rewrite(const QString& name, const QVariant& value) {
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Tavik", "Mukur3");
        store.setValue(name, value);
    }
    static QString key(const StoredValue& value) { return QString::fromUtf8(value.name); }
};

TEST_F(SettingsStoreTest, NothingStoredGivesTheDefaults) {
    // Fields are set away from their defaults first, so the test proves that loading overwrites
    // them rather than leaving them alone.
    Settings s;
    s.GAME = 2;
    s.bAnime = false;
    HighScores scores;
    scores.hiScore[0] = 5;
    WindowBounds window{1, 2, 3, 4};
    SettingsStore store;
    // An empty store is not an error: LoadSettings returns no messages.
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
        // Scores fall as i rises (1000, 990, …), so the descending sort on load keeps their order
        // and the arrays compare equal.
        scores.hiScore[i] = static_cast<std::int32_t>(1000 - 10 * i);
        scores.hiDate[i] = 46000.25 + static_cast<double>(i);
    }
    const WindowBounds window{-4, -4, 908, 748};
    {
        SettingsStore store;
        store.SaveSettings(s, scores, window);
    }
    QSettings check(QSettings::NativeFormat, QSettings::UserScope, "Tavik", "Mukur3");
    // One key is written for each table entry, and no more.
    EXPECT_EQ(static_cast<std::size_t>(check.allKeys().size()), kStoredValues.size());
    EXPECT_EQ(check.value("BkColor").toString(), "0x00123456");
    EXPECT_EQ(check.value("bAnime").toString(), "1");
    // Score names count from 1, so hiScore1 holds hiScore[0].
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

// Every name reads into a place of its own, and is written back from it: each value gets a text
// that no other value of the table has (the scores fall down the table, so the sort keeps them).
TEST_F(SettingsStoreTest, EveryStoredValueHasAPlaceOfItsOwn) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < kStoredValues.size(); ++i) {
        const StoredValue& value = kStoredValues[i];
        switch (value.format) {
            // Byte texts stay small (1, 2, …) so they survive the store's 8-bit handling.
            case TextFormat::Byte:
                texts.push_back(std::to_string(i + 1));
                break;
            case TextFormat::Integer:
                texts.push_back(std::to_string(1000 + i));
                break;
            case TextFormat::Boolean:
                // Flipping the default makes each flag's text differ from what an unread field
                // would give.
                texts.push_back(value.defaultText() == "1" ? "0" : "1");
                break;
            case TextFormat::Colour:
                texts.push_back("0x00123456");
                break;
            // Falling texts (1000, 999, …) stay in place through the score sort.
            case TextFormat::Float:
                texts.push_back(std::to_string(1000 - i));
                break;
        }
        rewrite(key(value), QString::fromStdString(texts.back()));
    }
    StoredState state;
    {
        SettingsStore store;
        EXPECT_TRUE(store.LoadSettings(state.settings, state.scores, state.window).isEmpty());
    }
    // Clearing first means every key the check finds was written by SaveSettings from the loaded
    // state.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Tavik", "Mukur3").clear();
    SettingsStore().SaveSettings(state.settings, state.scores, state.window);
    const QSettings check(QSettings::NativeFormat, QSettings::UserScope, "Tavik", "Mukur3");
    EXPECT_EQ(static_cast<std::size_t>(check.allKeys().size()), kStoredValues.size());
    for (std::size_t i = 0; i < kStoredValues.size(); ++i) {
        const StoredValue& value = kStoredValues[i];
        // Each field gives back its own text, so no two names share one place.
        EXPECT_EQ(value.text(state), texts[i]) << value.name;
        EXPECT_EQ(check.value(key(value)).toString().toStdString(), texts[i]) << value.name;
    }
}

TEST_F(SettingsStoreTest, HandEditedValues) {
    // A 0x prefix is read as hex, so "0x1" gives 1.
    rewrite("GAME", "0x1");
    // Text that is not a number gives 0, and no error is expected for it.
    rewrite("YAMA", "abc");
    // Level is not cut to a byte: 258 stays 258.
    rewrite("Level", "258");
    rewrite("POPUP", "257");  // 8-bit settings keep the low byte
    rewrite("bAnime", "0");
    // The fraction is dropped, so 1234.9 stores as 1234. With the other scores at 0, the sort
    // moves it to the top.
    rewrite("hiScore3", "1234.9");
    rewrite("hiScore4", "-0.5");
    rewrite("X", QStringList{"1", "2"});  // "1,2" in the file reads back as a list
    Settings s;
    HighScores scores;
    WindowBounds window;
    SettingsStore store;
    EXPECT_TRUE(store.LoadSettings(s, scores, window).isEmpty());
    EXPECT_EQ(s.GAME, 1);
    EXPECT_EQ(s.YAMA, 0);
    EXPECT_EQ(s.Level, 258);
    EXPECT_EQ(s.POPUP, 1);
    EXPECT_FALSE(s.bAnime);
    EXPECT_EQ(scores.hiScore[0], 1234);  // sorted to the top
    EXPECT_EQ(window.x, 0);              // "1,2" is not a number
}

TEST_F(SettingsStoreTest, UnreadableValuesAreReportedAndTakeTheirDefaults) {
    rewrite("BkColor", "greenish");
    rewrite("hiScore2", "lots");
    rewrite("hiDate5", "yesterday");
    rewrite("Level", QRect(1, 2, 3, 4));  // not text at all
    rewrite("hiScore1", "77");
    Settings s;
    HighScores scores;
    WindowBounds window;
    SettingsStore store;
    // The bad BkColor is written first, but the expected list puts the Level type error first. A
    // non-text value is named by its key, and bad text is quoted itself.
    const QStringList errors = store.LoadSettings(s, scores, window);
    EXPECT_EQ(errors, (QStringList{QString::fromUtf8("'Level' のﾃﾞｰﾀ型が不正です"),
                                   QString::fromUtf8("'greenish' は整数ではありません"),
                                   QString::fromUtf8("'lots' は浮動小数点ではありません"),
                                   QString::fromUtf8("'yesterday' は浮動小数点ではありません")}));
    // Each unreadable value falls back to its default.
    EXPECT_EQ(s.BkColor, 0x008000u);
    EXPECT_EQ(s.Level, 0);
    EXPECT_EQ(scores.hiScore[0], 77);  // the readable values still load
}

TEST(DisplayValues, NameTheUserAndTheSystem) {
    // Uses no fixture, so it reads the system's real values, not the temporary folder.
    const DisplayValues values = readDisplayValues();
    EXPECT_FALSE(values.RegisteredOwner.isEmpty());
    EXPECT_FALSE(values.ProductId.isEmpty());
}

}  // namespace
}  // namespace mukur3
