// The language of the texts: Japanese, as the program is written, or English from the translation
// built into it.
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>

#include "engine/languages.h"
#include "engine/settings.h"

namespace mukur3 {

// The stored choice: 0 follows the system, then the languages of kLanguages in their order.
enum class LanguageChoice : std::uint8_t { System = 0, Japanese = 1, English = 2 };

// The language a choice shows: a listed one as chosen; for the system's, its own language where it
// is listed, Japanese where it names none ("C"), and English for any other.
const LanguageRow& shownLanguage(std::uint8_t choice, const QLocale& system = QLocale::system());

// Installs the language's translation in place of the one before (Japanese has none); open
// widgets get a LanguageChange event.
void applyLanguage(std::uint8_t choice);
// Whether the texts are translated: the help's English half serves every translation.
bool englishShown();

// What a game kind is, in a line of the language shown.
QString kindDescription(GameKind kind);

}  // namespace mukur3
