/*
 * Chooses the language of messages once, in the constructor, and keeps the translators installed
 * until the destructor takes them out.
 */
#include "CommandTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace zifarion::cli {

namespace {
// The locale that names the language of messages, as the C library picks it.
QByteArray MessagesLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        // An empty variable counts as unset, so the next one is asked.
        if (!value.isEmpty())
            return value;
    }
    return {};
}
} // namespace

CommandTranslation::CommandTranslation()
{
    // A prefix test: ru and ru_RU.UTF-8 both match, and no locale at all does not.
    if (!MessagesLocale().startsWith("ru"))
        return;
    if (m_own.load(QStringLiteral(":/i18n/zifarion-report_ru.qm")))
        QCoreApplication::installTranslator(&m_own);
    if (m_qt.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
}

CommandTranslation::~CommandTranslation()
{
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_own);
}

} // namespace zifarion::cli
