/*
 * Keeps at most one Qt base translator installed in the application and swaps it each time the
 * interface language changes.
 */
#include "gui/common/QtTranslations.h"

#include "core/i18n/LanguagePack.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace QtTranslations {

bool follow(const QString &packLanguage)
{
    // The static owner keeps the installed translator alive; removing it from the application
    // before reset means the application never holds a deleted translator.
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    const QLocale locale = LanguagePack::localeOf(packLanguage);
    // C and English install nothing and return false, since Qt's own texts are already English.
    if (locale.language() == QLocale::C || locale.language() == QLocale::English)
        return false;
    auto translator = std::make_unique<QTranslator>();
    // Looks for a file such as qtbase_de.qm in Qt's translations folder; when none loads, the
    // earlier translator stays removed.
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

} // namespace QtTranslations
