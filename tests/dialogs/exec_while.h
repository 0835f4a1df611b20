// Runs a modal dialog in a test.
#pragma once

#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

namespace mukur3 {

// Runs the dialog modally while `act` runs inside its loop, once the dialog is the active window; a
// dialog that does not close within a second gives -1 instead of hanging the test.
inline int execWhile(QDialog& dialog, const std::function<void()>& act) {
    QTimer::singleShot(0, &dialog, [&dialog, act] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        act();
    });
    QTimer::singleShot(1000, &dialog, [&dialog] { dialog.done(-1); });
    return dialog.exec();
}

}  // namespace mukur3
