// The about box: product, version, and the owner name and product id read at start-up.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "qtsupport/settings_store.h"

namespace mukur3 {

class TAboutBox : public QDialog {
    Q_OBJECT

  public:
    // Shows `values` as they are; nothing is read again. Only OKButton (or Enter) and the close box
    // close it: it has no cancel button, so Esc does nothing.
    explicit TAboutBox(const DisplayValues& values, QWidget* parent = nullptr);

    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Version = nullptr;
    QLabel* Notice = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* UserNameLabel = nullptr;
    QLabel* UserIdLabel = nullptr;
    QPushButton* OKButton = nullptr;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace mukur3
