#pragma once

#include <QDateTime>
#include <QString>

namespace zifarion {

// people.sqlite in the program's data folder (~/.local/share/Zifarion on
// Linux), the same for the windows and for zifarion-report; empty where
// there is no home folder to keep it in.
QString DefaultRegisterPath();

// The register's file as the file system names it: a name that begins with
// ":" (":memory:") is a file of the current folder, never one of Qt's
// resources, nor a register that SQLite would keep in memory only.
QString FileNamed(const QString& given);

// Whether the file at `path` may be written: a file that gives its owner no
// write permission is left alone even by root, as an editor leaves it.
bool RefusesWriting(const QString& path);

// What can be known of the register's file before SQLite opens it: throws
// RegisterError when something else than a regular file stands there, when it
// cannot be reached or read (with the system's reason: a loop of links, a
// name too long, no permission), when a journal beside it is a link, or when
// it is not an SQLite database; makes its folder when it is missing.
void CheckRegisterFile(const QString& path);

// Whether nothing is at `path`, through links: a link that leads nowhere too.
bool NothingThere(const QString& path);

// Whether SQLite's journal beside the register holds changes. Reading the
// file as unchanging ignores the journal, so it is done only where the
// journal holds nothing: else people committed there would be left out
// without a word.
bool JournalHoldsChanges(const QString& path);

// Whether the file at `path` begins as every SQLite database does; an empty
// file is a new database.
bool LooksLikeSqlite(const QString& path);

// Renames the register at `path`, with its journal files, to a dated name
// beside it (people.sqlite → people-damaged-2026-12-17_16-05-12.sqlite) and
// returns that name; throws RegisterError when it cannot.
QString MoveAside(const QString& path, const QDateTime& now);

} // namespace zifarion
