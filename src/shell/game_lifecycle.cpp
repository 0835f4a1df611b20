/*
 * Keeps the game in progress in the settings store across runs. offer reads and removes the kept
 * game at start, and keep rewrites or removes it after moves. mayDiscard and dealsAgainAfter
 * decide, asking when the options say to, whether a game in progress may be thrown away. keep does
 * nothing until offer has run, so the kept game is never overwritten before it is read. Each store
 * call's result goes to tell_.
 */
#include "shell/game_lifecycle.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>

namespace mukur3 {

std::optional<SavedGame> GameLifecycle::offer() {
    // This is set even when nothing is kept, so that keep writes from here on.
    offered_ = true;
    const SavedGameText text = store_.loadSavedGame();
    if (text.empty()) return std::nullopt;
    const SavedGameReading read = decodeSavedGame(text);
    bool resume = false;
    // A corrupt record gets a warning and is still removed below, so it is not offered again.
    if (!read.game) {
        QMessageBox::warning(window_, window_->windowTitle(),
                             tr("前回のゲームは記録が壊れているため、続けられません。\n\n%1")
                                 .arg(QCoreApplication::translate("SavedGame", read.problemText.c_str())
                                          .arg(QString::fromStdString(read.problemKey))));
    } else if (engine_.settings.bAutoResume) {
        resume = true;
    } else {
        QMessageBox box(QMessageBox::Question, window_->windowTitle(), tr("前回のゲームを続けますか？"),
                        QMessageBox::NoButton, window_);
        QPushButton* yes = box.addButton(tr("はい(&Y)"), QMessageBox::YesRole);
        box.addButton(tr("いいえ(&N)"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.exec();
        // A window closed meanwhile keeps the game for the next start.
        if (!window_->isVisible()) return std::nullopt;
        resume = box.clickedButton() == yes;
    }
    // Reached on every answer but a closed window, so a refused game leaves the store just as a
    // resumed one does.
    tell_(store_.removeSavedGame());
    if (!resume) return std::nullopt;
    return read.game;
}

void GameLifecycle::keep() {
    if (!offered_) return;
    if (engine_.inProgress()) {
        tell_(store_.saveGame(encodeSavedGame(engine_.savedGame())));
    } else {
        tell_(store_.removeSavedGame());
    }
}

bool GameLifecycle::mayDiscard() {
    // With no game in progress there is nothing to lose, so there is no question to ask.
    if (!engine_.inProgress()) return true;
    if (!engine_.settings.bNoDiscardAsk && !askDiscard()) return false;
    // Gone from the store the moment it is thrown away: a kill during the next deal must not bring
    // it back, least of all once it is counted as lost.
    if (offered_) tell_(store_.removeSavedGame());
    engine_.abandonGame();
    return true;
}

bool GameLifecycle::askDiscard() {
    QMessageBox box(QMessageBox::Question, window_->windowTitle(), tr("このゲームを破棄しますか？"),
                    QMessageBox::NoButton, window_);
    QPushButton* yes = box.addButton(tr("はい(&Y)"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(tr("いいえ(&N)"), QMessageBox::NoRole);
    box.setDefaultButton(no);  // a game is not lost to a stray Enter
    // The box owns the check box, so it is destroyed with the box when this call ends.
    auto* dontAsk = new QCheckBox(tr("今後は確認しない"), &box);
    box.setCheckBox(dontAsk);
    box.exec();
    // The choice is saved at once, whichever button was pressed.
    if (dontAsk->isChecked()) {
        engine_.settings.bNoDiscardAsk = true;
        tell_(store_.saveOptions(engine_.settings));
    }
    return box.clickedButton() == yes;
}

bool GameLifecycle::dealsAgainAfter(const Settings& before) {
    Settings& now = engine_.settings;
    const bool rulesChanged = before.GAME != now.GAME || before.Level != now.Level ||
                              before.MEKURI != now.MEKURI || before.SETCARD != now.SETCARD;
    // Without a game in progress, every options change deals again. With one, only a change of
    // these four rules does.
    if (!engine_.inProgress()) return true;
    if (!rulesChanged) return false;
    if (mayDiscard()) return true;
    // The player kept the game, so its rules go back to what they were, while the other options
    // stay as chosen.
    now.GAME = before.GAME;
    now.Level = before.Level;
    now.MEKURI = before.MEKURI;
    now.SETCARD = before.SETCARD;
    return false;
}

}  // namespace mukur3
