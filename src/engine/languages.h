// The languages the texts can be shown in, in the order of their stored numbers: 0 follows the
// system, 1 is the first here. Japanese is the program as written; each other language is its
// translation, translations/mukur3_<code>.ts, built in. A new language is that file and its line here.
#pragma once

#include <array>

namespace mukur3 {

struct LanguageRow {
    const char* code;     // as the translation file and the system's locale name it
    const char* ownName;  // as the language names itself, in the language setting
};
inline constexpr auto kLanguages = std::to_array<LanguageRow>({
    {"ja", "日本語"},
    {"en", "English"},
});

}  // namespace mukur3
