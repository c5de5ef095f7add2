/*
 * Sets the default locale and installs Qt's translation.
 */
#include "RussianLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zifarion {

void UseRussianLanguage(QCoreApplication& application)
{
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QLocale::setDefault(russian);
    // Installing does not pass ownership, so the application as parent keeps the translator alive;
    // one that fails to load is deleted at once.
    auto* translator = new QTranslator(&application);
    if (translator->load(russian, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace zifarion
