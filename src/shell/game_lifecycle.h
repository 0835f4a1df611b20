// What becomes of the game on the table: kept in the store after every move and at exit, offered
// again at the next start, and thrown away (counted as lost) only when the player agrees.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "engine/engine.h"
#include "qtsupport/settings_store.h"

namespace mukur3 {

class GameLifecycle {
    Q_DECLARE_TR_FUNCTIONS(mukur3::GameLifecycle)

  public:
    // `tell` shows the notice of a save that failed; the boxes open over `window`.
    GameLifecycle(Engine& engine, SettingsStore& store, QWidget* window,
                  std::function<void(const std::optional<QString>&)> tell)
        : engine_(engine), store_(store), window_(window), tell_(std::move(tell)) {}

    // At start: the game kept at the last exit, to go on with, asking first unless told not to; a
    // kept game that does not check out is dropped with a notice. Either way it leaves the store.
    std::optional<SavedGame> offer();
    bool offered() const { return offered_; }
    // After every move, so that a game survives a kill too: the game in progress written to the
    // store, or the kept one removed when none is. Not before the kept game was offered, which
    // this would overwrite.
    void keep();
    // Whether a game in progress may be thrown away for a new deal: asks unless told not to. A game
    // thrown away is counted as lost and no longer kept.
    bool mayDiscard();
    // After the options: other rules need another deal; a game in progress stays for the looks,
    // the sound and the like, or when the player keeps it, and then the rules stay as they were.
    // Whether to deal again.
    bool dealsAgainAfter(const Settings& before);

  private:
    Engine& engine_;
    SettingsStore& store_;
    QWidget* window_;
    std::function<void(const std::optional<QString>&)> tell_;
    bool offered_ = false;

    bool askDiscard();
};

}  // namespace mukur3
