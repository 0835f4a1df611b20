// One game per settings file: two games would overwrite each other's high scores. The first start
// holds a lock file and listens on a local socket; a later start asks it over the socket to bring
// its window forward and ends.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

namespace mukur3 {

class SingleInstance {
  public:
    enum class Start {
        First,     // this is the game: go on
        Raised,    // the running game came forward: end
        NoAnswer,  // a game runs but does not answer: end (a message box has said so)
    };

    // `settingsFile` names what the games share; the lock and the socket are named after it, in the
    // user's runtime folder, or beside the settings file where that folder is missing or unusable.
    explicit SingleInstance(const QString& settingsFile);

    Start start();
    // Later starts bring `window` forward (a dialog open over it too).
    void serve(QWidget* window);

  private:
    QString settingsFile_;
    QString socketName_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
    QPointer<QWidget> window_;

    // Asks the game holding the lock to come forward, until it answers, does not, or ends.
    Start askUntilAnswered();
    Start listen();
    void answer();
};

}  // namespace mukur3
