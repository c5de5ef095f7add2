#pragma once

#include "core/Error.h"

#include <QString>

namespace zifarion {

// Why the register of people could not do what was asked. The windows and
// the command line each say it in their own words from the kind, the file
// and the reason the system or SQLite gave; message() is the plain English.
class RegisterError : public Error {
public:
    enum class Kind {
        NotARegister, // the file is something else than an SQLite database
        Damaged,      // an SQLite database that fails its integrity check
        NewerVersion, // made by a later version of the program
        CannotOpen,   // no file can be made or opened there
        Busy,         // another program holds it and did not let go in time
        Missing,      // there is no register there, and none is to be made
        CannotWrite,  // a change was refused: full disk, read-only file, busy too long
        ReadOnly,     // the register was opened only for reading
        BadEntry,     // a name or date that the program's rules refuse
    };

    RegisterError(Kind kind, QString path, QString reason);

    Kind kind() const { return m_kind; }
    const QString& path() const { return m_path; }
    const QString& reason() const { return m_reason; }
    // A file that must not be written over: only moving it aside helps.
    bool damaged() const { return m_kind == Kind::NotARegister || m_kind == Kind::Damaged; }

private:
    Kind m_kind;
    QString m_path;
    QString m_reason;
};

} // namespace zifarion
