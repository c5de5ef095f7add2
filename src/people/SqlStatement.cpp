/*
 * Runs SQL through Qt and turns each refusal into a SqlFailure, whose code callers sort by asking
 * busy(), damaged() and the like. FirstValue goes through Exec, so both fail the same way.
 */
#include "SqlStatement.h"

#include <QSqlDatabase>
#include <QSqlError>

namespace zifarion {

namespace {
// SQLite's primary result codes; an extended code holds one in its low byte.
constexpr int kBusy = 5;
constexpr int kLocked = 6;
constexpr int kReadOnly = 8;
constexpr int kCorrupt = 11;
constexpr int kNotADatabase = 26;
} // namespace

// The mask keeps the primary code: 517, a busy snapshot, is 0x205 and becomes 5, so busy() holds.
// A code that is no number becomes 0, which none of the tests match.
SqlFailure::SqlFailure(const QSqlError& error)
    : code(error.nativeErrorCode().toInt() & 0xff),
      text(error.databaseText().isEmpty() ? error.text() : error.databaseText())
{}

bool SqlFailure::busy() const
{
    return code == kBusy || code == kLocked;
}

bool SqlFailure::damaged() const
{
    return code == kCorrupt || code == kNotADatabase;
}

bool SqlFailure::notADatabase() const
{
    return code == kNotADatabase;
}

bool SqlFailure::readOnly() const
{
    return code == kReadOnly;
}

QSqlQuery Exec(const QSqlDatabase& database, const QString& sql, const QVariantList& values)
{
    QSqlQuery query(database);
    // Must be set before exec(); the rows can then be read once, forwards, without Qt keeping
    // those already passed. The query is returned standing before its first row.
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw SqlFailure(query.lastError());
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw SqlFailure(query.lastError());
    return query;
}

QVariant FirstValue(const QSqlDatabase& database, const QString& sql, const QVariantList& values)
{
    QSqlQuery query = Exec(database, sql, values);
    if (!query.next()) {
        // Tells a failed read from an empty result, which alone gives the invalid value.
        if (query.lastError().isValid())
            throw SqlFailure(query.lastError());
        return {};
    }
    return query.value(0);
}

} // namespace zifarion
