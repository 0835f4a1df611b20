/*
 * Tests the helpers that turn day counts, clock formats, durations and high-score dates into text,
 * then the high-score dialog built on them. The dialog fixture holds a HighScores table and a save
 * callback that counts its calls and copies the table, so a test can see what state the save
 * found. Modal parts run through answeringBox, which answers the question box from a polling
 * timer, and execWhile, which runs the dialog's own loop and returns -1 if it stays open past a
 * second.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <functional>

#include "answer_box.h"
#include "dialogs/hi_score.h"
#include "exec_while.h"
#include "qtsupport/locale_text.h"

namespace mukur3 {
namespace {

// Day 0 is 1899-12-30 at midnight, and a fraction is the part of the day gone. So 1900-03-01 06:00
// is 2 days to New Year, 31 for January and 28 for February (1900 is no leap year), plus a quarter
// day: 61.25.
TEST(LocaleText, DayCountsRunFromTheLastDaysOf1899) {
    struct Case {
        QDateTime when;
        double count;
    };
    const Case cases[] = {
        {{QDate(1899, 12, 30), QTime(0, 0)}, 0.0},   {{QDate(1899, 12, 31), QTime(12, 0)}, 1.5},
        {{QDate(1900, 3, 1), QTime(6, 0)}, 61.25},   {{QDate(2024, 1, 1), QTime(18, 0)}, 45292.75},
        {{QDate(1899, 12, 29), QTime(6, 0)}, -1.25},  // before day 0 the fraction still counts forward
        {{QDate(1, 1, 1), QTime(0, 0)}, -693593.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(dayCount(c.when), c.count) << c.when.toString().toStdString();
        // Each case is checked in both directions, so the count and the date must convert back
        // exactly.
        EXPECT_EQ(fromDayCount(c.count), c.when) << c.count;
    }
    const QDateTime odd(QDate(2031, 7, 9), QTime(23, 59, 58, 123));
    // Milliseconds survive the round trip.
    EXPECT_EQ(fromDayCount(dayCount(odd)), odd);
    // A hair short of midnight is rounded to the millisecond, into the next day.
    EXPECT_EQ(fromDayCount(45292.9999999999), QDateTime(QDate(2024, 1, 2), QTime(0, 0)));
    // One day before the 1.1.1 case (-693594) already falls outside the dates that can be made, as
    // do huge values; all give an invalid date.
    for (const double outside : {-693594.0, 2958466.0, 1e300, -1e300})
        EXPECT_FALSE(fromDayCount(outside).isValid()) << outside;
}

// clockFormat rebuilds the locale's long time format as hours, minutes and seconds joined by
// colons. It keeps the hour style (h or H, with or without a leading zero) and the marker's side,
// written as Ap, and drops the zone letter t and the locale's own separators.
TEST(LocaleText, TheClockTakesOnlyTheHourAndTheMarkerFromTheLocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"HH:mm:ss t", "HH:mm:ss"},          // C: a leading zero
        {"h:mm:ss AP t", "h:mm:ss Ap"},      // en_US: 12 hours, the marker after
        {"AP h시 m분 s초 t", "Ap h:mm:ss"},  // ko_KR: the marker before
        {"H時mm分ss秒 t", "H:mm:ss"},        // ja_JP: no leading zero, colons
        {"tttt HH.mm.ss", "HH:mm:ss"},      {"hh:mm:ss a", "hh:mm:ss Ap"},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(clockFormat(QString::fromUtf8(format)), QString::fromUtf8(expected)) << format;

    // Whatever the hour style, minutes and seconds come zero-padded after colons.
    const QString text = longTimeText(QTime(13, 5, 9));
    EXPECT_TRUE(text.contains(":05:09")) << text.toStdString();
}

// A time taken reads as a duration, not through the locale's clock: never "12:04:44 AM".
TEST(LocaleText, ATimeTakenReadsAsADuration) {
    // Hours run past 12 with no marker: 46,805,000 ms is 13 h 0 min 5 s, "13:00:05". The last case
    // shows leftover milliseconds dropped, not rounded up.
    const std::pair<int, const char*> cases[] = {
        {0, "0:00:00"}, {284'000, "0:04:44"}, {46'805'000, "13:00:05"}, {86'399'999, "23:59:59"}};
    for (const auto& [ms, expected] : cases)
        EXPECT_EQ(durationText(ms), expected) << ms;
}

TEST(LocaleText, HighScoreDatesLeaveOutMidnight) {
    const QLocale locale = QLocale::system();
    const QString date = locale.toString(QDate(2024, 1, 1), QLocale::ShortFormat);
    // 45292.0 is 2024-01-01 at midnight, as in the day-count test, so the date stands alone.
    EXPECT_EQ(highScoreDateText(45292.0), date);
    EXPECT_EQ(highScoreDateText(45292.75), date + ' ' + longTimeText(QTime(18, 0)));
    // Only an exact 0 leaves the time out: a millisecond past midnight shows it.
    EXPECT_EQ(highScoreDateText(45292.0 + 1.0 / 86'400'000), date + ' ' + longTimeText(QTime(0, 0)));
    // A count outside the valid dates gives an empty text.
    EXPECT_EQ(highScoreDateText(1e300), QString());
}

class HiScoreTest : public ::testing::Test {
  protected:
    // The first list holds the scores, the second the dates; zeros are empty rows.
    HighScores scores{{1234567, 5000, 800, 0, 0, 0, 0, 0, 0, 0},
                      {45292.75, 45000.0, 44000.5, 0, 0, 0, 0, 0, 0, 0}};
    int saved = 0;
    HighScores seenBySave;
    // The copy lets a test check the table the save saw.
    THiScore dialog{scores, [this] {
                        ++saved;
                        seenBySave = scores;
                    }};

    // Labels are numbered from 1: 1 to 10 hold the scores, 11 to 20 the ranks with their dates.
    QString text(int labelNumber) const {
        return dialog.Labels[static_cast<std::size_t>(labelNumber - 1)]->text();
    }
};

TEST_F(HiScoreTest, LabelsShowScoresRanksAndDates) {
    EXPECT_EQ(dialog.windowTitle(), "Hi Score");
    EXPECT_EQ(dialog.size(), QSize(427, 273));
    const QString sep = QLocale::system().groupSeparator();
    // Scores take the locale's group separator and the 点 suffix.
    EXPECT_EQ(text(1), "1" + sep + "234" + sep + "567" + QString::fromUtf8("点"));
    EXPECT_EQ(text(2), "5" + sep + "000" + QString::fromUtf8("点"));
    EXPECT_EQ(text(3), QString::fromUtf8("800点"));
    // A zero score shows the suffix alone.
    EXPECT_EQ(text(4), QString::fromUtf8("点"));
    EXPECT_EQ(text(11), " 1.  " + highScoreDateText(45292.75));
    EXPECT_EQ(text(12), " 2.  " + QLocale::system().toString(QDate(2023, 3, 15), QLocale::ShortFormat));
    EXPECT_EQ(text(13), " 3.  " + highScoreDateText(44000.5));
    // A zero date shows only the rank, padded to two places: " 4." but "10.".
    EXPECT_EQ(text(14), " 4.");
    EXPECT_EQ(text(20), "10.");
    for (int i = 0; i < 10; ++i) {
        // The scores line up on their right edges, the ranks on their left.
        EXPECT_EQ(dialog.Labels[static_cast<std::size_t>(i)]->geometry().right() + 1, 389) << i;
        EXPECT_EQ(dialog.Labels[static_cast<std::size_t>(i + 10)]->x(), 24) << i;
        EXPECT_GE(dialog.Labels[static_cast<std::size_t>(i + 10)]->width(),
                  dialog.Labels[static_cast<std::size_t>(i + 10)]->sizeHint().width());
    }
}

TEST_F(HiScoreTest, ClearAsksFirstAndANoKeepsTheTable) {
    dialog.show();
    const HighScores before = scores;
    const QString asked =
        answeringBox(QMessageBox::No, [this] { QTest::mouseClick(dialog.ClearBtn, Qt::LeftButton); });
    // A non-empty text shows the confirmation box really came up.
    EXPECT_FALSE(asked.isEmpty());
    EXPECT_EQ(scores.hiScore, before.hiScore);
    EXPECT_EQ(scores.hiDate, before.hiDate);
    EXPECT_EQ(saved, 0);
    EXPECT_NE(text(1), QString::fromUtf8("点"));
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(HiScoreTest, ClearWipesTheTableAtOnceAndStaysOpen) {
    dialog.show();
    const QString asked =
        answeringBox(QMessageBox::Yes, [this] { QTest::mouseClick(dialog.ClearBtn, Qt::LeftButton); });
    EXPECT_FALSE(asked.isEmpty());
    EXPECT_EQ(scores.hiScore, (std::array<std::int32_t, 10>{}));
    EXPECT_EQ(scores.hiDate, (std::array<double, 10>{}));
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(seenBySave.hiScore, scores.hiScore);  // the save ran after the wipe
    EXPECT_TRUE(dialog.isVisible());
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(text(i), QString::fromUtf8("点"));
        EXPECT_EQ(text(i + 10), QString("%1.").arg(i, 2));
    }
    EXPECT_EQ(dialog.ClearBtn->toolTip(), QString::fromUtf8("ﾊｲｽｺｱを初期化します"));
}

TEST_F(HiScoreTest, AnyKeyClosesWithCancel) {
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_A, Qt::NoModifier},         {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Escape, Qt::NoModifier},
        {Qt::Key_Left, Qt::NoModifier},      {Qt::Key_Down, Qt::NoModifier},
        {Qt::Key_Space, Qt::NoModifier},     {Qt::Key_Tab, Qt::NoModifier},
        {Qt::Key_F4, Qt::NoModifier},        {Qt::Key_C, Qt::AltModifier},
    };
    for (const auto& [key, modifiers] : keys) {
        HighScores table = scores;
        THiScore keyed(table, [] {});
        // execWhile gives -1 for a dialog left open, so 2 shows the key closed it.
        const int result = execWhile(keyed, [&keyed, key, modifiers] {
            // As the player types: to the focused control, the close button.
            QWidget* focus = QApplication::focusWidget();
            EXPECT_EQ(focus, keyed.BitBtn1);
            QTest::keyClick(focus ? focus : &keyed, key, modifiers);
        });
        EXPECT_EQ(result, 2) << QKeySequence(key).toString().toStdString();
        // Each key runs on its own copy, which must come out unchanged.
        EXPECT_EQ(table.hiScore, scores.hiScore);
    }
    // A key that reaches the dialog itself closes it too.
    THiScore unfocused(scores, [] {});
    EXPECT_EQ(execWhile(unfocused, [&unfocused] { QTest::keyClick(&unfocused, Qt::Key_Z); }), 2);
    // The close button.
    THiScore clicked(scores, [] {});
    EXPECT_EQ(execWhile(clicked, [&clicked] { QTest::mouseClick(clicked.BitBtn1, Qt::LeftButton); }), 2);
}

}  // namespace
}  // namespace mukur3
