/*
 * Keeps one process-wide translator and the language row it stands for, and swaps them when the
 * stored choice changes. shownLanguage turns a choice byte and a locale into a row of kLanguages.
 * applyLanguage first drops any installed translator and falls back to the "ja" row, then loads
 * the chosen row's translation from the resources. So whenever no translator is installed the
 * language is Japanese, which is exactly what englishShown reads.
 */
#include "qtsupport/language.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

#include "engine/kinds/kind.h"

namespace mukur3 {

namespace {

const LanguageRow* listed(const QString& code) {
    for (const LanguageRow& row : kLanguages) {
        if (code == QLatin1String(row.code)) return &row;
    }
    return nullptr;
}

// The translation installed, and the language it is of.
struct Installed {
    std::unique_ptr<QTranslator> translator;
    // The program's own texts are Japanese, so with no translator the "ja" row is the one shown.
    const LanguageRow* language = listed("ja");
};
Installed& installed() {
    // A function-local static is built on first call, so listed runs then and not during static
    // initialisation.
    static Installed now;
    return now;
}

}  // namespace

const LanguageRow& shownLanguage(std::uint8_t choice, const QLocale& system) {
    // Choice 1 picks kLanguages[0] and 2 picks kLanguages[1]; 0 and any byte past the list's size
    // fall through to the system locale.
    if (choice >= 1 && choice <= kLanguages.size()) return kLanguages[choice - 1u];
    if (system.language() == QLocale::C) return *listed("ja");
    const LanguageRow* own = listed(QLocale::languageToCode(system.language()));
    return own ? *own : *listed("en");
}

void applyLanguage(std::uint8_t choice) {
    Installed& now = installed();
    const LanguageRow& shown = shownLanguage(choice);
    // Rows always come from kLanguages, so comparing addresses is enough to tell the same
    // language.
    if (&shown == now.language) return;
    if (now.translator) QCoreApplication::removeTranslator(now.translator.get());
    now.translator.reset();
    now.language = listed("ja");
    if (&shown == now.language) return;
    // If the load below fails, the Japanese state set just above stays in force.
    auto loaded = std::make_unique<QTranslator>();
    // Built in: it cannot be missing from a build.
    if (!loaded->load(QString(":/i18n/mukur3_%1.qm").arg(QLatin1String(shown.code)))) return;
    QCoreApplication::installTranslator(loaded.get());
    now.translator = std::move(loaded);
    now.language = &shown;
}

QString kindDescription(GameKind kind) {
    return QCoreApplication::translate("GameKinds", kindRow(kind).description);
}

bool englishShown() {
    // A translator is only ever installed for a row other than "ja".
    return installed().translator != nullptr;
}

}  // namespace mukur3
