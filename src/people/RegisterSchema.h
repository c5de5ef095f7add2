#pragma once

#include <QList>
#include <QStringList>

namespace zifarion {

// One step of the register's schema: the statements that bring a register of
// the step's version minus one to its version. The file's PRAGMA user_version
// is the number of steps done; each step runs in a transaction of its own.
struct SchemaStep {
    QStringList statements;
};

// The schema of this version of the program, step 1 first.
const QList<SchemaStep>& RegisterSchema();

} // namespace zifarion
