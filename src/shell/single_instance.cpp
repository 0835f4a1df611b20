#include "shell/single_instance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMessageBox>
#include <QStandardPaths>
#include <QThread>

#include "qtsupport/resources.h"

namespace mukur3 {

namespace {

// How long a later start waits to reach the running game, and then for its answer: it may still be
// building its window, or dealing, which serves no events meanwhile.
constexpr int kPatienceMs = 5000;

// Where the lock and the socket may lie, best first: the user's own runtime folder, made for this,
// then beside the settings file, the one folder every game on that file shares anyway. Named after
// the settings file, so that the name needs nothing of the user's.
QStringList lockPaths(const QString& settingsFile) {
    const QFileInfo file(settingsFile);
    const QByteArray id =
        QCryptographicHash::hash(file.absoluteFilePath().toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    const QString name = "/mukur3-" + QString::fromLatin1(id);
    QStringList paths;
    // Qt answers an empty path when the folder is missing or not the user's own.
    if (const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        !runtime.isEmpty())
        paths << runtime + name;
    paths << file.absolutePath() + name;
    return paths;
}

}  // namespace

SingleInstance::SingleInstance(const QString& settingsFile) : settingsFile_(settingsFile) {}

SingleInstance::Start SingleInstance::start() {
    QDir().mkpath(QFileInfo(settingsFile_).absolutePath());
    QString failures;
    for (const QString& path : lockPaths(settingsFile_)) {
        lock_ = std::make_unique<QLockFile>(path + ".lock");
        // Held as long as the game runs: only a dead owner makes the lock stale, never its age.
        lock_->setStaleLockTime(0);
        socketName_ = path;
        if (lock_->tryLock(0)) return listen();
        if (lock_->error() == QLockFile::LockFailedError) return askUntilAnswered();
        failures += QStringLiteral("\n%1.lock").arg(path);
    }
    lock_.reset();
    // Better one game too many than none; the player knows to start only one.
    QMessageBox::warning(
        nullptr, windowTitleText(),
        QCoreApplication::translate(
            "mukur3", "ロックファイルを作れないため、同じ設定で二つ目のゲームが始まっても止められません。%1")
            .arg(failures));
    return Start::First;
}

SingleInstance::Start SingleInstance::askUntilAnswered() {
    const QDeadlineTimer patience(kPatienceMs);
    do {
        const auto asked = askRunningGame();
        if (asked == Start::Raised) return Start::Raised;
        if (asked == Start::NoAnswer || patience.hasExpired()) {
            QMessageBox::warning(
                nullptr, windowTitleText(),
                QCoreApplication::translate("mukur3", "むくる ３ はもう動いていますが、応答がありません。"));
            return Start::NoAnswer;
        }
        QThread::msleep(50);
    } while (!lock_->tryLock(0));
    // The game that held it ended meanwhile.
    return listen();
}

SingleInstance::Start SingleInstance::listen() {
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
