#pragma once

#include "RegisterSchema.h"

#include <QStringList>

#include <map>

class QSqlDatabase;

namespace zifarion {

// What a database holds, without its rows: each table with its columns
// ("birth_date TEXT notnull", "id INTEGER key"), and its other objects
// ("index sqlite_autoindex_person_1 on person"). The statistics SQLite may
// gather (sqlite_stat*) are no part of it.
struct RegisterShape {
    std::map<QString, QStringList> tables;
    QStringList others;

    friend bool operator==(const RegisterShape&, const RegisterShape&) = default;
};

// The shape of the database open on `database`; throws SqlFailure.
RegisterShape ShapeOf(const QSqlDatabase& database);

// The shape the first `steps` steps of `schema` give an empty database.
RegisterShape ShapeAfter(const QList<SchemaStep>& schema, int steps);

// Whether `file`, of schema version `steps`, is a register of `schema`: the
// shape its version gives, or, for a version of a later program, at least
// every table and column of this one.
bool IsRegisterShape(const RegisterShape& file, int steps, const QList<SchemaStep>& schema);

} // namespace zifarion
