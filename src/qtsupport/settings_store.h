// The settings, the window placement and the high scores, kept between runs in the user's settings
// store (Tavik/Mukur3) as text values: read at start, the settings and the high scores written as
// soon as they change, everything again at exit.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <bitset>
#include <optional>
#include <vector>

#include "engine/saved_game.h"
#include "engine/settings.h"
#include "engine/statistics.h"
#include "formats/settings_text.h"

namespace mukur3 {

// Shown in the about box; not stored by the program.
struct DisplayValues {
    QString RegisteredOwner = "ZaZiZe";
    QString ProductId = "9999";
};
DisplayValues readDisplayValues();  // the account's full name (or login) and the system's name

// Each load and save opens the store afresh: QSettings keeps the first error it met for good, and
// another game may have written meanwhile. A save that fails returns the notice for the player, the first
// time only for each reason in a run; the values stay in memory and the next save writes them again.
class SettingsStore {
  public:
    SettingsStore();

    // The file the values live in.
    const QString& fileName() const { return fileName_; }

    // Fills every value, the default where one is missing, unreadable or out of its range, and
    // sorts the high scores. Nothing stops the start: every problem comes back as one line, the
    // file's first, then the values' in the order of kStoredValues, then the statistics records'.
    QStringList LoadSettings(Settings& settings, HighScores& scores, WindowBounds& window);
    // Every value of kStoredValues, the high scores merged as saveHighScores does.
    std::optional<QString> SaveSettings(const Settings& settings, HighScores& scores,
                                        const WindowBounds& window);
    // The settings alone, as soon as the options dialog or a toggle changes them.
    std::optional<QString> saveOptions(const Settings& settings);
    // The high scores, merged first with the table stored now (by another running game, say): an
    // entry of either is kept, the same score and date being one entry. `scores` becomes the
    // merged table.
    std::optional<QString> saveHighScores(HighScores& scores);
    // The table as it is, without a merge: the high-score dialog's Clear.
    std::optional<QString> replaceHighScores(const HighScores& scores);
    // The statistics as stored now, by this game or another, with what this one could not write
    // yet. A damaged record reads as empty (LoadSettings lists it).
    Statistics loadStatistics();
    // Adds a finished game to its record as stored now, under the lock the high scores take, so
    // that another running game's results stay.
    std::optional<QString> saveGameResult(const GameResult& result);
    // Empties the records of one kind, or of every kind: the statistics dialog's reset.
    std::optional<QString> resetStatistics(std::optional<GameKind> kind);
    // The game in progress kept over an exit, in the group "Resume" beside the values: written at
    // exit, read at the next start, removed once resumed or declined.
    std::optional<QString> saveGame(const SavedGameText& game);
    SavedGameText loadSavedGame();  // empty when none is kept
    std::optional<QString> removeSavedGame();
    // Whether a failed save waits to be written; retryUnsaved writes it now if it can (the notice as
    // the saves give it), so that it lands once the disk takes it without waiting for another save.
    bool hasUnsaved() const;
    std::optional<QString> retryUnsaved();
    // The code that turns developer mode on in the options dialog: "DevCode", which the program
    // never writes, else a default. Never shown or logged.
    QString developerCode();

  private:
    using Homes = std::bitset<3>;  // by StoredIn
    enum class Merge { No, Yes };
    // Writes the values of `state` that live in `homes`, and those a failed save left; the high
    // scores merged first when `merge` says so, into `state` too.
    std::optional<QString> save(const char* what, StoredState& state, Homes homes, Merge merge);
    std::optional<QString> tell(const char* what, const QString& why);

    QString fileName_;
    QSet<QString> toldReasons_;
    // What failed saves could not write, for the next save to write.
    Homes unsaved_;
    StoredState unsavedState_;
    Merge unsavedMerge_ = Merge::Yes;
    // Statistics not written yet: the records to empty first, then the results to add.
    std::bitset<kStatisticsRecords> unsavedResets_;
    std::vector<GameResult> unsavedResults_;
    // The kept game a failed save or removal left: its text, or empty text for none kept.
    std::optional<SavedGameText> unsavedGame_;
};

}  // namespace mukur3
