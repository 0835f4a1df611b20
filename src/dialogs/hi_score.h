// The high-score dialog: the ten best scores with their dates, and a button that wipes them once
// the player says yes.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <array>
#include <functional>

#include "formats/settings_text.h"

namespace mukur3 {

class THiScore : public QDialog {
    Q_OBJECT

  public:
    // The dialog shows `scores` and wipes them in place; `onChanged` runs right after a wipe so the
    // caller can save the table at once. Any key closes the dialog with 2 (Cancel), as does BitBtn1.
    THiScore(HighScores& scores, std::function<void()> onChanged, QWidget* parent = nullptr);

    // Writes the twenty captions from the table.
    void fillScoreLabels();

    QFrame* Panel1 = nullptr;
    // Label1 .. Label20: Labels[0..9] the scores of places 1 to 10, Labels[10..19] their rank and date.
    std::array<QLabel*, 20> Labels{};
    QToolButton* ClearBtn = nullptr;
    QPushButton* BitBtn1 = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    HighScores& scores_;
    std::function<void()> onChanged_;

    void ClearBtnClick();
};

}  // namespace mukur3
