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

// How long a later start waits, all told, for the running game to answer: it may still be building
// its window, or ending.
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
    const auto left = [&] { return static_cast<int>(patience.remainingTime()); };
    do {
        QLocalSocket socket;
        socket.connectToServer(socketName_);
        // Connecting is the request; the game answers from its event loop. One that is ending leaves
        // the call unanswered, and it drops as that game ends, just before its lock comes free.
        if (socket.waitForConnected(left()) && socket.waitForReadyRead(left())) return Start::Raised;
        if (patience.hasExpired()) {
            QMessageBox::warning(
                nullptr, windowTitleText(),
                QCoreApplication::translate("mukur3", "むくる ３ はもう動いていますが、応答がありません。"));
            return Start::NoAnswer;
        }
        // Not listening, or gone: it has just taken the lock or is letting it go, a few calls either way.
        QThread::yieldCurrentThread();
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

void SingleInstance::serve(QWidget* window) {
    window_ = window;
    answer();  // requests that came while the window was being built
}

void SingleInstance::answer() {
    if (!window_ || !server_.hasPendingConnections()) return;
    if (!window_->isVisible()) {
        // Closed, ending: a start that asks now is left waiting; its call drops as this game ends.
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
