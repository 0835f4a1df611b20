/*
 * Shared helpers for the game's dialogs. A dialog calls setUpDialogForm first, which sets the
 * caption, font and fixed size, and centreOnScreen afterwards, because centring reads the size
 * already set. confirmed asks a Yes/No question with Japanese button captions.
 */
#include "dialogs/dialog_form.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace mukur3 {

QFont fontOf(const char* family, int pixelSize, bool bold) {
    QFont font(QString::fromUtf8(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void setUpDialogForm(QDialog& dialog, const QString& caption, int width, int height) {
    dialog.setWindowTitle(caption);
    dialog.setFont(fontOf("ＭＳ Ｐゴシック", 12));
    dialog.setFixedSize(width, height);
    dialog.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
}

void centreOnScreen(QDialog& dialog) {
    const QWidget* parent = dialog.parentWidget();
    // If neither the parent's screen nor a primary screen is available, the dialog keeps its
    // current position.
    if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // For example, a 393-wide dialog on a 1920-wide area whose left edge is 0 lands at x =
        // (1920 - 393) / 2 = 763.
        dialog.move(area.left() + (area.width() - dialog.width()) / 2,
                    area.top() + (area.height() - dialog.height()) / 2);
    }
}

bool confirmed(QWidget& parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, parent.windowTitle(), question, QMessageBox::Yes | QMessageBox::No,
                    &parent);
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("mukur3", "はい(&Y)"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("mukur3", "いいえ(&N)"));
    // No is the default, so Enter declines; any result other than Yes returns false.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace mukur3
