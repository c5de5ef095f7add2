#include "CommandRun.h"

#include "people/PeopleRegister.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace zifarion;
using namespace zifarion::cli;

namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A note with a comma, quotes and a line break, Cyrillic throughout, and a
// date written short: what comes back is the program's own form.
const QByteArray kImported = "name,birth_date,note\n"
                             "ПЁТР,30.11.1975,\"сказал \"\"да\"\",\nи ушёл\"\n"
                             "анна,5.3.1980,\"сестра, старшая\"\n"
                             "ЁЛКА,01012000,\n";
const QByteArray kExported = "name,birth_date,note\r\n"
                             "АННА,05.03.1980,\"сестра, старшая\"\r\n"
                             "ЁЛКА,01.01.2000,\r\n"
                             "ПЁТР,30.11.1975,\"сказал \"\"да\"\",\nи ушёл\"\r\n";

class PeopleCommandTest : public testing::Test {
protected:
    QString file(const QString& name) const { return folder.filePath(name); }
    QString db() const { return file(QStringLiteral("people.sqlite")); }

    Outcome people(const QStringList& action, const QString& database)
    {
        return RunWith(QStringList{"--people"} + action + QStringList{"--db", database});
    }
    QStringList listedNames(const QString& database)
    {
        QStringList names;
        const Outcome listed = people({"list"}, database);
        for (const QByteArray& line : listed.out.split('\n'))
            if (!line.isEmpty())
                names << QJsonDocument::fromJson(line).object().value("name").toString();
        return names;
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(PeopleCommandTest, ImportsExportsAndListsCyrillicTextUnchanged)
{
    Write(file("in.csv"), kImported);
    const Outcome imported = people({"import", file("in.csv")}, db());
    EXPECT_EQ(imported.status, 0);
    EXPECT_EQ(imported.errors(),
              QStringList{"zifarion-report: 3 imported, 0 already in the register"});

    EXPECT_EQ(people({"export", file("out.csv")}, db()).status, 0);
    EXPECT_EQ(Contents(file("out.csv")), kExported);
    EXPECT_EQ(people({"export", "-"}, db()).out, kExported);

    // The export read back into another register gives the same file.
    const QString other = file("other.sqlite");
    EXPECT_EQ(people({"import", file("out.csv")}, other).status, 0);
    EXPECT_EQ(people({"export", "-"}, other).out, kExported);
    // Again: everyone is there already.
    EXPECT_EQ(people({"import", file("out.csv")}, other).errors(),
              QStringList{"zifarion-report: 0 imported, 3 already in the register"});

    const Outcome listed = people({"list"}, db());
    EXPECT_EQ(listed.status, 0);
    const QList<QByteArray> lines = listed.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 3);
    const QJsonObject petr = QJsonDocument::fromJson(lines[2]).object();
    EXPECT_EQ(petr.value("name").toString(), QStringLiteral("ПЁТР"));
    EXPECT_EQ(petr.value("birth_date").toString(), QStringLiteral("30.11.1975"));
    EXPECT_EQ(petr.value("note").toString(), QStringLiteral("сказал \"да\",\nи ушёл"));
    EXPECT_TRUE(petr.value("added").toString().endsWith(u'Z'));
}

TEST_F(PeopleCommandTest, ABadLineIsNamedByItsNumberAndNothingIsImported)
{
    Write(file("in.csv"), "name,birth_date,note\r\n"
                          "ИВАН,01.02.1990,\"две\r\nстроки\"\r\n"
                          "JOHN,01.02.1990,\r\n"
                          "\r\n"
                          "МАРИЯ,31.02.1990,\r\n"
                          "ОЛЕГ,01.02.1990\r\n"
                          "ОЛЬГА,01.02.1990,\"не закрыта\r\n");
    const Outcome imported = people({"import", file("in.csv")}, db());
    EXPECT_EQ(imported.status, 1);
    EXPECT_EQ(imported.errors(),
              (QStringList{"zifarion-report: line 4: Введите имя русскими буквами!",
                           "zifarion-report: line 6: \"31.02.1990\" is not a day of the calendar",
                           "zifarion-report: line 7: 2 fields in place of 3: name,birth_date,note",
                           "zifarion-report: line 8: a quote is not closed",
                           "zifarion-report: nothing was imported"}));
    EXPECT_TRUE(listedNames(db()).isEmpty());

    Write(file("bad.csv"), "имя;дата\nИВАН;01.02.1990\n");
    EXPECT_EQ(people({"import", file("bad.csv")}, db()).errors(),
              (QStringList{"zifarion-report: line 1: the first line must be the header "
                           "name,birth_date,note",
                           "zifarion-report: nothing was imported"}));
}

TEST_F(PeopleCommandTest, TheOptionsGoTogetherOnlyAsTheHelpSays)
{
    const QList<QStringList> wrong = {
        {"--people", "export"},
        {"--people", "list", "extra"},
        {"--people", "delete", "x"},
        {"--people", "list", "--name", "ИВАН"},
        {"--db", db(), "--name", "ИВАН", "--date", "01.02.1990"},
    };
    for (const QStringList& arguments : wrong) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        EXPECT_EQ(RunWith(arguments).status, 2);
    }
    EXPECT_FALSE(QFileInfo::exists(db()));
}

TEST_F(PeopleCommandTest, AFileThatIsNotARegisterIsRefusedAndLeftAlone)
{
    Write(file("people.sqlite"), "АННА;05.03.1980\n");
    Write(file("in.csv"), kImported);
    for (const QStringList& action : {QStringList{"list"}, QStringList{"import", file("in.csv")}}) {
        const Outcome refused = people(action, db());
        EXPECT_EQ(refused.status, 3);
        ASSERT_EQ(refused.errors().size(), 1);
        EXPECT_TRUE(refused.errors().first().contains("is not a register of people"));
    }
    EXPECT_EQ(Contents(db()), "АННА;05.03.1980\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"in.csv", "people.sqlite"}));
}

TEST_F(PeopleCommandTest, AReadOnlyRegisterIsListedButNotChanged)
{
    Write(file("in.csv"), kImported);
    ASSERT_EQ(people({"import", file("in.csv")}, db()).status, 0);
    const QByteArray before = Contents(db());
    ASSERT_TRUE(QFile::setPermissions(db(), QFileDevice::ReadOwner));

    EXPECT_EQ(listedNames(db()), (QStringList{"АННА", "ЁЛКА", "ПЁТР"}));
    Write(file("more.csv"), "name,birth_date,note\nИВАН,01.02.1990,\n");
    const Outcome refused = people({"import", file("more.csv")}, db());
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains("may only be read; nothing was changed"))
        << refused.err.data();
    EXPECT_EQ(Contents(db()), before);
}

// The real program, killed while its import is being written: the register
// is as it was before.
TEST_F(PeopleCommandTest, AnImportKilledHalfWayLeavesTheRegisterAsBefore)
{
    Write(file("in.csv"), kImported);
    ASSERT_EQ(people({"import", file("in.csv")}, db()).status, 0);
    QByteArray many = "name,birth_date,note\n";
    for (int day = 0; day < 150000; ++day)
        many += "МАРИЯ," + QDate(1900, 1, 1).addDays(day).toString("dd.MM.yyyy").toLatin1() +
                ",заметка\n";
    Write(file("many.csv"), many);

    QProcess import;
    import.start(ZIFARION_REPORT_PROGRAM, {"--people", "import", file("many.csv"), "--db", db()});
    ASSERT_TRUE(import.waitForStarted());
    // Once a megabyte of the change is in the journal, the import is under way.
    const QFileInfo journal(db() + "-wal");
    while (import.state() == QProcess::Running) {
        if (QFileInfo(journal.filePath()).size() > 1024 * 1024) {
            import.kill();
            break;
        }
        QThread::msleep(1);
    }
    import.waitForFinished();
    ASSERT_EQ(import.exitStatus(), QProcess::CrashExit) << "the import ended before it was killed";

    EXPECT_EQ(listedNames(db()), (QStringList{"АННА", "ЁЛКА", "ПЁТР"}));
    EXPECT_EQ(PeopleRegister::Open(db())->people().size(), 3);
}

// Two programs importing one file after another into one register at the
// same time: every change of both is kept.
TEST_F(PeopleCommandTest, TwoProgramsChangingTheRegisterAtOnceBothKeepTheirChanges)
{
    constexpr int kFiles = 15;
    constexpr int kPeoplePerFile = 10;
    for (const char* name : {"ИВАН", "ОЛЬГА"}) {
        for (int number = 0; number < kFiles; ++number) {
            QByteArray csv = "name,birth_date,note\n";
            for (int i = 0; i < kPeoplePerFile; ++i)
                csv += QByteArray(name) + ',' +
                       QDate(1950, 1, 1)
                           .addDays(number * kPeoplePerFile + i)
                           .toString("dd.MM.yyyy")
                           .toLatin1() +
                       ",\n";
            Write(file(QStringLiteral("%1-%2.csv").arg(QString::fromUtf8(name)).arg(number)), csv);
        }
    }
    const auto start = [&](const char* name, QProcess& shell) {
        shell.setWorkingDirectory(folder.path());
        shell.start("sh", {"-c",
                           QStringLiteral("for i in $(seq 0 %1); do \"$0\" --people import "
                                          "\"$1-$i.csv\" --db people.sqlite || exit 1; done")
                               .arg(kFiles - 1),
                           ZIFARION_REPORT_PROGRAM, QString::fromUtf8(name)});
    };
    QProcess first;
    QProcess second;
    start("ИВАН", first);
    start("ОЛЬГА", second);
    ASSERT_TRUE(first.waitForFinished(120000));
    ASSERT_TRUE(second.waitForFinished(120000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().data();
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().data();
    EXPECT_EQ(listedNames(db()).size(), 2 * kFiles * kPeoplePerFile);
}
