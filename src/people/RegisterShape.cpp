/*
 * Tells whether a database has the tables and columns a schema gives. The expected shape comes
 * from running the schema's steps on an empty in-memory database, and the same code reads it and
 * the file, so both are spelled alike and can be compared as text. A statement that fails on
 * either side ends the comparison with a SqlFailure.
 */
#include "RegisterShape.h"

#include "SqlStatement.h"

#include <QSqlDatabase>
#include <QSqlError>

#include <algorithm>
#include <atomic>

namespace zifarion {

namespace {
QStringList ColumnsOf(const QSqlDatabase& database, const QString& table)
{
    QStringList columns;
    // The table's name comes from the file itself: it is quoted as SQL quotes names.
    QString quoted = table;
    quoted.replace(u'"', QStringLiteral("\"\""));
    QSqlQuery rows = Exec(database, QStringLiteral("PRAGMA table_info(\"%1\")").arg(quoted));
    while (rows.next()) {
        QString column = rows.value(1).toString() + u' ' + rows.value(2).toString().toUpper();
        if (rows.value(3).toInt() != 0)
            column += QStringLiteral(" notnull");
        // The value is the column's place in the primary key, counted from 1, and 0 outside it;
        // the place itself is not kept.
        if (rows.value(5).toInt() != 0)
            column += QStringLiteral(" key");
        columns << column;
    }
    // next() gives false on an error as well as at the end, so without this a half-read table
    // would pass for a whole one.
    if (rows.lastError().isValid())
        throw SqlFailure(rows.lastError());
    return columns;
}
} // namespace

RegisterShape ShapeOf(const QSqlDatabase& database)
{
    RegisterShape shape;
    // The underscore is escaped because LIKE takes a bare one for any character. The order counts:
    // `others` is a list, and two lists are equal only in the same order.
    QSqlQuery rows = Exec(database, QStringLiteral("SELECT type, name, tbl_name FROM sqlite_master "
                                                   "WHERE name NOT LIKE 'sqlite\\_stat%' ESCAPE "
                                                   "'\\' ORDER BY type, name"));
    QStringList tables;
    while (rows.next()) {
        const QString type = rows.value(0).toString();
        const QString name = rows.value(1).toString();
        if (type == u"table")
            tables << name;
        else
            shape.others << QStringLiteral("%1 %2 on %3").arg(type, name, rows.value(2).toString());
    }
    if (rows.lastError().isValid())
        throw SqlFailure(rows.lastError());
    for (const QString& table : tables)
        shape.tables[table] = ColumnsOf(database, table);
    return shape;
}

RegisterShape ShapeAfter(const QList<SchemaStep>& schema, int steps)
{
    // Numbers the connections, since addDatabase replaces one that already has the same name.
    static std::atomic<int> count = 0;
    const QString name = QStringLiteral("zifarion-shape-%1").arg(++count);
    // The block below ends the QSqlDatabase before removeDatabase, which must not run while a
    // connection is in use.
    RegisterShape shape;
    {
        QSqlDatabase memory = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        memory.setDatabaseName(QStringLiteral(":memory:"));
        if (!memory.open())
            throw SqlFailure(memory.lastError());
        for (qsizetype step = 0; step < std::min<qsizetype>(steps, schema.size()); ++step) {
            for (const QString& statement : schema[step].statements)
                Exec(memory, statement);
        }
        shape = ShapeOf(memory);
        memory.close();
    }
    QSqlDatabase::removeDatabase(name);
    return shape;
}

bool IsRegisterShape(const RegisterShape& file, int steps, const QList<SchemaStep>& schema)
{
    // Up to our own version the match is exact: version 0 fits only a database with no objects,
    // statistics aside.
    if (steps <= schema.size())
        return file == ShapeAfter(schema, steps);
    const RegisterShape ours = ShapeAfter(schema, static_cast<int>(schema.size()));
    // With a schema of one step and a file of version 2, an extra column passes. A missing one
    // fails, and so does one whose type or NOT NULL differs, as the whole text is compared.
    // Indexes, views and triggers are not looked at.
    return std::all_of(ours.tables.begin(), ours.tables.end(), [&file](const auto& table) {
        const auto found = file.tables.find(table.first);
        return found != file.tables.end() &&
               std::all_of(table.second.begin(), table.second.end(),
                           [&found](const QString& c) { return found->second.contains(c); });
    });
}

} // namespace zifarion
