/*
 * Turns a failure's kind, file and reason into one English text for the Error base, while the
 * object keeps the three parts so that a caller can word the failure itself.
 */
#include "RegisterError.h"

namespace zifarion {

namespace {
QString EnglishMessage(RegisterError::Kind kind, const QString& path, const QString& reason)
{
    const QString file = QStringLiteral("\"%1\"").arg(path);
    switch (kind) {
    case RegisterError::Kind::NotARegister:
        return QStringLiteral("%1 is not a register of people").arg(file);
    case RegisterError::Kind::Damaged:
        // Both values go in with one arg() call, so a path that itself holds "%2" is not filled
        // with the reason.
        return QStringLiteral("the register %1 is damaged: %2").arg(file, reason);
    case RegisterError::Kind::NewerVersion:
        return QStringLiteral("the register %1 was made by a newer Zifarion").arg(file);
    case RegisterError::Kind::CannotOpen:
        return QStringLiteral("cannot open the register %1: %2").arg(file, reason);
    case RegisterError::Kind::Busy:
        return QStringLiteral("the register %1 is busy: another program holds it").arg(file);
    case RegisterError::Kind::Missing:
        return QStringLiteral("there is no register %1").arg(file);
    case RegisterError::Kind::CannotWrite:
        return QStringLiteral("cannot change the register %1: %2").arg(file, reason);
    case RegisterError::Kind::ReadOnly:
        return QStringLiteral("the register %1 is open only for reading").arg(file);
    case RegisterError::Kind::BadEntry:
        return reason;
    }
    return reason;
}
} // namespace

// The base is built before the members, so the message is made while path and reason still hold
// their text; they are moved from only afterwards.
RegisterError::RegisterError(Kind kind, QString path, QString reason)
    : Error(EnglishMessage(kind, path, reason)), m_kind(kind), m_path(std::move(path)),
      m_reason(std::move(reason))
{}

} // namespace zifarion
