// GoogleTest main for tests that need a Qt application; without a display they run offscreen.
#include <gtest/gtest.h>

#include <QApplication>

#include "qtsupport/process_end.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tests read the Japanese texts unless they choose English, whatever the machine's locale.
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    int status = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        status = RUN_ALL_TESTS();
    }
    // As the game ends: a test that opened the audio device would race Qt's sound system at exit.
    mukur3::endProcess(status);
}
