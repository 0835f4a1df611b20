// The play-again question after a cleared game: Yes (6) or No (7).
#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace mukur3 {

class TRetryDlg : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kYes = 6;
    static constexpr int kNo = 7;

    // exec() gives kYes for BitBtn1 or Enter, kNo for BitBtn2, Esc or the close box.
    explicit TRetryDlg(QWidget* parent = nullptr);

    QFrame* Bevel1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

    void reject() override { done(kNo); }
};

}  // namespace mukur3
