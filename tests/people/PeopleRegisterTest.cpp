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

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
        other.setDatabaseName(path);
        if (other.open()) {
            QSqlQuery query(sql, other);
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

const QString kPlaceColumns =
    QStringLiteral("SELECT count(*) FROM pragma_table_info('person') WHERE name = 'place'");

// The kind of RegisterError that `open` throws, or nothing.
template <typename Work> std::optional<Kind> FailureOf(Work work)
{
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
        people->add({QStringLiteral("АННА"), QDate(1980, 3, 5), QStringLiteral("сестра")});
        people->add({QStringLiteral("ПЁТР"), QDate(1975, 11, 30), QString()});
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(PeopleRegisterTest, ANewRegisterIsMadeWithItsFolderInWalModeAtTheLastSchemaVersion)
{
    const QString nested = folder.filePath(QStringLiteral("data/Zifarion/people.sqlite"));
    {
        const auto people = PeopleRegister::Open(nested);
        EXPECT_FALSE(people->readOnly());
        EXPECT_EQ(people->version(), RegisterSchema().size());
        EXPECT_TRUE(people->people().isEmpty());
    }
    EXPECT_EQ(Pragma(nested, QStringLiteral("journal_mode")), QStringLiteral("wal"));
    EXPECT_EQ(Pragma(nested, QStringLiteral("user_version")),
              QString::number(RegisterSchema().size()));
}

TEST_F(PeopleRegisterTest, KeepsPeopleInRussianOrderAndEachNameAndDateOnce)
{
    const auto people = PeopleRegister::Open(path());
    for (const char16_t* name : {u"ЖАННА", u"ёлка", u"ЕВА", u"АННА"})
        EXPECT_TRUE(people->add({QString::fromUtf16(name), QDate(1990, 1, 2), QString()}).isNew);
    // Ё sorts beside Е, not before А as its code would have it; the name is kept as calculated.
    EXPECT_EQ(Names(people->people()), (QStringList{"АННА", "ЕВА", "ЁЛКА", "ЖАННА"}));

    const PeopleRegister::Added again = people->add({u"анна"_qs, QDate(1990, 1, 2), u"другая"_qs});
    EXPECT_FALSE(again.isNew);
    EXPECT_EQ(again.person.note, QString());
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
    EXPECT_GE(changed.changed, anna.changed);

    const Person petr = people->people().at(1);
    EXPECT_FALSE(people->change(petr.id, {u"АННА"_qs, anna.birthDate, QString()}));
    EXPECT_EQ(people->find(u"ПЁТР"_qs, petr.birthDate)->id, petr.id);

    people->remove(anna.id);
    EXPECT_EQ(Names(people->people()), QStringList{u"ПЁТР"_qs});
}

TEST_F(PeopleRegisterTest, RefusesWhatTheNameAndDateRulesRefuse)
{
    const auto people = PeopleRegister::Open(path());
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
    const QList<PersonEntry> withBad = {{u"ИВАН"_qs, QDate(2001, 2, 3), QString()},
                                        {u"OLGA"_qs, QDate(2001, 2, 3), QString()}};
    EXPECT_EQ(FailureOf([&] { people->importPeople(withBad); }), Kind::BadEntry);
    EXPECT_EQ(people->people().size(), 2);

    const PeopleRegister::Imported imported =
        people->importPeople({{u"ИВАН"_qs, QDate(2001, 2, 3), QString()},
                              {u"АННА"_qs, QDate(1980, 3, 5), QString()},
                              {u"иван"_qs, QDate(2001, 2, 3), QString()}});
    EXPECT_EQ(imported.added, 1);
    EXPECT_EQ(imported.alreadyThere, 2);
    EXPECT_EQ(people->people().size(), 3);
}

TEST_F(PeopleRegisterTest, MigratesStepByStepAndAFailedStepChangesNothing)
{
    makeTwo();
    QList<SchemaStep> schema = RegisterSchema();
    ASSERT_EQ(schema.size(), 1);
    // A step whose second statement fails: the first is undone with it.
    schema.append({{u"ALTER TABLE person ADD COLUMN place TEXT NOT NULL DEFAULT ''"_qs,
                    u"CREATE TABLE person (id INTEGER)"_qs}});
    EXPECT_EQ(FailureOf([&] { PeopleRegister::Open(path(), schema); }), Kind::CannotWrite);
    EXPECT_EQ(Pragma(path(), u"user_version"_qs), u"1"_qs);
    EXPECT_EQ(Value(path(), kPlaceColumns), u"0"_qs);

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
    EXPECT_EQ(FailureOf([&] { PeopleRegister::Open(path()); }), Kind::NewerVersion);
    EXPECT_EQ(Bytes(path()), before);
}

TEST_F(PeopleRegisterTest, AFileThatIsNotARegisterIsNeverWrittenUntilMovedAside)
{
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
         [](const QString& path) {
             {
                 QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
                 other.setDatabaseName(path);
                 ASSERT_TRUE(other.open());
                 QSqlQuery(QStringLiteral("CREATE TABLE bookmarks (url TEXT)"), other);
             }
             QSqlDatabase::removeDatabase("other");
         },
         Kind::NotARegister},
        {"a register cut short",
         [this](const QString& path) {
             {
                 const auto people = PeopleRegister::Open(path);
                 QList<PersonEntry> many;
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
        QTemporaryDir place;
        const QString path = place.filePath(u"people.sqlite"_qs);
        row.spoil(path);
        const QByteArray before = Bytes(path);
        try {
            PeopleRegister::Open(path);
            ADD_FAILURE() << "opened";
        } catch (const RegisterError& error) {
            EXPECT_EQ(error.kind(), row.kind);
            EXPECT_TRUE(error.damaged());
        }
        EXPECT_EQ(Bytes(path), before);
        EXPECT_EQ(QDir(place.path()).entryList(QDir::Files), QStringList{u"people.sqlite"_qs});

        const QString aside = MoveAside(path, QDateTime(QDate(2026, 12, 17), QTime(16, 5, 12)));
        EXPECT_EQ(QFileInfo(aside).fileName(), u"people-damaged-2026-12-17_16-05-12.sqlite"_qs);
        EXPECT_EQ(Bytes(aside), before);
        EXPECT_TRUE(PeopleRegister::Open(path)->people().isEmpty());
    }
}

TEST_F(PeopleRegisterTest, AFileThatMayNotBeWrittenIsReadOnly)
{
    makeTwo();
    const QByteArray before = Bytes(path());
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    // Also where SQLite cannot make its files beside it.
    ASSERT_TRUE(
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    {
        const auto people = PeopleRegister::Open(path());
        EXPECT_TRUE(people->readOnly());
        EXPECT_EQ(Names(people->people()), (QStringList{"АННА", "ПЁТР"}));
        EXPECT_EQ(FailureOf([&] {
                      people->add({u"ИВАН"_qs, QDate(2001, 2, 3), QString()});
                  }),
                  Kind::ReadOnly);
    }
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
        for (int day = 0; day < 1000 && reason.isEmpty(); ++day) {
            try {
                people->add({u"СВЕТЛАНА"_qs, QDate(1950, 1, 1).addDays(day), QString(100, u'ю')});
                ++saved;
            } catch (const RegisterError& error) {
                EXPECT_EQ(error.kind(), Kind::CannotWrite);
                reason = error.reason();
            }
        }
    }
    EXPECT_GT(saved, 0);
    EXPECT_TRUE(reason.contains(u"full"_qs)) << reason.toStdString();
    EXPECT_EQ(PeopleRegister::Open(path)->people().size(), saved);
    EXPECT_EQ(Pragma(path, u"integrity_check"_qs), u"ok"_qs);
}
