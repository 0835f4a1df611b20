/*
 * Builds the about box as a fixed 393 x 178 dialog with labels, a sunken rule and an OK button at
 * fixed positions. The owner name and product id are shown exactly as passed in. The dialog is
 * centred on the screen only after its size is fixed. Esc is swallowed, so only OK, Enter or the
 * close box dismiss it.
 */
#include "dialogs/about_box.h"
#include "dialogs/dialog_form.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "formats/resource_error.h"
#include "qtsupport/resources.h"

namespace mukur3 {

namespace {

// Places the label's top-left at (x, y) and sizes it to fit its text as set at that moment.
QLabel* labelAt(const QString& text, int x, int y, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

}  // namespace

TAboutBox::TAboutBox(const DisplayValues& values, QWidget* parent) : QDialog(parent) {
    setUpDialogForm(*this, tr("むくる３ のﾊﾞｰｼﾞｮﾝ情報"), 393, 178);
    const QFont font = this->font();
    QPalette black = palette();
    black.setColor(QPalette::WindowText, Qt::black);

    ProgramIcon = new QLabel(this);
    ProgramIcon->setGeometry(20, 12, 32, 32);
    ProgramIcon->setAlignment(Qt::AlignCenter);
    ProgramIcon->setScaledContents(true);
    // A ResourceError while loading the icon is caught, which leaves an empty 32 x 32 label in its
    // place.
    try {
        ProgramIcon->setPixmap(loadToolbarPicture(QStringLiteral("program")));
    } catch (const ResourceError&) {
        // The box reads as well without it.
    }

    ProductName = new QLabel(QStringLiteral("Tavik's Card Game 3"), this);
    QFont heavy(QStringLiteral("Arial Black"));
    heavy.setPixelSize(13);
    heavy.setWeight(QFont::Black);  // where the face is missing, the heaviest sans there is
    heavy.setStyleHint(QFont::SansSerif);
    ProductName->setFont(heavy);
    ProductName->setPalette(black);
    ProductName->setGeometry(100, 8, 169, 18);

    Label1 = labelAt(tr(" むくる ３"), 100, 36, this);
    QFont bold = font;
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setPalette(black);
    // labelAt sized the label for the plain font, so it is sized again after the bold font is set.
    Label1->adjustSize();
    Version = labelAt(QStringLiteral("Version 2.0045"), 164, 36, this);
    Notice = labelAt(QStringLiteral("Copyright (C) Tavik. All rights reserved."), 100, 60, this);

    Bevel1 = new QFrame(this);
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Bevel1->setGeometry(20, 84, 365, 2);

    Label2 = labelAt(tr("ﾕｰｻﾞｰ名  :"), 28, 100, this);
    UserNameLabel = labelAt(values.RegisteredOwner, 104, 100, this);
    UserIdLabel = labelAt(values.ProductId, 104, 120, this);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setGeometry(312, 148, 70, 21);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    // Centring reads the dialog's width and height, so it must come after setUpDialogForm has
    // fixed the size.
    centreOnScreen(*this);
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    // QDialog's default handling would reject the dialog on Esc, so the key is dropped before it
    // reaches the base class.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

}  // namespace mukur3
