#include "RegisterMessage.h"

#include "Request.h"

#include "people/RegisterError.h"

#include <QCoreApplication>

namespace zifarion::cli {

QString RegisterMessage(const RegisterError& error)
{
    const QString file = u'"' + Printable(error.path()) + u'"';
    const QString reason = Printable(error.reason());
    switch (error.kind()) {
    case RegisterError::Kind::NotARegister:
        return QCoreApplication::translate(
                   "zifarion-report",
                   "%1 is not a register of people (not an SQLite database); it is left as it is: "
                   "move it away, or name another file with --db")
            .arg(file);
    case RegisterError::Kind::Damaged:
        return QCoreApplication::translate(
                   "zifarion-report",
                   "the register of people %1 is damaged (%2); it is left as it is: move it "
                   "away, or name another file with --db")
            .arg(file, reason);
    case RegisterError::Kind::NewerVersion:
        return QCoreApplication::translate(
                   "zifarion-report",
                   "the register of people %1 was made by a newer version of Zifarion")
            .arg(file);
    case RegisterError::Kind::CannotOpen:
        return QCoreApplication::translate("zifarion-report",
                                           "cannot open the register of people %1: %2")
            .arg(file, reason);
    case RegisterError::Kind::Busy:
        return QCoreApplication::translate(
                   "zifarion-report",
                   "the register of people %1 is busy: another program holds it; try again later")
            .arg(file);
    case RegisterError::Kind::Missing:
        return QCoreApplication::translate("zifarion-report",
                                           "there is no register of people %1; nothing was made")
            .arg(file);
    case RegisterError::Kind::CannotWrite:
        return QCoreApplication::translate(
                   "zifarion-report",
                   "cannot change the register of people %1: %2; nothing was changed")
            .arg(file, reason);
    case RegisterError::Kind::ReadOnly:
        return QCoreApplication::translate(
                   "zifarion-report",
                   "the register of people %1 may only be read; nothing was changed")
            .arg(file);
    case RegisterError::Kind::BadEntry:
        break;
    }
    return reason;
}

} // namespace zifarion::cli
