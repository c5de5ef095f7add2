/*
 * Tests the register of people against real SQLite files: creation, ordering, changes, imports,
 * schema steps, and files that are foreign, damaged, locked, read-only or on a full disk. Most
 * tests open a register in the fixture's temporary folder, act on it and look at the result
 * through its own methods or through a second connection. Refusals arrive as RegisterError, and
 * FailureOf turns them into values to compare. Scopes matter throughout, because a register closes
 * when its pointer goes, and only then is its journal merged into the file.
 */
#include "SmallDisk.h"

#include "people/PeopleRegister.h"
#include "people/RegisterError.h"
#include "people/RegisterFile.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zifarion;

namespace {

using Kind = RegisterError::Kind;

// A missing or unreadable file gives empty bytes, just as an empty file does.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ASSERT leaves only this function; the caller goes on, with the failure recorded.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QStringList Names(const QList<Person>& people)
{
    QStringList names;
    for (const Person& person : people)
        names << person.name;
    return names;
}

// What another program sees in the file, through a connection of its own.
QString Value(const QString& path, const QString& sql)
{
    QString value;
    {
        // The inner block destroys the query and the connection object before removeDatabase runs.
        // Qt warns of a connection still in use if either is alive then.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
        other.setDatabaseName(path);
        if (other.open()) {
            QSqlQuery query(sql, other);
            // A failed query or one without rows leaves the value null, which matches none of the
            // results the tests expect.
            if (query.next())
                value = query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase("other");
    return value;
}

QString Pragma(const QString& path, const QString& pragma)
{
    return Value(path, QStringLiteral("PRAGMA ") + pragma);
}

// Gives "1" once the table has the column and "0" before, which shows whether a schema step took
// hold.
const QString kPlaceColumns =
    QStringLiteral("SELECT count(*) FROM pragma_table_info('person') WHERE name = 'place'");

// Runs `statements` on the file through another program's connection.
void RunOther(const QString& path, const QStringList& statements)
{
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
        other.setDatabaseName(path);
        ASSERT_TRUE(other.open());
        // The statements go one by one because Qt's SQLite driver runs a single statement per
        // call. They commit separately, and a failed one does not stop the rest.
        for (const QString& statement : statements)
            EXPECT_TRUE(QSqlQuery(other).exec(statement)) << statement.toStdString();
    }
    QSqlDatabase::removeDatabase("other");
}

// The kind of RegisterError that `open` throws, or nothing.
template <typename Work> std::optional<Kind> FailureOf(Work work)
{
    // Only RegisterError becomes a value. Any other exception passes on to GoogleTest, which fails
    // the test.
    try {
        work();
    } catch (const RegisterError& error) {
        return error.kind();
    }
    return std::nullopt;
}

class PeopleRegisterTest : public testing::Test {
protected:
    QString path() const { return folder.filePath(QStringLiteral("people.sqlite")); }

    // A register with two people, closed again.
    void makeTwo()
    {
        const auto people = PeopleRegister::Open(path());
        // АННА sorts before ПЁТР, so the tests can rely on index 0 for her and index 1 for him.
        people->add({QStringLiteral("АННА"), QDate(1980, 3, 5), QStringLiteral("сестра")});
        people->add({QStringLiteral("ПЁТР"), QDate(1975, 11, 30), QString()});
    }

    // GoogleTest builds a new fixture for each test, so no register is carried over from one to
    // the next.
    QTemporaryDir folder;
};

} // namespace

TEST_F(PeopleRegisterTest, ANewRegisterIsMadeWithItsFolderInWalModeAtTheLastSchemaVersion)
{
    // Neither data nor Zifarion exists yet, so Open has to make both folders.
    const QString nested = folder.filePath(QStringLiteral("data/Zifarion/people.sqlite"));
    {
        const auto people = PeopleRegister::Open(nested);
        EXPECT_FALSE(people->readOnly());
        // The version is the number of schema steps applied.
        EXPECT_EQ(people->version(), RegisterSchema().size());
        EXPECT_TRUE(people->people().isEmpty());
    }
    // Asked after the register is closed: WAL mode is stored in the file, so a later connection
    // still finds it.
    EXPECT_EQ(Pragma(nested, QStringLiteral("journal_mode")), QStringLiteral("wal"));
    EXPECT_EQ(Pragma(nested, QStringLiteral("user_version")),
              QString::number(RegisterSchema().size()));
}

TEST_F(PeopleRegisterTest, KeepsPeopleInRussianOrderAndEachNameAndDateOnce)
{
    const auto people = PeopleRegister::Open(path());
    // Added out of order and partly in small letters, so the list below proves both the sorting
    // and the change to capitals. By code, Ё (U+0401) would come before А (U+0410).
    for (const char16_t* name : {u"ЖАННА", u"ёлка", u"ЕВА", u"АННА"})
        EXPECT_TRUE(people->add({QString::fromUtf16(name), QDate(1990, 1, 2), QString()}).isNew);
    // Ё sorts beside Е, not before А as its code would have it; the name is kept as calculated.
    EXPECT_EQ(Names(people->people()), (QStringList{"АННА", "ЕВА", "ЁЛКА", "ЖАННА"}));

    // In capitals this is the АННА already there with the same date. The stored person comes back,
    // her empty note untouched, and "другая" is dropped.
    const PeopleRegister::Added again = people->add({u"анна"_qs, QDate(1990, 1, 2), u"другая"_qs});
    EXPECT_FALSE(again.isNew);
    EXPECT_EQ(again.person.note, QString());
    // One day's difference makes another person, so the four become five.
    EXPECT_TRUE(people->add({u"АННА"_qs, QDate(1990, 1, 3), QString()}).isNew);
    EXPECT_EQ(people->people().size(), 5);
}

TEST_F(PeopleRegisterTest, ChangesAndRemovesAPersonButNeverMakesTwoOfOne)
{
    makeTwo();
    const auto people = PeopleRegister::Open(path());
    const Person anna = people->people().at(0);
    EXPECT_TRUE(people->change(anna.id, {u"АННА"_qs, anna.birthDate, u"подруга, соседка"_qs}));
    const Person changed = *people->find(u"АННА"_qs, anna.birthDate);
    EXPECT_EQ(changed.note, u"подруга, соседка"_qs);
    EXPECT_EQ(changed.added, anna.added);
    // Not strictly greater, because both times may fall within the same tick of the clock.
    EXPECT_GE(changed.changed, anna.changed);

    const Person petr = people->people().at(1);
    // A change that would give two rows the same name and date is refused by returning false, not
    // by throwing, and ПЁТР keeps his row.
    EXPECT_FALSE(people->change(petr.id, {u"АННА"_qs, anna.birthDate, QString()}));
    EXPECT_EQ(people->find(u"ПЁТР"_qs, petr.birthDate)->id, petr.id);

    people->remove(anna.id);
    EXPECT_EQ(Names(people->people()), QStringList{u"ПЁТР"_qs});
}

TEST_F(PeopleRegisterTest, RefusesWhatTheNameAndDateRulesRefuse)
{
    const auto people = PeopleRegister::Open(path());
    // Refused in turn are Latin letters, a name of spaces only and a null date.
    EXPECT_EQ(FailureOf([&] {
                  people->add({u"JOHN"_qs, QDate(1990, 1, 2), QString()});
              }),
              Kind::BadEntry);
    EXPECT_EQ(FailureOf([&] {
                  people->add({u"  "_qs, QDate(1990, 1, 2), QString()});
              }),
              Kind::BadEntry);
    EXPECT_EQ(FailureOf([&] { people->add({u"ИВАН"_qs, QDate(), QString()}); }), Kind::BadEntry);
    EXPECT_TRUE(people->people().isEmpty());
}

TEST_F(PeopleRegisterTest, AnImportIsAllOrNothing)
{
    makeTwo();
    const auto people = PeopleRegister::Open(path());
    // The good entry stands before the bad one, so keeping it would show as a third person.
    const QList<PersonEntry> withBad = {{u"ИВАН"_qs, QDate(2001, 2, 3), QString()},
                                        {u"OLGA"_qs, QDate(2001, 2, 3), QString()}};
    EXPECT_EQ(FailureOf([&] { people->importPeople(withBad); }), Kind::BadEntry);
    EXPECT_EQ(people->people().size(), 2);

    const PeopleRegister::Imported imported =
        people->importPeople({{u"ИВАН"_qs, QDate(2001, 2, 3), QString()},
                              {u"АННА"_qs, QDate(1980, 3, 5), QString()},
                              {u"иван"_qs, QDate(2001, 2, 3), QString()}});
    // ИВАН is new. АННА is there from makeTwo, and the small-letter иван repeats the first entry
    // of the same list, so two count as already there.
    EXPECT_EQ(imported.added, 1);
    EXPECT_EQ(imported.alreadyThere, 2);
    EXPECT_EQ(people->people().size(), 3);
}

TEST_F(PeopleRegisterTest, MigratesStepByStepAndAFailedStepChangesNothing)
{
    makeTwo();
    QList<SchemaStep> schema = RegisterSchema();
    // The versions 1 and 2 below hold only while the real schema has one step. When it gains
    // another, this test must change with it.
    ASSERT_EQ(schema.size(), 1);
    // A step whose second statement fails: the first is undone with it.
    schema.append({{u"ALTER TABLE person ADD COLUMN place TEXT NOT NULL DEFAULT ''"_qs,
                    u"CREATE TABLE person (id INTEGER)"_qs}});
    // The second statement fails because the table person already exists. The version stays 1 and
    // the column is absent, so the whole step ran in one transaction.
    EXPECT_EQ(FailureOf([&] { PeopleRegister::Open(path(), schema); }), Kind::CannotWrite);
    EXPECT_EQ(Pragma(path(), u"user_version"_qs), u"1"_qs);
    EXPECT_EQ(Value(path(), kPlaceColumns), u"0"_qs);

    // Without the failing statement the same step succeeds, and the file moves from version 1 to 2
    // with its people kept.
    schema.last().statements.removeLast();
    {
        const auto people = PeopleRegister::Open(path(), schema);
        EXPECT_EQ(people->version(), 2);
        EXPECT_EQ(Names(people->people()), (QStringList{"АННА", "ПЁТР"}));
    }
    EXPECT_EQ(Pragma(path(), u"user_version"_qs), u"2"_qs);
    EXPECT_EQ(Value(path(), kPlaceColumns), u"1"_qs);
    // A program that knows only version 1 leaves the file alone.
    const QByteArray before = Bytes(path());
    // Opened with the default schema, whose single step is behind the file's version 2.
    EXPECT_EQ(FailureOf([&] { PeopleRegister::Open(path()); }), Kind::NewerVersion);
    EXPECT_EQ(Bytes(path()), before);
}

TEST_F(PeopleRegisterTest, AFileThatIsNotARegisterIsNeverWrittenUntilMovedAside)
{
    // One way of spoiling the file at a path, with the kind of error that opening it must then
    // give.
    struct Case {
        const char* name;
        std::function<void(const QString&)> spoil;
        Kind kind;
    };
    const Case cases[] = {
        {"a text file",
         [](const QString& path) { Write(path, "АННА;05.03.1980\n" + QByteArray(5000, 'x')); },
         Kind::NotARegister},
        {"another program's database",
         [](const QString& path) { RunOther(path, {u"CREATE TABLE bookmarks (url TEXT)"_qs}); },
         Kind::NotARegister},
        // A version alone does not make a register: its tables and columns must be ours.
        {"another program's database with a version",
         [](const QString& path) {
             RunOther(path,
                      {u"CREATE TABLE account (iban TEXT)"_qs, u"PRAGMA user_version = 1"_qs});
         },
         Kind::NotARegister},
        {"another program's table named person",
         [](const QString& path) {
             // Table name and version both fit, so only the columns can give this file away.
             RunOther(path,
                      {u"CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT, email TEXT)"_qs,
                       u"PRAGMA user_version = 1"_qs});
         },
         Kind::NotARegister},
        {"another program's database of a later version",
         [](const QString& path) {
             // Version 7 is later than ours, yet the answer must not be NewerVersion: that would
             // take a stranger's file for a register.
             RunOther(path,
                      {u"CREATE TABLE bookmarks (url TEXT)"_qs, u"PRAGMA user_version = 7"_qs});
         },
         Kind::NotARegister},
        {"a register with a table more",
         [](const QString& path) {
             // The returned register is a temporary and closes at the end of this statement,
             // before the other connection opens the file.
             PeopleRegister::Open(path);
             RunOther(path, {u"CREATE TABLE invoice (total INTEGER)"_qs});
         },
         Kind::NotARegister},
        // One flipped bit of the header's version: SQLite's check still passes.
        {"a register whose version is -1",
         [](const QString& path) {
             PeopleRegister::Open(path)->add({u"АННА"_qs, QDate(1980, 3, 5), QString()});
             RunOther(path, {u"PRAGMA user_version = -1"_qs});
         },
         Kind::Damaged},
        {"a register cut short",
         [this](const QString& path) {
             {
                 // The block closes the register before the file is cut, so the people are in the
                 // main file and not in a journal beside it.
                 const auto people = PeopleRegister::Open(path);
                 QList<PersonEntry> many;
                 // Each day makes a different person. The notes alone take 300 × 200 letters × 2
                 // bytes = 120,000 bytes in UTF-8, so the cut falls among many pages.
                 for (int day = 1; day <= 300; ++day)
                     many.append({u"МАРИЯ"_qs, QDate(1900, 1, 1).addDays(day), QString(200, u'ж')});
                 people->importPeople(many);
             }
             QFile file(path);
             ASSERT_TRUE(file.resize(file.size() / 2));
         },
         Kind::Damaged},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // A new folder for each case, so that the listing below shows only what this case left
        // behind.
        QTemporaryDir place;
        const QString path = place.filePath(u"people.sqlite"_qs);
        row.spoil(path);
        const QByteArray before = Bytes(path);
        try {
            PeopleRegister::Open(path);
            ADD_FAILURE() << "opened";
        } catch (const RegisterError& error) {
            EXPECT_EQ(error.kind(), row.kind);
            // Both kinds in the table count as damaged, so a caller can offer to move the file
            // aside in either case.
            EXPECT_TRUE(error.damaged());
        }
        EXPECT_EQ(Bytes(path), before);
        // Opening must not leave a journal or a shared-memory file beside a file it refused.
        EXPECT_EQ(QDir(place.path()).entryList(QDir::Files), QStringList{u"people.sqlite"_qs});

        const QString aside = MoveAside(path, QDateTime(QDate(2026, 12, 17), QTime(16, 5, 12)));
        // The name is built from the time passed in, to the second, with no colons in it.
        EXPECT_EQ(QFileInfo(aside).fileName(), u"people-damaged-2026-12-17_16-05-12.sqlite"_qs);
        EXPECT_EQ(Bytes(aside), before);
        // With the old file out of the way, the same path gives a new, empty register.
        EXPECT_TRUE(PeopleRegister::Open(path)->people().isEmpty());
    }
}

// Another program holds the register in exclusive locking mode, one person
// committed in its journal: the register is busy, never read past the lock.
TEST_F(PeopleRegisterTest, ARegisterHeldByAnotherProgramIsBusy)
{
    makeTwo();
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "holder");
        other.setDatabaseName(path());
        ASSERT_TRUE(other.open());
        // The order matters: the exclusive mode is set first, and the insert then takes the lock,
        // which SQLite keeps in this mode until the connection closes.
        for (const QString& statement :
             {u"PRAGMA locking_mode = EXCLUSIVE"_qs, u"PRAGMA journal_mode = WAL"_qs,
              u"INSERT INTO person (name, birth_date, note, added, changed) VALUES ('ИВАН', "
              "'2001-02-03', '', '', '')"_qs})
            ASSERT_TRUE(QSqlQuery(other).exec(statement)) << statement.toStdString();
        EXPECT_EQ(FailureOf([&] { PeopleRegister::Open(path()); }), Kind::Busy);
    }
    QSqlDatabase::removeDatabase("holder");
    // The holder is gone, so its committed person is read along with the two from makeTwo.
    EXPECT_EQ(PeopleRegister::Open(path())->people().size(), 3);
}

// A register on a read-only medium, its journal holding a person and no
// shared-memory file beside it: it is read with its journal, or refused; it
// is never read as unchanging past the journal. Without a journal it is.
TEST_F(PeopleRegisterTest, AJournalThatCannotBeReadIsNeverPassedOver)
{
    for (const bool withJournal : {true, false}) {
        SCOPED_TRACE(withJournal ? "with its journal" : "without a journal");
        // A new disk for each pass, because the previous one has been made read-only.
        SmallDisk disk;
        if (!disk.mounted())
            GTEST_SKIP() << disk.why().toStdString();
        const QString copied = disk.filePath(u"people.sqlite"_qs);
        {
            makeTwo();
            const auto people = PeopleRegister::Open(path());
            people->add({u"ИВАН"_qs, QDate(2001, 2, 3), QString()});
            // The person is in the journal until the last connection ends.
            ASSERT_GT(QFileInfo(path() + u"-wal"_qs).size(), 0);
            // Copied while the register is open, so this main file may still lack ИВАН, who is in
            // the journal.
            ASSERT_TRUE(QFile::copy(path(), copied));
            if (withJournal) {
                ASSERT_TRUE(QFile::copy(path() + u"-wal"_qs, copied + u"-wal"_qs));
            }
        }
        if (!withJournal) {
            // The register is closed by now and its journal merged, so a second copy of the main
            // file alone holds all three people.
            ASSERT_TRUE(QFile::remove(copied));
            ASSERT_TRUE(QFile::copy(path(), copied));
        }
        ASSERT_TRUE(disk.makeReadOnly());
        try {
            const auto people = PeopleRegister::Open(copied);
            EXPECT_TRUE(people->readOnly());
            // ИВАН in the list proves that the journal was read. Showing two people without a word
            // would be the failure this test is for.
            EXPECT_EQ(Names(people->people()), (QStringList{"АННА", "ИВАН", "ПЁТР"}));
        } catch (const RegisterError& error) {
            // A refusal is allowed only in the pass with a journal, and its reason must name that
            // file.
            EXPECT_TRUE(withJournal) << error.reason().toStdString();
            EXPECT_EQ(error.kind(), Kind::CannotOpen);
            EXPECT_TRUE(error.reason().contains(u"people.sqlite-wal"_qs))
                << error.reason().toStdString();
        }
        // The next pass calls makeTwo again at this path. With ИВАН already stored, adding him
        // would write nothing and the journal could stay empty.
        QFile::remove(path());
    }
}

// Rows another tool wrote: a date that is no date, or a name the rule refuses.
TEST_F(PeopleRegisterTest, RowsThatCannotBeReadAreNamedNotGivenFalseDates)
{
    makeTwo();
    // The four rows fail for different reasons: day first, no dashes, a 30 February, and a Latin
    // name with a good date.
    RunOther(path(), {u"INSERT INTO person (name, birth_date, note, added, changed) VALUES "
                      "('ОЛЯ', '05.03.1980', '', '', ''), ('ЮЛЯ', '19800305', '', '', ''), "
                      "('ЯНА', '1980-02-30', '', '', ''), ('JOHN', '1980-02-03', '', '', '')"_qs});
    const auto people = PeopleRegister::Open(path());
    QList<PeopleRegister::UnreadableRow> unreadable;
    // The readable people come back as usual, and the others are handed over through the pointer
    // instead of stopping the read.
    EXPECT_EQ(Names(people->people(&unreadable)), (QStringList{"АННА", "ПЁТР"}));
    QStringList rows;
    for (const PeopleRegister::UnreadableRow& row : unreadable)
        rows << row.name + u' ' + row.birthDate;
    // The dates are given as the text found in the file, which is all that can be shown of them.
    EXPECT_EQ(rows,
              (QStringList{"ОЛЯ 05.03.1980", "ЮЛЯ 19800305", "ЯНА 1980-02-30", "JOHN 1980-02-03"}));
}

TEST_F(PeopleRegisterTest, AFileThatMayNotBeWrittenIsReadOnly)
{
    makeTwo();
    // Taken while everything is still writable, to show at the end that opening and the refused
    // add left the file alone.
    const QByteArray before = Bytes(path());
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    // Also where SQLite cannot make its files beside it.
    ASSERT_TRUE(
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    {
        const auto people = PeopleRegister::Open(path());
        EXPECT_TRUE(people->readOnly());
        EXPECT_EQ(Names(people->people()), (QStringList{"АННА", "ПЁТР"}));
        // Reading works, but a change is refused with a kind of its own, apart from CannotWrite.
        EXPECT_EQ(FailureOf([&] {
                      people->add({u"ИВАН"_qs, QDate(2001, 2, 3), QString()});
                  }),
                  Kind::ReadOnly);
    }
    // Write permission is given back so that the temporary folder can be deleted with its
    // contents.
    QFile::setPermissions(folder.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(Bytes(path()), before);
}

TEST_F(PeopleRegisterTest, AFullDiskRefusesTheChangeAndKeepsWhatWasSaved)
{
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    const QString path = disk.filePath(u"people.sqlite"_qs);
    int saved = 0;
    QString reason;
    {
        const auto people = PeopleRegister::Open(path);
        ASSERT_TRUE(disk.fill(40 * 1024));
        // The loop ends at the first refusal, which fills reason. Each day makes a new person, so
        // no add is passed over as a duplicate, and 1000 is only an upper bound.
        for (int day = 0; day < 1000 && reason.isEmpty(); ++day) {
            try {
                people->add({u"СВЕТЛАНА"_qs, QDate(1950, 1, 1).addDays(day), QString(100, u'ю')});
                // Reached only when add has returned, so this counts the people the register has
                // confirmed.
                ++saved;
            } catch (const RegisterError& error) {
                EXPECT_EQ(error.kind(), Kind::CannotWrite);
                reason = error.reason();
            }
        }
    }
    EXPECT_GT(saved, 0);
    // SQLite's own message for this state is "database or disk is full", and it must reach the
    // caller.
    EXPECT_TRUE(reason.contains(u"full"_qs)) << reason.toStdString();
    // Opened again from the disk: exactly the confirmed people are there, neither one lost nor the
    // refused one half kept.
    EXPECT_EQ(PeopleRegister::Open(path)->people().size(), saved);
    EXPECT_EQ(Pragma(path, u"integrity_check"_qs), u"ok"_qs);
}
