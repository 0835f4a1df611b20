// The settings, the window placement and the high scores, kept between runs in the user's settings
// store (Tavik/Mukur3) as text values: read once at start, written once at exit.
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

#include "engine/settings.h"
#include "formats/settings_text.h"

namespace mukur3 {

// Shown in the about box; not stored by the program.
struct DisplayValues {
    QString RegisteredOwner = "ZaZiZe";
    QString ProductId = "9999";
};
DisplayValues readDisplayValues();  // the account's full name (or login) and the system's name

class SettingsStore {
  public:
    SettingsStore();

    // Fills every value, the default where one is missing or unreadable, and sorts the high scores.
    // An unreadable value does not stop the start: its error text is returned for the error box.
    QStringList LoadSettings(Settings& settings, HighScores& scores, WindowBounds& window);
    // Writes every value of kStoredValues.
    void SaveSettings(const Settings& settings, const HighScores& scores, const WindowBounds& window);
    // The 20 high-score values alone, as soon as the table changes.
    void saveHighScores(const HighScores& scores);
    // The code that turns developer mode on in the options dialog: "DevCode", which the program
    // never writes, else a default. Never shown or logged.
    QString developerCode();

  private:
    QSettings store_;
};

}  // namespace mukur3
