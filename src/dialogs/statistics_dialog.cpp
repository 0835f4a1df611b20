/*
 * Shows one table row per statistics record that has games, limited to one game kind when the
 * combo box picks one, and draws the recent-results string of the selected row as a bar chart.
 * Each row carries its record index in its first cell, so a selection finds its record however the
 * filter has renumbered the rows. A reset empties the matching records in place, refills the table
 * and only then calls the caller's callback.
 */
#include "dialogs/statistics_dialog.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QTime>
#include <algorithm>

#include "dialogs/dialog_form.h"
#include "engine/kinds/kind.h"
#include "engine/score.h"
#include "qtsupport/locale_text.h"

namespace mukur3 {

namespace {

QString kindName(GameKind kind) {
    return QString::fromUtf8(kindRow(kind).name);
}

// Under a day, as the status bar's clock counts a game.
QString durationText(std::uint32_t seconds) {
    // The value is clamped to 86 399 s (23:59:59) before conversion, because a QTime cannot hold a
    // day or more. For example, 125 s shows as 0:02:05 and 90 000 s shows as 23:59:59.
    const int ms = static_cast<int>(std::min<std::uint32_t>(seconds, 86'399) * 1000);
    return QTime::fromMSecsSinceStartOfDay(ms).toString(QStringLiteral("H:mm:ss"));
}

// Each item is created without an owner; setItem in fillTable hands it to the table.
QTableWidgetItem* cell(const QString& shown, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter) {
    auto* item = new QTableWidgetItem(shown);
    item->setTextAlignment(alignment);
    return item;
}

}  // namespace

void ResultsChart::setResults(std::string results) {
    results_ = std::move(results);
    update();
}

void ResultsChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(160, 160, 160));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const int middle = height() / 2;
    p.drawLine(4, middle, width() - 5, middle);
    if (results_.empty()) return;
    // Every slot of the chart the same width, however few results there are yet.
    const int slot = (width() - 8) / static_cast<int>(kRecentResults);
    // A win bar rises from the middle line to 6 px below the top edge. A loss bar hangs below the
    // line at half that height.
    const int reach = middle - 6;
    p.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < results_.size(); ++i) {
        const int left = 4 + static_cast<int>(i) * slot + 2;
        // Any byte other than 'W' draws as a loss.
        if (results_[i] == 'W') {
            p.setBrush(QColor(40, 150, 60));
            p.drawRect(left, middle - reach, slot - 4, reach);
        } else {
            p.setBrush(QColor(200, 60, 50));
            p.drawRect(left, middle + 1, slot - 4, reach / 2);
        }
    }
}

TStatisticsDlg::TStatisticsDlg(Statistics& statistics, std::function<void(std::optional<GameKind>)> onReset,
                               QWidget* parent)
    : QDialog(parent), statistics_(statistics), onReset_(std::move(onReset)) {
    setUpDialogForm(*this, tr("統計"), 640, 420);

    auto* kindLabel = new QLabel(tr("ゲームの種類(&K):"), this);
    kindLabel->setGeometry(8, 10, 110, 20);
    KindCombo = new QComboBox(this);
    KindCombo->setGeometry(120, 8, 120, 24);
    KindCombo->addItem(tr("すべて"));
    for (const KindRow& row : kKinds)
        KindCombo->addItem(kindName(row.id));
    kindLabel->setBuddy(KindCombo);

    Table = new QTableWidget(this);
    Table->setGeometry(8, 40, 624, 230);
    const char* headings[] = {QT_TR_NOOP("ゲーム"),    QT_TR_NOOP("レベル"),   QT_TR_NOOP("めくり"),
                              QT_TR_NOOP("プレイ"),    QT_TR_NOOP("勝ち"),     QT_TR_NOOP("勝率"),
                              QT_TR_NOOP("連勝中"),    QT_TR_NOOP("最長連勝"), QT_TR_NOOP("最高得点"),
                              QT_TR_NOOP("最速クリア")};
    Table->setColumnCount(static_cast<int>(std::size(headings)));
    QStringList labels;
    for (const char* heading : headings)
        labels << tr(heading);
    Table->setHorizontalHeaderLabels(labels);
    Table->verticalHeader()->hide();
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setWordWrap(false);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // A best score of many digits takes what it needs from the others, and so do the short columns
    // of the deal, so that the longer headings have room.
    for (const int column : {0, 1, 2, 8})
        Table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);

    auto* chartLabel = new QLabel(tr("最近の結果（最大 20 ゲーム、古い順。上が勝ち、下が負け）"), this);
    chartLabel->setGeometry(8, 276, 624, 18);
    Chart = new ResultsChart(this);
    Chart->setGeometry(8, 296, 624, 84);

    ResetBtn = new QPushButton(tr("リセット(&R)"), this);
    ResetBtn->setGeometry(8, 388, 100, 25);
    ResetBtn->setAutoDefault(false);
    connect(ResetBtn, &QPushButton::clicked, this, [this] { ResetBtnClick(); });
    CloseBtn = new QPushButton(tr("閉じる(&C)"), this);
    CloseBtn->setGeometry(532, 388, 100, 25);
    CloseBtn->setDefault(true);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);

    connect(KindCombo, &QComboBox::currentIndexChanged, this, [this] { fillTable(); });
    connect(Table, &QTableWidget::itemSelectionChanged, this, [this] {
        const QModelIndexList rows = Table->selectionModel()->selectedRows();
        if (!rows.isEmpty()) showChartOfRow(rows.first().row());
    });

    fillTable();
    CloseBtn->setFocus();
    centreOnScreen(*this);
}

std::optional<GameKind> TStatisticsDlg::shownKind() const {
    const int index = KindCombo->currentIndex();
    // Item 0 is the 「すべて」 entry and -1 means no current item; both give none. Item k becomes
    // GameKind k − 1, its position after 「すべて」.
    if (index <= 0) return std::nullopt;
    return static_cast<GameKind>(index - 1);
}

void TStatisticsDlg::fillTable() {
    const std::optional<GameKind> kind = shownKind();
    // Dropping every row also deletes the items of the previous fill.
    Table->setRowCount(0);
    for (std::size_t i = 0; i < kStatisticsRecords; ++i) {
        const StatisticsRecord& r = statistics_[i];
        const StatisticsKey key = StatisticsKey::at(i);
        // Records without games are skipped, and so are records of other kinds when a kind is
        // chosen.
        if (r.empty() || (kind && key.kind != *kind)) continue;
        const int row = Table->rowCount();
        Table->insertRow(row);
        QTableWidgetItem* first = cell(kindName(key.kind), Qt::AlignLeft | Qt::AlignVCenter);
        // The record index goes into UserRole so that showChartOfRow can reach the record from the
        // row alone.
        first->setData(Qt::UserRole, static_cast<int>(i));
        const QString none = QStringLiteral("-");
        // Level 0 shows as A, 1 as B, and so on. The best score shows "-" until there is a win,
        // and the fastest time shows "-" until a time is recorded.
        QTableWidgetItem* items[] = {
            first,
            cell(QString(QChar(u'A' + key.level)), Qt::AlignCenter),
            cell(key.drawsThree ? tr("3枚") : tr("1枚"), Qt::AlignCenter),
            cell(QString::number(r.played)),
            cell(QString::number(r.won)),
            cell(QStringLiteral("%1%").arg(r.winPercent(), 0, 'f', 1)),
            cell(QString::number(r.currentStreak)),
            cell(QString::number(r.longestStreak)),
            cell(r.won > 0 ? scoreText(r.bestScore) : none),
            cell(r.fastest ? durationText(*r.fastest) : none),
        };
        for (int column = 0; column < static_cast<int>(std::size(items)); ++column)
            Table->setItem(row, column, items[column]);
    }
    // Reset is disabled when nothing is shown, so it can only empty records that are visible.
    ResetBtn->setEnabled(Table->rowCount() > 0);
    if (Table->rowCount() > 0) {
        Table->selectRow(0);
        showChartOfRow(0);  // a selection already on row 0 changes nothing
    } else {
        // With no rows the chart draws only its frame and middle line.
        Chart->setResults({});
    }
}

void TStatisticsDlg::showChartOfRow(int row) {
    // A negative row or a missing item changes nothing, and the chart keeps its previous results.
    const QTableWidgetItem* first = row >= 0 ? Table->item(row, 0) : nullptr;
    if (!first) return;
    Chart->setResults(statistics_[static_cast<std::size_t>(first->data(Qt::UserRole).toInt())].recent);
}

void TStatisticsDlg::ResetBtnClick() {
    const std::optional<GameKind> kind = shownKind();
    const QString which = kind ? tr("%1 の統計").arg(kindName(*kind)) : tr("すべての統計");
    // Cancelling leaves the statistics untouched and does not call onReset_.
    if (!confirmed(*this, tr("%1を消去します。元に戻せません。よろしいですか？").arg(which))) return;
    for (std::size_t i = 0; i < kStatisticsRecords; ++i) {
        // Without a kind every record is emptied. Otherwise only records whose key has that kind
        // are emptied, at every level and draw mode.
        if (!kind || StatisticsKey::at(i).kind == *kind) statistics_[i] = StatisticsRecord{};
    }
    // The table is refilled before the callback, so it already shows the emptied records while the
    // caller saves.
    fillTable();
    if (onReset_) onReset_(kind);
}

}  // namespace mukur3
