// むくる ３: a hanafuda solitaire.
#include <sys/socket.h>
#include <unistd.h>
#include <QApplication>
#include <QSettings>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>
#include <csignal>
#include <functional>
#include <optional>
#include <utility>

#include "dialogs/logo.h"
#include "qtsupport/language.h"
#include "qtsupport/process_end.h"
#include "shell/close_box.h"
#include "shell/main_form.h"
#include "shell/single_instance.h"

namespace {

int signalPipe[2];

// Only a write is safe here; the window closes from the event loop.
void onTerminate(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = write(signalPipe[0], &byte, 1);
}

// Runs `then` once, when `splash` is on the screen, so that it shows while the window is built; or
// after a second, where the splash is never exposed (under a locked screen).
class OnceOnScreen : public QObject {
  public:
    OnceOnScreen(QWidget* splash, std::function<void()> then)
        : QObject(splash), window_(splash->windowHandle()), then_(std::move(then)) {
        window_->installEventFilter(this);
        later();  // it may have been exposed as it was shown
        QTimer::singleShot(1000, this, [this] { run(); });
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Expose) later();
        return false;
    }

  private:
    QWindow* window_;
    std::function<void()> then_;

    // Once the window has taken the event in and put its picture on the screen.
    void later() {
        QTimer::singleShot(0, this, [this] {
            if (window_->isExposed()) run();
        });
    }
    void run() {
        if (const auto then = std::exchange(then_, nullptr)) then();
    }
};

int run(int argc, char** argv) {
    QApplication app(argc, argv);
    mukur3::applyLanguage(0);  // the system's, until the settings are read
    // Ties the window to its menu entry, which Wayland desktops go by.
    QGuiApplication::setDesktopFileName("org.mukur3.Mukur3");
    // One game per settings file: a second start brings the first forward and ends.
    mukur3::SingleInstance instance(
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "Tavik", "Mukur3").fileName());
    if (const auto start = instance.start(); start != mukur3::SingleInstance::Start::First)
        return start == mukur3::SingleInstance::Start::Raised ? 0 : 1;
    // The fonts the texts are drawn with, where the system does not have them.
    QFont::insertSubstitution(QString::fromUtf8("ＭＳ ゴシック"), "IPAGothic");
    QFont::insertSubstitution(QString::fromUtf8("ＭＳ Ｐゴシック"), "IPAPGothic");
    QFont::insertSubstitution(QString::fromUtf8("ＭＳ 明朝"), "IPAMincho");
    // The splash shows while the window is built, and for two seconds after.
    auto* logo = new mukur3::TLogo;
    std::optional<mukur3::TMainForm> form;
    std::optional<mukur3::CloseBoxWatch> closeBox;
    new OnceOnScreen(logo, [&] {
        form.emplace();
        form->splashForm = logo;
        // A session ending or a kill closes the window the normal way, so the settings are saved.
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) == 0) {
            auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, &*form);
            QObject::connect(notifier, &QSocketNotifier::activated, &*form, [&form] {
                char byte;
                [[maybe_unused]] const auto read = ::read(signalPipe[1], &byte, 1);
                form->close();
            });
            for (int signal : {SIGTERM, SIGHUP, SIGINT})
                std::signal(signal, onTerminate);
        }
        form->show();
        instance.serve(&*form);
        closeBox.emplace(&*form);
        logo->raise();  // over the window until the first tick of its timer
    });
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    mukur3::endProcess(run(argc, argv));
}
