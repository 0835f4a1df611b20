#include "shell/single_instance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMessageBox>
#include <QStandardPaths>
#include <QThread>

#include "shell/resources.h"

namespace mukur3 {

namespace {

// How long a later start waits to reach the running game, and then for its answer: it may still be
// building its window, or dealing, which serves no events meanwhile.
constexpr int kPatienceMs = 5000;

// In the user's own runtime folder, so the name needs nothing of the user's; one per settings file.
QString socketPath(const QString& settingsFile) {
    const QByteArray file = QFileInfo(settingsFile).absoluteFilePath().toUtf8();
    const QByteArray id = QCryptographicHash::hash(file, QCryptographicHash::Sha1).toHex().left(16);
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/mukur3-" +
           QString::fromLatin1(id);
}

}  // namespace

SingleInstance::SingleInstance(const QString& settingsFile)
    : socketName_(socketPath(settingsFile)), lock_(socketName_ + ".lock") {
    // Held as long as the game runs: only a dead owner makes the lock stale, never its age.
    lock_.setStaleLockTime(0);
}

SingleInstance::Start SingleInstance::start() {
    const QDeadlineTimer patience(kPatienceMs);
    while (!lock_.tryLock(0)) {
        if (lock_.error() != QLockFile::LockFailedError) {
            qWarning("no lock file %s: %d", qPrintable(socketName_), static_cast<int>(lock_.error()));
            return Start::First;  // better one game too many than none
        }
        const auto asked = askRunningGame();
        if (asked == Start::Raised) return Start::Raised;
        if (asked == Start::NoAnswer || patience.hasExpired()) {
            QMessageBox::warning(
                nullptr, windowTitleText(),
                QCoreApplication::translate("mukur3", "むくる ３ はもう動いていますが、応答がありません。"));
            return Start::NoAnswer;
        }
        QThread::msleep(50);
    }
    QLocalServer::removeServer(socketName_);  // left behind by a game that was killed
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] { answer(); });
    if (!server_.listen(socketName_)) qWarning("%s", qPrintable(server_.errorString()));
    return Start::First;
}

// Nothing when the game holding the lock cannot be reached yet (still starting) or went away
// meanwhile (ending): the caller tries again.
std::optional<SingleInstance::Start> SingleInstance::askRunningGame() {
    QLocalSocket socket;
    socket.connectToServer(socketName_);
    if (!socket.waitForConnected(kPatienceMs)) return std::nullopt;
    // Connecting is the request; the game answers from its event loop.
    if (socket.waitForReadyRead(kPatienceMs)) return Start::Raised;
    if (socket.state() == QLocalSocket::ConnectedState) return Start::NoAnswer;
    return std::nullopt;
}

void SingleInstance::serve(QWidget* window) {
    window_ = window;
    answer();  // requests that came while the window was being built
}

void SingleInstance::answer() {
    if (!window_ || !server_.hasPendingConnections()) return;
    if (!window_->isVisible()) {
        // Closed, ending: a start that asks now gets no answer, and takes over once the lock is free.
        server_.close();
        return;
    }
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        dialog->raise();
        dialog->activateWindow();
    }
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        socket->write("1");
        socket->disconnectFromServer();
    }
}

}  // namespace mukur3
