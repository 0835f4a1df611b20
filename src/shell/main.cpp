// むくる ３: a hanafuda solitaire.
#include <sys/socket.h>
#include <unistd.h>
#include <QApplication>
#include <QSocketNotifier>
#include <csignal>

#include "shell/main_form.h"

namespace {

int signalPipe[2];

// Only a write is safe here; the window closes from the event loop.
void onTerminate(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = write(signalPipe[0], &byte, 1);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The fonts the texts are drawn with, where the system does not have them.
    QFont::insertSubstitution(QString::fromUtf8("ＭＳ ゴシック"), "IPAGothic");
    QFont::insertSubstitution(QString::fromUtf8("ＭＳ Ｐゴシック"), "IPAPGothic");
    QFont::insertSubstitution(QString::fromUtf8("ＭＳ 明朝"), "IPAMincho");
    mukur3::TMainForm form;
    // A session ending or a kill closes the window the normal way, so the settings are saved.
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) == 0) {
        auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, &form);
        QObject::connect(notifier, &QSocketNotifier::activated, &form, [&form] {
            char byte;
            [[maybe_unused]] const auto read = ::read(signalPipe[1], &byte, 1);
            form.close();
        });
        for (int signal : {SIGTERM, SIGHUP, SIGINT})
            std::signal(signal, onTerminate);
    }
    form.show();
    return QApplication::exec();
}
