#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

class QSqlDatabase;
class QSqlError;

namespace zifarion {

// A statement SQLite refused: its primary result code and its text.
struct SqlFailure {
    int code = 0;
    QString text;

    explicit SqlFailure(const QSqlError& error);
    // Another program holds the register and did not let go in time.
    bool busy() const;
    // The file is not a database, or its pages contradict one another.
    bool damaged() const;
    bool notADatabase() const;
    bool readOnly() const;
};

// Runs `sql` with `values` bound in order; throws SqlFailure.
QSqlQuery Exec(const QSqlDatabase& database, const QString& sql, const QVariantList& values = {});

// The first column of the first row, or an invalid value when there is none.
QVariant FirstValue(const QSqlDatabase& database, const QString& sql,
                    const QVariantList& values = {});

} // namespace zifarion
