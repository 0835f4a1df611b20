/*
 * Puts up the main window's two message boxes. The settings warning is modal and lists at most ten
 * problems in its text, adding a count of the rest and the full list as detailed text. The
 * no-moves box opens window-modally and returns at once, deletes itself when closed, and from its
 * finished signal calls undo or deal according to the button clicked.
 */
#include "dialogs/notices.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "qtsupport/resources.h"

namespace mukur3 {

namespace {

struct Notices {
    // Gives the free functions a translation context, so Notices::tr can be called without a
    // QObject.
    Q_DECLARE_TR_FUNCTIONS(Notices)
};

}  // namespace

void tellSettingsProblems(QWidget* parent, const QString& fileName, const QStringList& problems) {
    constexpr qsizetype kShown = 10;
    QMessageBox box(QMessageBox::Warning, windowTitleText(),
                    Notices::tr("設定ファイル %1 に次の問題がありました。その値には既定値を使います。\n\n%2")
                        .arg(fileName, problems.first(std::min(kShown, problems.size())).join('\n')),
                    QMessageBox::Ok, parent);
    if (problems.size() > kShown) {
        box.setText(box.text() + Notices::tr("\n…ほか %1 件").arg(problems.size() - kShown));
        box.setDetailedText(problems.join('\n'));
    }
    box.exec();
}

void offerWayOutOfNoMoves(QWidget* parent, bool canUndo, std::function<void()> undo,
                          std::function<void()> deal) {
    auto* box = new QMessageBox(QMessageBox::Information, parent->windowTitle(),
                                Notices::tr("これ以上進める手がありません"), QMessageBox::NoButton, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* undoButton = box->addButton(Notices::tr("元に戻す(&U)"), QMessageBox::AcceptRole);
    // The button stays visible but greyed out when nothing can be taken back.
    undoButton->setEnabled(canUndo);
    QPushButton* dealButton = box->addButton(Notices::tr("カードを配る(&D)"), QMessageBox::AcceptRole);
    box->addButton(Notices::tr("閉じる"), QMessageBox::RejectRole);
    // Captures copies of both callbacks; closing with the close button or Esc matches neither
    // button, so nothing runs. Tying the connection to `parent` drops it if the main window goes
    // first.
    QObject::connect(box, &QMessageBox::finished, parent, [box, undoButton, dealButton, undo, deal] {
        if (box->clickedButton() == undoButton) {
            undo();
        } else if (box->clickedButton() == dealButton) {
            deal();
        }
    });
    box->open();
}

}  // namespace mukur3
