/*
 * Builds the play-again question as a fixed-size dialog: a sunken frame holding a picture and a
 * bold question, then Yes and No buttons that end the dialog with kYes or kNo. The picture is
 * optional, because a failed resource load leaves its label empty.
 */
#include "dialogs/retry_dlg.h"
#include "dialogs/dialog_form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include "formats/resource_error.h"
#include "qtsupport/resources.h"

namespace mukur3 {

TRetryDlg::TRetryDlg(QWidget* parent) : QDialog(parent) {
    setUpDialogForm(*this, tr("クリア"), 305, 111);
    const QFont font = this->font();

    Bevel1 = new QFrame(this);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(4, 4, 297, 73);

    Image1 = new QLabel(this);
    Image1->setGeometry(52, 24, 32, 32);
    // Only ResourceError is caught here; any other exception from the load leaves the constructor.
    try {
        Image1->setPixmap(loadToolbarPicture(QStringLiteral("retry")));
    } catch (const ResourceError&) {
        // Without its picture the question still stands.
    }

    Label1 = new QLabel(tr("もう一度？"), this);
    QFont question = font;
    question.setPixelSize(16);
    question.setBold(true);
    Label1->setFont(question);
    Label1->move(124, 36);
    Label1->adjustSize();

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogYesButton), tr("はい(&Y)"), this);
    BitBtn1->setGeometry(72, 84, 77, 23);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(kYes); });

    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogNoButton), tr("いいえ(&N)"), this);
    BitBtn2->setGeometry(160, 84, 77, 23);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { done(kNo); });
    // Focus starts on the default Yes button, so Enter answers yes at once.
    BitBtn1->setFocus();

    centreOnScreen(*this);
}

}  // namespace mukur3
