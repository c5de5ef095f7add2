#include "RegisterSchema.h"

namespace zifarion {

// Dates are kept as ISO 8601 text (birth dates yyyy-MM-dd, times in UTC), so
// that the file reads the same in any SQLite tool.
const QList<SchemaStep>& RegisterSchema()
{
    static const QList<SchemaStep> steps = {
        {{QStringLiteral("CREATE TABLE person ("
                         " id INTEGER PRIMARY KEY,"
                         " name TEXT NOT NULL CHECK (name <> ''),"
                         " birth_date TEXT NOT NULL,"
                         " note TEXT NOT NULL DEFAULT '',"
                         " added TEXT NOT NULL,"
                         " changed TEXT NOT NULL,"
                         " UNIQUE (name, birth_date))")}},
    };
    return steps;
}

} // namespace zifarion
