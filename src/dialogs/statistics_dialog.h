// The statistics dialog: a row for each game kind, level and draw mode that has games, filtered by
// kind, a chart of the last results of the chosen row, and a reset that asks first.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "engine/statistics.h"

namespace mukur3 {

// The last results as bars, oldest on the left: a win up, a loss down.
class ResultsChart : public QWidget {
  public:
    explicit ResultsChart(QWidget* parent = nullptr) : QWidget(parent) {}
    void setResults(std::string results);
    const std::string& results() const { return results_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::string results_;
};

class TStatisticsDlg : public QDialog {
    Q_OBJECT

  public:
    // The dialog shows `statistics` and empties records of it in place on a reset; `onReset` runs
    // right after with the kind reset (none for every kind) so the caller can save at once.
    TStatisticsDlg(Statistics& statistics, std::function<void(std::optional<GameKind>)> onReset,
                   QWidget* parent = nullptr);

    // Rows for the records with games of the kind the combo box chooses.
    void fillTable();
    // The kind the combo box chooses; none for every kind.
    std::optional<GameKind> shownKind() const;

    QComboBox* KindCombo = nullptr;
    QTableWidget* Table = nullptr;
    ResultsChart* Chart = nullptr;
    QPushButton* ResetBtn = nullptr;
    QPushButton* CloseBtn = nullptr;

  private:
    Statistics& statistics_;
    std::function<void(std::optional<GameKind>)> onReset_;

    void showChartOfRow(int row);
    void ResetBtnClick();
};

}  // namespace mukur3
