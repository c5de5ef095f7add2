#pragma once

#include <QDateTime>
#include <QString>

namespace zifarion {

// people.sqlite in the program's data folder (~/.local/share/Zifarion on
// Linux), the same for the windows and for zifarion-report.
QString DefaultRegisterPath();

// Whether the file at `path` may be written: a file that gives its owner no
// write permission is left alone even by root, as an editor leaves it.
bool RefusesWriting(const QString& path);

// Whether the file at `path` begins as every SQLite database does; an empty
// file is a new database.
bool LooksLikeSqlite(const QString& path);

// Renames the register at `path`, with its journal files, to a dated name
// beside it (people.sqlite → people-damaged-2026-12-17_16-05-12.sqlite) and
// returns that name; throws RegisterError when it cannot.
QString MoveAside(const QString& path, const QDateTime& now);

} // namespace zifarion
