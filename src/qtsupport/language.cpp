#include "qtsupport/language.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

#include "engine/kinds/kind.h"

namespace mukur3 {

namespace {

std::unique_ptr<QTranslator>& english() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

}  // namespace

bool showsEnglish(std::uint8_t choice, const QLocale& system) {
    switch (static_cast<LanguageChoice>(choice)) {
        case LanguageChoice::Japanese:
            return false;
        case LanguageChoice::English:
            return true;
        default:
            return system.language() != QLocale::Japanese && system.language() != QLocale::C;
    }
}

void applyLanguage(std::uint8_t choice) {
    auto& translator = english();
    if (showsEnglish(choice) == bool(translator)) return;
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
        return;
    }
    auto loaded = std::make_unique<QTranslator>();
    // Built in: it cannot be missing from a build.
    if (!loaded->load(":/i18n/mukur3_en.qm")) return;
    QCoreApplication::installTranslator(loaded.get());
    translator = std::move(loaded);
}

QString kindDescription(GameKind kind) {
    return QCoreApplication::translate("GameKinds", kindRow(kind).description);
}

bool englishShown() {
    return bool(english());
}

}  // namespace mukur3
