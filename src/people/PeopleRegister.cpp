#include "PeopleRegister.h"

#include "PeopleOrder.h"
#include "RegisterError.h"
#include "RegisterFile.h"
#include "RegisterShape.h"
#include "SqlStatement.h"

#include "core/BirthDate.h"
#include "core/NameRule.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QUrl>

#include <atomic>
#include <utility>

namespace zifarion {

namespace {
using Kind = RegisterError::Kind;

// How long a writer waits for another program's transaction, and how often
// it starts again after that.
constexpr int kBusyTimeoutMs = 5000;
constexpr int kWriteAttempts = 3;

const QString kSelectPerson =
    QStringLiteral("SELECT id, name, birth_date, note, added, changed FROM person");

QString NewConnectionName()
{
    static std::atomic<int> count = 0;
    return QStringLiteral("zifarion-people-%1").arg(++count);
}

QString DateValue(QDate date)
{
    return date.toString(Qt::ISODate);
}

QString Now()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

Person PersonOf(const QSqlQuery& row)
{
    return Person{row.value(0).toLongLong(),
                  row.value(1).toString(),
                  QDate::fromString(row.value(2).toString(), Qt::ISODate),
                  row.value(3).toString(),
                  QDateTime::fromString(row.value(4).toString(), Qt::ISODateWithMs),
                  QDateTime::fromString(row.value(5).toString(), Qt::ISODateWithMs)};
}

// What the program itself writes: a name by the name rule, a date of the calendar.
bool Readable(const Person& person)
{
    const CheckedName name = CheckName(person.name);
    return name.ok() && person.birthDate.isValid() && person.birthDate >= BirthDate::kFirst &&
           person.birthDate <= BirthDate::kLast;
}

// How a connection reaches the file: to change it, to read it, or to read it
// as unchanging, where SQLite cannot make its shared-memory file beside it
// (a read-only folder, a full disk).
enum class Access { Write, Read, Unchanging };

// Opens a connection under a name of its own and returns the name.
QString Connect(const QString& path, Access access)
{
    const QString name = NewConnectionName();
    QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs);
    if (access == Access::Unchanging) {
        QUrl unchanging = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
        unchanging.setQuery(QStringLiteral("immutable=1"));
        connection.setDatabaseName(unchanging.toString(QUrl::FullyEncoded));
        options += QStringLiteral(";QSQLITE_OPEN_URI");
    } else {
        // An absolute name is never one of SQLite's own (":memory:", "file:…?mode=memory"):
        // --db names a file, and a register that lives only in memory would keep nothing.
        connection.setDatabaseName(QFileInfo(path).absoluteFilePath());
    }
    if (access != Access::Write)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    connection.setConnectOptions(options);
    if (connection.open())
        return name;
    const QString reason = SqlFailure(connection.lastError()).text;
    connection = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
    throw RegisterError(Kind::CannotOpen, path,
                        reason.isEmpty() ? QStringLiteral("unknown error") : reason);
}

// A failure that another way of opening the file would not mend.
bool Final(const RegisterError& error)
{
    return error.kind() != Kind::ReadOnly && error.kind() != Kind::CannotOpen;
}

} // namespace

// SQLite opens a file it may not write for reading alone and says so at the
// first write; a file that cannot be written for another reason (a full disk)
// can still be read, and a change then gives that reason.
std::unique_ptr<PeopleRegister> PeopleRegister::Open(const QString& given,
                                                     const QList<SchemaStep>& schema)
{
    const QString path = FileNamed(given);
    CheckRegisterFile(path);
    std::optional<RegisterError> first;
    for (const Access access : {Access::Write, Access::Read, Access::Unchanging}) {
        if (access == Access::Write && RefusesWriting(path))
            continue;
        if (access == Access::Unchanging && JournalHoldsChanges(path))
            throw RegisterError(
                Kind::CannotOpen, path,
                QStringLiteral("its journal \"%1-wal\" holds changes that can be read only where "
                               "SQLite may make its shared-memory file \"%1-shm\"%2")
                    .arg(QFileInfo(path).fileName(),
                         first ? QStringLiteral(" (%1)").arg(first->reason()) : QString()));
        try {
            std::unique_ptr<PeopleRegister> opened(
                new PeopleRegister(path, Connect(path, access), access != Access::Write));
            if (first && first->kind() != Kind::ReadOnly)
                opened->m_writeRefusal = first->reason();
            opened->prepare(schema);
            return opened;
        } catch (const RegisterError& error) {
            if (Final(error))
                throw;
            if (!first)
                first = error;
        }
    }
    throw *first;
}

std::unique_ptr<PeopleRegister> PeopleRegister::OpenExisting(const QString& given)
{
    const QString path = FileNamed(given);
    if (NothingThere(path))
        throw RegisterError(Kind::Missing, path, QString());
    return Open(path);
}

PeopleRegister::PeopleRegister(QString path, QString connection, bool readOnly)
    : m_path(std::move(path)), m_connection(std::move(connection)), m_readOnly(readOnly)
{}

// Every handle on the connection must be gone before it is removed.
PeopleRegister::~PeopleRegister()
{
    {
        QSqlDatabase connection = database();
        connection.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

QSqlDatabase PeopleRegister::database() const
{
    return QSqlDatabase::database(m_connection, false);
}

// Nothing is written before the file is known to be a register: not even
// the journal mode, which lives in the file.
void PeopleRegister::prepare(const QList<SchemaStep>& schema)
{
    const auto guarded = [this](const auto& work) {
        try {
            return work();
        } catch (const SqlFailure& failure) {
            if (failure.damaged())
                throw RegisterError(failure.notADatabase() ? Kind::NotARegister : Kind::Damaged,
                                    m_path, failure.text);
            // Another program holds the file: read past its lock, it would show
            // what that program may be changing.
            if (failure.busy())
                throw RegisterError(Kind::Busy, m_path, failure.text);
            throw RegisterError(failure.readOnly() ? Kind::ReadOnly : Kind::CannotOpen, m_path,
                                failure.text);
        }
    };
    const auto run = [this, &guarded](const QString& statement) {
        return guarded([&] { return FirstValue(database(), statement); });
    };
    const QString check = run(QStringLiteral("PRAGMA integrity_check")).toString();
    if (check != u"ok")
        throw RegisterError(Kind::Damaged, m_path, check);
    const int steps = run(QStringLiteral("PRAGMA user_version")).toInt();
    // The version is a signed number in the file's header, which one flipped bit makes negative.
    if (steps < 0)
        throw RegisterError(Kind::Damaged, m_path,
                            QStringLiteral("its schema version is %1").arg(steps));
    // Another program's database is not taken over, whatever version it gives
    // itself: the file must hold what the register's own steps make.
    const RegisterShape shape = guarded([this] { return ShapeOf(database()); });
    if (!guarded([&] { return IsRegisterShape(shape, steps, schema); }))
        throw RegisterError(Kind::NotARegister, m_path,
                            QStringLiteral("an SQLite database of another program"));
    if (steps > schema.size())
        throw RegisterError(Kind::NewerVersion, m_path, QString());
    if (m_readOnly)
        return;
    run(QStringLiteral("PRAGMA foreign_keys = ON"));
    run(QStringLiteral("PRAGMA journal_mode = WAL"));
    migrate(schema);
}

int PeopleRegister::version() const
{
    try {
        return FirstValue(database(), QStringLiteral("PRAGMA user_version")).toInt();
    } catch (const SqlFailure& failure) {
        throw RegisterError(Kind::CannotOpen, m_path, failure.text);
    }
}

// Another program may have taken the register further in the meantime, so
// each step reads the version again inside its transaction.
void PeopleRegister::migrate(const QList<SchemaStep>& schema)
{
    for (int step = version(); step < schema.size(); step = version()) {
        inTransaction([&] {
            const int now = FirstValue(database(), QStringLiteral("PRAGMA user_version")).toInt();
            if (now != step)
                return;
            for (const QString& statement : schema[step].statements)
                Exec(database(), statement);
            Exec(database(), QStringLiteral("PRAGMA user_version = %1").arg(step + 1));
        });
    }
}

void PeopleRegister::inTransaction(const std::function<void()>& work)
{
    if (m_readOnly)
        throw RegisterError(m_writeRefusal.isEmpty() ? Kind::ReadOnly : Kind::CannotWrite, m_path,
                            m_writeRefusal);
    for (int attempt = 1;; ++attempt) {
        try {
            Exec(database(), QStringLiteral("BEGIN IMMEDIATE"));
            try {
                work();
                Exec(database(), QStringLiteral("COMMIT"));
                return;
            } catch (...) {
                // A failed COMMIT may have ended the transaction already.
                if (database().isOpen())
                    QSqlQuery(QStringLiteral("ROLLBACK"), database());
                throw;
            }
        } catch (const SqlFailure& failure) {
            if (failure.busy() && attempt < kWriteAttempts)
                continue;
            throw RegisterError(failure.damaged()    ? Kind::Damaged
                                : failure.readOnly() ? Kind::ReadOnly
                                                     : Kind::CannotWrite,
                                m_path, failure.text);
        }
    }
}

QList<Person> PeopleRegister::people(QList<UnreadableRow>* unreadable) const
{
    QList<Person> everyone;
    try {
        if (version() == 0)
            return everyone; // a new file that could not be written yet
        QSqlQuery rows = Exec(database(), kSelectPerson);
        while (rows.next()) {
            Person person = PersonOf(rows);
            if (Readable(person)) {
                everyone.append(std::move(person));
            } else if (unreadable) {
                unreadable->append({person.id, rows.value(1).toString(), rows.value(2).toString()});
            }
        }
        if (rows.lastError().isValid())
            throw SqlFailure(rows.lastError());
    } catch (const SqlFailure& failure) {
        throw RegisterError(failure.damaged() ? Kind::Damaged : Kind::CannotOpen, m_path,
                            failure.text);
    }
    SortByName(everyone);
    return everyone;
}

std::optional<Person> PeopleRegister::find(const QString& name, QDate birthDate) const
{
    try {
        if (version() == 0)
            return std::nullopt;
        QSqlQuery row =
            Exec(database(), kSelectPerson + QStringLiteral(" WHERE name = ? AND birth_date = ?"),
                 {CheckName(name).name, DateValue(birthDate)});
        if (row.next())
            return PersonOf(row);
    } catch (const SqlFailure& failure) {
        throw RegisterError(Kind::CannotOpen, m_path, failure.text);
    }
    return std::nullopt;
}

PersonEntry PeopleRegister::checked(const PersonEntry& entry) const
{
    const CheckedName name = CheckName(entry.name);
    if (!name.ok())
        throw RegisterError(Kind::BadEntry, m_path, NameWarning(name.fault));
    if (!entry.birthDate.isValid() || entry.birthDate < BirthDate::kFirst ||
        entry.birthDate > BirthDate::kLast)
        throw RegisterError(Kind::BadEntry, m_path,
                            QStringLiteral("Введите правильную дату рождения!"));
    return {name.name, entry.birthDate, entry.note};
}

std::optional<qint64> PeopleRegister::idOf(const PersonEntry& entry) const
{
    const QVariant id = FirstValue(
        database(), QStringLiteral("SELECT id FROM person WHERE name = ? AND birth_date = ?"),
        {entry.name, DateValue(entry.birthDate)});
    return id.isValid() ? std::optional(id.toLongLong()) : std::nullopt;
}

void PeopleRegister::insert(const PersonEntry& entry)
{
    const QString now = Now();
    Exec(database(),
         QStringLiteral("INSERT INTO person (name, birth_date, note, added, changed) "
                        "VALUES (?, ?, COALESCE(?, ''), ?, ?)"),
         {entry.name, DateValue(entry.birthDate), entry.note, now, now});
}

PeopleRegister::Added PeopleRegister::add(const PersonEntry& entry)
{
    const PersonEntry person = checked(entry);
    bool isNew = false;
    inTransaction([&] {
        isNew = !idOf(person);
        if (isNew)
            insert(person);
    });
    return {*find(person.name, person.birthDate), isNew};
}

bool PeopleRegister::change(qint64 id, const PersonEntry& entry)
{
    const PersonEntry person = checked(entry);
    bool changed = false;
    inTransaction([&] {
        const std::optional<qint64> holder = idOf(person);
        changed = !holder || *holder == id;
        if (changed)
            Exec(database(),
                 QStringLiteral("UPDATE person SET name = ?, birth_date = ?, note = COALESCE(?, "
                                "''), changed = ? "
                                "WHERE id = ?"),
                 {person.name, DateValue(person.birthDate), person.note, Now(), id});
    });
    return changed;
}

void PeopleRegister::remove(qint64 id)
{
    inTransaction(
        [&] { Exec(database(), QStringLiteral("DELETE FROM person WHERE id = ?"), {id}); });
}

PeopleRegister::Imported PeopleRegister::importPeople(const QList<PersonEntry>& entries)
{
    QList<PersonEntry> people;
    for (const PersonEntry& entry : entries)
        people.append(checked(entry));
    qsizetype at = 0;
    return *importPeople(
        [&]() -> std::optional<PersonEntry> {
            return at < people.size() ? std::optional(people[at++]) : std::nullopt;
        },
        [] { return true; });
}

std::optional<PeopleRegister::Imported>
PeopleRegister::importPeople(const std::function<std::optional<PersonEntry>()>& next,
                             const std::function<bool()>& keep)
{
    struct NothingKept {};
    Imported imported;
    bool begun = false;
    try {
        inTransaction([&] {
            // The people given are gone once read: the work cannot start again.
            if (std::exchange(begun, true))
                throw RegisterError(Kind::CannotWrite, m_path,
                                    QStringLiteral("another program held the register too long"));
            while (const std::optional<PersonEntry> entry = next()) {
                const PersonEntry person = checked(*entry);
                if (idOf(person)) {
                    ++imported.alreadyThere;
                } else {
                    insert(person);
                    ++imported.added;
                }
            }
            if (!keep())
                throw NothingKept{};
        });
    } catch (const NothingKept&) {
        return std::nullopt;
    }
    return imported;
}

} // namespace zifarion
