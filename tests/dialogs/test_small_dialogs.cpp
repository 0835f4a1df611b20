/*
 * Checks four small windows: the retry dialog's result codes, the about box, the help window's
 * hide and restore, and the logo's shaped outline. execWhile runs a dialog modally while a
 * callback acts on it and returns the exec result, and type sends keys to whatever has focus, as a
 * player's typing would.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBitmap>
#include <QTest>
#include <QTimer>
#include <functional>

#include "dialogs/about_box.h"
#include "dialogs/help_window.h"
#include "dialogs/logo.h"
#include "dialogs/retry_dlg.h"
#include "exec_while.h"
#include "qtsupport/resources.h"

namespace mukur3 {
namespace {

// A key as the player types it: to the focused control, if any window still has one.
void type(Qt::Key key) {
    // With no focused widget the key is dropped, so a case's later keys do nothing once the dialog
    // has closed.
    if (QWidget* focus = QApplication::focusWidget()) QTest::keyClick(focus, key);
}

TEST(RetryDlg, EnterSaysYesAndEverythingElseNo) {
    struct Case {
        const char* what;
        std::function<void(TRetryDlg&)> act;
        int result;
    };
    // Yes ways expect 6 and no ways 7; Enter alone gives 6 while Tab then Enter gives 7, so focus
    // starts on a button that answers yes and Tab moves it to one that answers no.
    const Case cases[] = {
        {"Enter", [](TRetryDlg&) { type(Qt::Key_Return); }, 6},
        {"keypad Enter", [](TRetryDlg&) { type(Qt::Key_Enter); }, 6},
        {"Esc", [](TRetryDlg&) { type(Qt::Key_Escape); }, 7},
        {"close box", [](TRetryDlg& d) { d.close(); }, 7},
        {"No button", [](TRetryDlg& d) { QTest::mouseClick(d.BitBtn2, Qt::LeftButton); }, 7},
        {"Yes button", [](TRetryDlg& d) { QTest::mouseClick(d.BitBtn1, Qt::LeftButton); }, 6},
        // Enter presses the focused button.
        {"Tab, Enter",
         [](TRetryDlg&) {
             type(Qt::Key_Tab);
             type(Qt::Key_Return);
         },
         7},
        {"Tab, Esc",
         [](TRetryDlg&) {
             type(Qt::Key_Tab);
             type(Qt::Key_Escape);
         },
         7},
    };
    for (const Case& c : cases) {
        // A fresh dialog per case, since each run ends the previous one.
        TRetryDlg dialog;
        EXPECT_EQ(execWhile(dialog, [&] { c.act(dialog); }), c.result) << c.what;
    }
    TRetryDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("クリア"));
    EXPECT_EQ(dialog.size(), QSize(305, 111));
    EXPECT_FALSE(dialog.Image1->pixmap().isNull());
}

TEST(AboutBox, ShowsTheValuesItWasGivenAndIgnoresEsc) {
    const DisplayValues values{QStringLiteral("Hanako Example"), QStringLiteral("Debian GNU/Linux 12")};
    TAboutBox box(values);
    EXPECT_EQ(box.UserNameLabel->text(), values.RegisteredOwner);
    EXPECT_EQ(box.UserIdLabel->text(), values.ProductId);
    EXPECT_EQ(box.windowTitle(), QString::fromUtf8("むくる３ のﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(box.size(), QSize(393, 178));
    EXPECT_EQ(box.Version->text(), "Version 2.0045");
    EXPECT_FALSE(box.ProgramIcon->pixmap().isNull());
    bool stillOpenAfterEsc = false;
    // Esc must leave the box open; Return then closes it with result 1.
    const int result = execWhile(box, [&box, &stillOpenAfterEsc] {
        type(Qt::Key_Escape);
        // Lets any close that Esc triggered happen before visibility is read.
        QApplication::processEvents();
        stillOpenAfterEsc = box.isVisible();
        type(Qt::Key_Return);
    });
    EXPECT_TRUE(stillOpenAfterEsc);
    EXPECT_EQ(result, 1);
}

TEST(HelpWindow, EscAndCtrlWPutItAwayAndItComesBackAsItWasLeft) {
    QWidget owner;
    owner.setGeometry(100, 100, 400, 300);
    HelpWindow help(&owner);
    EXPECT_EQ(help.windowTitle(), QString::fromUtf8("むくる ３ ヘルプ"));
    // Both keys put the window away; the loop repeats the same checks for each.
    for (const QKeyCombination keys : {QKeyCombination(Qt::Key_Escape), Qt::CTRL | Qt::Key_W}) {
        help.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
        // Moved and resized after showing so the restore can be told apart from the initial
        // placement.
        help.setGeometry(180, 170, 500, 420);  // where the player left it
        QTest::keyClick(&help, keys.key(), keys.keyboardModifiers());
        EXPECT_FALSE(help.isVisible()) << QKeySequence(keys).toString().toStdString();
        help.open();
        EXPECT_EQ(help.geometry().size(), QSize(500, 420));
        EXPECT_EQ(help.geometry().topLeft(), QPoint(180, 170));
        help.close();
    }
}

// The logo shows itself on construction at a fixed rectangle, and its mask cuts away everything
// but the cards.
TEST(Logo, IsShapedLikeThreeFannedCards) {
    TLogo logo;
    EXPECT_TRUE(logo.isVisible());
    EXPECT_EQ(logo.geometry(), QRect(371, 303, 307, 205));
    const QRegion shape = logo.mask();
    // Corners of each card, just inside and just outside.
    for (const QPoint inside : {QPoint(0, 0), QPoint(60, 0), QPoint(60, 99), QPoint(0, 99), QPoint(61, 16),
                                QPoint(104, 16), QPoint(44, 115), QPoint(88, 115), QPoint(89, 133),
                                QPoint(149, 33), QPoint(149, 133), QPoint(75, 60)}) {
        EXPECT_TRUE(shape.contains(inside)) << inside.x() << "," << inside.y();
    }
    for (const QPoint outside : {QPoint(61, 0), QPoint(61, 15), QPoint(0, 100), QPoint(43, 100),
                                 QPoint(105, 32), QPoint(150, 33), QPoint(149, 134), QPoint(88, 116),
                                 QPoint(200, 100), QPoint(306, 204), QPoint(120, 10), QPoint(20, 125)}) {
        EXPECT_FALSE(shape.contains(outside)) << outside.x() << "," << outside.y();
    }
    // It shows the logo picture from its top-left corner.
    const QImage picture = loadBitmap(kLogoBitmap).convertToFormat(QImage::Format_RGB32);
    // Both images are converted to one format so pixel values compare directly; the points sampled
    // all lie inside the mask.
    const QImage shown = logo.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const QPoint p : {QPoint(0, 0), QPoint(30, 50), QPoint(75, 60), QPoint(120, 100), QPoint(149, 133)})
        EXPECT_EQ(shown.pixel(p), picture.pixel(p)) << p.x() << "," << p.y();
}

}  // namespace
}  // namespace mukur3
