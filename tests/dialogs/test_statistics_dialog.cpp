/*
 * Tests the statistics dialog against a fixed Statistics sample: the rows shown, the filter by
 * kind, the chart of a row's last results and the confirmed reset. The fixture fills five results
 * under three keys before the dialog is built, and the dialog's reset callback records the kind it
 * was given and a snapshot of the statistics at that moment, standing in for the caller's save.
 * Rows, chart and reset are then read back through the dialog's widgets and the shared statistics
 * object.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLocale>
#include <QTest>
#include <optional>
#include <vector>

#include "answer_box.h"
#include "dialogs/statistics_dialog.h"

namespace mukur3 {
namespace {

GameResult result(StatisticsKey key, bool cleared, std::int32_t score = 0, std::uint32_t seconds = 0) {
    return {key, cleared, score, seconds};
}

class StatisticsDlgTest : public ::testing::Test {
  protected:
    const StatisticsKey game1{GameKind::Game1, 0, false};
    const StatisticsKey game1Three{GameKind::Game1, 3, true};
    const StatisticsKey game3{GameKind::Game3, 6, false};
    // Declared before dialog, as are resets and seenByReset, so the sample and the callback's
    // targets exist when the dialog is built and its callback runs.
    Statistics statistics = sample();
    std::vector<std::optional<GameKind>> resets;
    Statistics seenByReset;

    Statistics sample() const {
        Statistics filled;
        for (const GameResult& r :
             {result(game1, true, 1234567, 3725), result(game1, false), result(game1, true, 800, 95),
              result(game1Three, false), result(game3, true, 50, 59)})
            filled[r.key.index()].add(r);
        return filled;
    }
    TStatisticsDlg dialog{statistics, [this](std::optional<GameKind> kind) {
                              resets.push_back(kind);
                              // Copied inside the callback, so it shows the statistics as they
                              // were when the save would run.
                              seenByReset = statistics;
                          }};

    QStringList row(int r) const {
        QStringList cells;
        for (int c = 0; c < dialog.Table->columnCount(); ++c)
            cells << dialog.Table->item(r, c)->text();
        return cells;
    }
    QStringList firstColumn() const {
        QStringList cells;
        for (int r = 0; r < dialog.Table->rowCount(); ++r)
            cells << row(r)[0] + ' ' + row(r)[1] + ' ' + row(r)[2];
        return cells;
    }
};

TEST_F(StatisticsDlgTest, RowsForRecordsWithGamesFilteredByKind) {
    // The group separator comes from the system locale so the expected score matches whatever
    // locale runs the test.
    const QString sep = QLocale::system().groupSeparator();
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("統計"));
    EXPECT_EQ(firstColumn(), (QStringList{QString::fromUtf8("Game1 A 1枚"), QString::fromUtf8("Game1 D 3枚"),
                                          QString::fromUtf8("Game3 G 1枚")}));
    // Game1 has 3 games and 2 clears, giving 66.7%; the best score 1234567 gets separators and the
    // fastest clear is 95 seconds rather than 3725, shown as 0:01:35.
    EXPECT_EQ(row(0), (QStringList{"Game1", "A", QString::fromUtf8("1枚"), "3", "2", "66.7%", "1", "1",
                                   "1" + sep + "234" + sep + "567" + QString::fromUtf8("点"), "0:01:35"}));
    // No clear yet: no best score and no fastest time.
    EXPECT_EQ(row(1).mid(3), (QStringList{"1", "0", "0.0%", "0", "0", "-", "-"}));
    // 59 seconds shows as 0:00:59.
    EXPECT_EQ(row(2)[9], "0:00:59");

    // Index 0 shows every kind and indexes 1 to 3 pick Game1 to Game3.
    dialog.KindCombo->setCurrentIndex(3);  // Game3
    EXPECT_EQ(dialog.shownKind(), GameKind::Game3);
    EXPECT_EQ(firstColumn(), (QStringList{QString::fromUtf8("Game3 G 1枚")}));
    dialog.KindCombo->setCurrentIndex(2);  // Game2: nothing played
    EXPECT_EQ(dialog.Table->rowCount(), 0);
    EXPECT_FALSE(dialog.ResetBtn->isEnabled());
    // An empty string: no row, so no results to chart.
    EXPECT_EQ(dialog.Chart->results(), "");
    dialog.KindCombo->setCurrentIndex(0);
    EXPECT_EQ(dialog.Table->rowCount(), 3);
}

TEST_F(StatisticsDlgTest, TheChartShowsTheChosenRowsLastResultsAsBars) {
    dialog.show();
    // Game1's three results in the order they were added: clear, loss, clear.
    EXPECT_EQ(dialog.Chart->results(), "WLW");  // the first row at first
    dialog.Table->selectRow(1);
    EXPECT_EQ(dialog.Chart->results(), "L");
    dialog.Table->selectRow(0);
    const QImage chart = dialog.Chart->grab().toImage();
    // Three bars from the left: a win rises above the middle line, a loss hangs below it.
    const int slot = (chart.width() - 8) / 20;
    const int middle = chart.height() / 2;
    const auto at = [&](int bar, int y) { return QColor(chart.pixel(4 + bar * slot + slot / 2, y)); };
    EXPECT_EQ(at(0, middle - 10), QColor(40, 150, 60));
    EXPECT_EQ(at(0, middle + 10), QColor(Qt::white));
    EXPECT_EQ(at(1, middle - 10), QColor(Qt::white));
    EXPECT_EQ(at(1, middle + 10), QColor(200, 60, 50));
    EXPECT_EQ(at(2, middle - 10), QColor(40, 150, 60));
    EXPECT_EQ(at(3, middle - 10), QColor(Qt::white));  // no fourth result
}

// The reset asks first; a yes empties the records shown, of one kind or of all, and the caller
// saves right after.
TEST_F(StatisticsDlgTest, ResetAsksFirstAndEmptiesTheRecordsShown) {
    dialog.show();
    dialog.KindCombo->setCurrentIndex(1);  // Game1
    const Statistics before = statistics;
    // answeringBox answers the question with No and returns its text, which must name the kind
    // about to be emptied.
    const QString asked =
        answeringBox(QMessageBox::No, [this] { QTest::mouseClick(dialog.ResetBtn, Qt::LeftButton); });
    EXPECT_TRUE(asked.contains("Game1")) << asked.toStdString();
    EXPECT_EQ(statistics, before);
    EXPECT_TRUE(resets.empty());

    // Yes empties both Game1 records, game1 and game1Three, and leaves Game3 as it was.
    answeringBox(QMessageBox::Yes, [this] { QTest::mouseClick(dialog.ResetBtn, Qt::LeftButton); });
    EXPECT_EQ(resets, (std::vector<std::optional<GameKind>>{GameKind::Game1}));
    EXPECT_TRUE(statistics[game1.index()].empty());
    EXPECT_TRUE(statistics[game1Three.index()].empty());
    EXPECT_EQ(statistics[game3.index()], before[game3.index()]);
    // The save ran after the records were emptied.
    EXPECT_EQ(seenByReset, statistics);  // the save ran after the reset
    EXPECT_EQ(dialog.Table->rowCount(), 0);
    EXPECT_TRUE(dialog.isVisible());

    dialog.KindCombo->setCurrentIndex(0);
    // With every kind shown the question covers all records, and the callback gets no kind.
    const QString all =
        answeringBox(QMessageBox::Yes, [this] { QTest::mouseClick(dialog.ResetBtn, Qt::LeftButton); });
    EXPECT_TRUE(all.contains(QString::fromUtf8("すべて"))) << all.toStdString();
    EXPECT_EQ(resets.back(), std::nullopt);
    EXPECT_EQ(statistics, Statistics{});
}

}  // namespace
}  // namespace mukur3
