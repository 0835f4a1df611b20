// The language of the texts: Japanese, as the program is written, or English from the translation
// built into it.
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>

#include "engine/settings.h"

namespace mukur3 {

// The stored choice: 0 follows the system, 1 is Japanese, 2 English.
enum class LanguageChoice : std::uint8_t { System = 0, Japanese = 1, English = 2 };

// Whether a choice shows English: the system's own language is followed when it is Japanese or
// not set ("C"), and any other gets English, the only other language there is.
bool showsEnglish(std::uint8_t choice, const QLocale& system = QLocale::system());

// Installs the English translation or removes it; open widgets get a LanguageChange event.
void applyLanguage(std::uint8_t choice);
bool englishShown();

// What a game kind is, in a line of the language shown.
QString kindDescription(GameKind kind);

}  // namespace mukur3
