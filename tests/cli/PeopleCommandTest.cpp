/*
 * Runs the register commands (import, export, list) end to end and checks exit status, messages
 * and the bytes left on disk. Each test gets an empty temporary folder from the fixture, writes
 * CSV files there, passes an action to people(), and reads the result back through list, export or
 * the raw file. Commands run through RunWith, except where the program has to be killed or raced
 * against another: those tests start separate processes. A second SQLite connection plays the part
 * of another program. The statuses expected are 0 for success, 1 for data or files that fail, 2
 * for a wrong command line and 3 for a file that is no register.
 */
#include "CommandRun.h"

#include "people/PeopleRegister.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace zifarion;
using namespace zifarion::cli;

namespace {

// A file that cannot be opened gives a marker text in place of an empty array, so a missing file
// is not taken for an empty one when its bytes are compared.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The ASSERT macros return from this function alone, which is why it returns void: a failed write
// is recorded, but the calling test runs on. The file is closed on return, so a command started
// next reads all the bytes.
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
// Differs from kImported on purpose: names in capitals, 5.3.1980 as 05.03.1980, 01012000 as
// 01.01.2000, records ended by CR LF while the line break inside the note stays a bare LF. The
// order is that of the alphabet, neither that of the input nor that of the character codes, by
// which Ё would come before А.
const QByteArray kExported = "name,birth_date,note\r\n"
                             "АННА,05.03.1980,\"сестра, старшая\"\r\n"
                             "ЁЛКА,01.01.2000,\r\n"
                             "ПЁТР,30.11.1975,\"сказал \"\"да\"\",\nи ушёл\"\r\n";

// Runs `statements` on `path` through another program's connection.
void RunOther(const QString& path, const QStringList& statements)
{
    {
        // The connection has a name of its own, so it does not replace Qt's default connection in
        // this process. The inner block ends the life of the handle and of the queries before the
        // connection is removed; Qt warns of a connection still in use otherwise.
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
        other.setDatabaseName(path);
        ASSERT_TRUE(other.open());
        for (const QString& statement : statements)
            ASSERT_TRUE(QSqlQuery(other).exec(statement)) << statement.toStdString();
    }
    // Frees the name "other", which the next call adds again; the refusal test calls this once for
    // each of its databases.
    QSqlDatabase::removeDatabase("other");
}

// Google Test builds a new fixture for each test, so no test sees another's register or files.
class PeopleCommandTest : public testing::Test {
protected:
    QString file(const QString& name) const { return folder.filePath(name); }
    // Gives a path and makes nothing: the register comes into being when a test imports into it,
    // and some tests count on it being absent.
    QString db() const { return file(QStringLiteral("people.sqlite")); }

    // The database is named in every call, so these runs stay away from the default register in
    // the home folder. The name is passed on as it is, which lets tests give an empty or a
    // relative one.
    Outcome people(const QStringList& action, const QString& database)
    {
        return RunWith(QStringList{"--people"} + action + QStringList{"--db", database});
    }
    // Takes the names from the output of list, one JSON object a line, in the order printed. The
    // exit status is not looked at, so a test that cares about it has to run list itself.
    QStringList listedNames(const QString& database)
    {
        QStringList names;
        const Outcome listed = people({"list"}, database);
        // Splitting after a final line break leaves an empty last piece, which is passed over; as
        // JSON it would add an empty name.
        for (const QByteArray& line : listed.out.split('\n'))
            if (!line.isEmpty())
                names << QJsonDocument::fromJson(line).object().value("name").toString();
        return names;
    }

    // Deletes itself with all it holds when the fixture is destroyed at the end of each test.
    QTemporaryDir folder;
};

} // namespace

// A round trip: the import brings names and dates into one form, so an export of the export can be
// compared byte for byte.
TEST_F(PeopleCommandTest, ImportsExportsAndListsCyrillicTextUnchanged)
{
    Write(file("in.csv"), kImported);
    const Outcome imported = people({"import", file("in.csv")}, db());
    EXPECT_EQ(imported.status, 0);
    // The count is reported among the errors although the run succeeds, which keeps standard
    // output free for data: an export to "-" below has to match the file exactly.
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
    // Trimming takes off the last line break, so the split gives one piece for each person. The
    // note of ПЁТР holds a line break of its own, which JSON escapes; were it written raw, there
    // would be more than three pieces.
    const QList<QByteArray> lines = listed.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 3);
    // ПЁТР was the first line of the import but is the last of the list, which has the same order
    // as the export.
    const QJsonObject petr = QJsonDocument::fromJson(lines[2]).object();
    EXPECT_EQ(petr.value("name").toString(), QStringLiteral("ПЁТР"));
    EXPECT_EQ(petr.value("birth_date").toString(), QStringLiteral("30.11.1975"));
    EXPECT_EQ(petr.value("note").toString(), QStringLiteral("сказал \"да\",\nи ушёл"));
    // The time differs with each run, so the test checks just the mark of UTC at its end.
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
    // One run reports every bad line, so a user can mend the file in one go.
    EXPECT_EQ(imported.errors(),
              (QStringList{"zifarion-report: line 4: Введите имя русскими буквами!",
                           "zifarion-report: line 6: \"31.02.1990\" is not a day of the calendar",
                           "zifarion-report: line 7: 2 fields in place of 3: name,birth_date,note",
                           "zifarion-report: line 8: a quote is not closed",
                           "zifarion-report: nothing was imported"}));
    EXPECT_TRUE(listedNames(db()).isEmpty());

    // A wrong header ends the reading: the next line would be at fault as well, but is not
    // reported.
    Write(file("bad.csv"), "имя;дата\nИВАН;01.02.1990\n");
    EXPECT_EQ(people({"import", file("bad.csv")}, db()).errors(),
              (QStringList{"zifarion-report: line 1: the first line must be the header "
                           "name,birth_date,note",
                           "zifarion-report: nothing was imported"}));
}

TEST_F(PeopleCommandTest, TheOptionsGoTogetherOnlyAsTheHelpSays)
{
    // In order: an export without a target, a list with an argument too many, an unknown action, a
    // register action mixed with an option of the report, and --db without --people.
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
    // The last combination names this path, so a command line that is refused must be refused
    // before the register is made.
    EXPECT_FALSE(QFileInfo::exists(db()));
}

// Each file is refused by every action, exit 3, and not one byte of it changes.
TEST_F(PeopleCommandTest, AFileThatIsNotARegisterIsRefusedAndLeftAlone)
{
    // The cases come nearer to a register step by step: plain text, a database with a schema
    // version but no table of people, one with a person table that lacks columns, and the full
    // table with an impossible version. Neither the version nor the table's name is enough to
    // pass. The last is told apart as damaged, since its table is right.
    const struct {
        const char* name;
        QStringList statements; // run by another program; none: a text file
        const char* message;
    } cases[] = {
        {"a text file", {}, "is not a register of people"},
        {"a bank's database with a version",
         {"CREATE TABLE account (iban TEXT)", "PRAGMA user_version = 1"},
         "is not a register of people"},
        {"a CRM's table named person",
         {"CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT, birth_date TEXT, note TEXT)",
          "PRAGMA user_version = 1"},
         "is not a register of people"},
        {"a register with the version -1",
         {"CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT NOT NULL CHECK (name <> ''), "
          "birth_date TEXT NOT NULL, note TEXT NOT NULL DEFAULT '', added TEXT NOT NULL, "
          "changed TEXT NOT NULL, UNIQUE (name, birth_date))",
          "PRAGMA user_version = -1"},
         "is damaged (its schema version is -1)"},
    };
    // This file is good, so a refused import can be laid to the register alone.
    Write(file("in.csv"), kImported);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new file: SQL run on the text of the first case would fail, as it is
        // no database. In the first round there is nothing to remove, which does no harm.
        QFile::remove(db());
        if (c.statements.isEmpty())
            Write(db(), "АННА;05.03.1980\n");
        else
            RunOther(db(), c.statements);
        // Taken once the other connection is closed, so the bytes are those the command will find.
        const QByteArray before = Contents(db());
        for (const QStringList& action :
             {QStringList{"list"}, QStringList{"export", file("out.csv")},
              QStringList{"import", file("in.csv")}}) {
            SCOPED_TRACE(action.first().toStdString());
            const Outcome refused = people(action, db());
            EXPECT_EQ(refused.status, 3);
            // An assertion, because first() below needs a line to look at.
            ASSERT_EQ(refused.errors().size(), 1);
            EXPECT_TRUE(refused.errors().first().contains(c.message)) << refused.err.data();
        }
        EXPECT_EQ(Contents(db()), before);
        // No journal was left beside the file and no export was begun, so even the failed actions
        // leave the folder's list as it was.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
                  (QStringList{"in.csv", "people.sqlite"}));
    }
}

// An export never writes over the register it reads, nor a batch over its own lines.
TEST_F(PeopleCommandTest, OnePlaceTwiceIsRefused)
{
    Write(file("in.csv"), kImported);
    ASSERT_EQ(people({"import", file("in.csv")}, db()).status, 0);
    // Makes link.sqlite a symbolic link to the register, so the same file has two paths.
    ASSERT_TRUE(QFile::link(db(), file("link.sqlite")));
    const QByteArray before = Contents(db());
    // SQLite keeps changes not yet moved into the database in the file with -wal at its end, and
    // its index in the one with -shm. An export written over either could lose them, so these
    // names are refused like the register's own.
    for (const QString& target : {db(), file("link.sqlite"), db() + "-wal", db() + "-shm"}) {
        SCOPED_TRACE(target.toStdString());
        const Outcome refused = people({"export", target}, db());
        EXPECT_EQ(refused.status, 2);
        ASSERT_EQ(refused.errors().size(), 1);
        EXPECT_TRUE(refused.errors().first().endsWith(" names the register itself or its journal"))
            << refused.err.data();
    }
    EXPECT_EQ(Contents(db()), before);
    EXPECT_EQ(listedNames(db()).size(), 3);

    Write(file("batch.txt"), "АННА;05.03.1980\n");
    // The second path differs as text but leads to the same file. Opened for writing first, the
    // batch file would be emptied before its lines were read.
    for (const QString& out : {file("batch.txt"), folder.path() + "/./batch.txt"}) {
        const Outcome batch =
            RunWith({"--batch", file("batch.txt"), "--format", "json", "--out", out});
        EXPECT_EQ(batch.status, 2);
        EXPECT_EQ(Contents(file("batch.txt")), "АННА;05.03.1980\n");
    }
}

// List and export read a register; they never make one. An empty --db, and
// SQLite's own names :memory: and file:, are no register that keeps nothing.
TEST_F(PeopleCommandTest, ARegisterIsAFileThatListAndExportNeverMake)
{
    for (const QStringList& action :
         {QStringList{"list"}, QStringList{"export", file("out.csv")}}) {
        const Outcome missing = people(action, db());
        // Status 1, not 2: the command line is right and it is the file that is missing.
        EXPECT_EQ(missing.status, 1);
        EXPECT_EQ(missing.errors(),
                  QStringList{QStringLiteral("zifarion-report: there is no register of people "
                                             "\"%1\"; nothing was made")
                                  .arg(db())});
    }
    // Folders are listed too, so this also shows that the export did not make out.csv before it
    // found the register missing.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList());
    // An empty name counts as a wrong command line, unlike the missing file above. SQLite itself
    // would take it for a temporary database.
    EXPECT_EQ(people({"list"}, QString()).status, 2);

    Write(file("in.csv"), kImported);
    // The names below are relative, so the folder becomes the current one for a while. That
    // setting belongs to the whole process and is put back at the end, before the folder is
    // deleted.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    // SQLite could take either name for a database in memory, gone when the import ends. Status 0
    // from the import would not show that; the file on disk and the list made by a second run do.
    for (const QString& name :
         {QStringLiteral(":memory:"), QStringLiteral("file:kept.sqlite?mode=memory")}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(people({"import", "in.csv"}, name).status, 0);
        EXPECT_TRUE(QFileInfo(folder.path() + u'/' + name).isFile());
        EXPECT_EQ(listedNames(name).size(), 3);
    }
    QDir::setCurrent(before);
}

// Without a home there is no default register; a relative XDG_DATA_HOME is
// passed over, as the XDG rules say.
TEST_F(PeopleCommandTest, TheDefaultRegisterNeedsAHome)
{
    // The environment is shared by the whole test process. Both runs are made first and the
    // variables put back before anything is checked, so a failed check cannot leave them changed.
    const QByteArray home = qgetenv("HOME");
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    qunsetenv("HOME");
    qunsetenv("XDG_DATA_HOME");
    const Outcome homeless = RunWith({"--people", "list"});
    // HOME now leads into the test's folder, where no register exists. The list therefore fails,
    // and its message shows which path was tried.
    qputenv("HOME", folder.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", "relative/data");
    const Outcome relative = RunWith({"--people", "list"});
    qputenv("HOME", home);
    // A null array means the variable was not set, an empty one that it was set to nothing, so an
    // unset variable is unset again and not left empty.
    if (data.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", data);

    EXPECT_EQ(homeless.status, 2);
    EXPECT_TRUE(homeless.err.contains("there is no home folder")) << homeless.err.data();
    // With the relative folder passed over, the path falls back to .local/share under HOME, the
    // default in the XDG rules.
    EXPECT_TRUE(
        relative.err.contains(folder.filePath(".local/share/Zifarion/people.sqlite").toUtf8()))
        << relative.err.data();
    // An empty home joined to the rest of the path would lead here, to the root of the file
    // system.
    EXPECT_FALSE(QFileInfo::exists("/.local/share/Zifarion"));
}

// What a spreadsheet would run as a formula is written as its text and read
// back as it was; a name with a control character is refused on its line,
// and spaces round a name do not make another person.
TEST_F(PeopleCommandTest, FormulasControlsAndSpacesInTheCsv)
{
    Write(file("in.csv"), "name,birth_date,note\n"
                          "=А+1,01.01.2000,\"=HYPERLINK(\"\"http://x\"\")\"\n"
                          "@А,01.01.2000,+1+1\n"
                          "-А,01.01.2000,''=уже текст\n"
                          "ЯНА,01.01.2000,'просто кавычка\n"
                          "  анна  ,05.03.1980,\n"
                          "АННА,05.03.1980,\n"
                          " АННА,05.03.1980,\n");
    // Seven records make five people: the three spellings of АННА with one birth date are one
    // person, so the first is imported and two are counted as already there.
    const Outcome imported = people({"import", file("in.csv")}, db());
    EXPECT_EQ(imported.errors(),
              QStringList{"zifarion-report: 5 imported, 2 already in the register"});
    const QByteArray exported = people({"export", "-"}, db()).out;
    // Reading ''=уже текст takes one ' away and writing puts it back, so it comes out as it went
    // in. The ' before a plain word is the user's own and is neither taken nor doubled.
    EXPECT_EQ(exported, "name,birth_date,note\r\n"
                        "'-А,01.01.2000,''=уже текст\r\n"
                        "'@А,01.01.2000,'+1+1\r\n"
                        "'=А+1,01.01.2000,\"'=HYPERLINK(\"\"http://x\"\")\"\r\n"
                        "АННА,05.03.1980,\r\n"
                        "ЯНА,01.01.2000,'просто кавычка\r\n");
    Write(file("out.csv"), exported);
    const QString other = file("other.sqlite");
    // If writing added a ' that reading did not take away, the notes would grow with every round
    // trip and the two exports would differ.
    EXPECT_EQ(people({"import", file("out.csv")}, other).status, 0);
    EXPECT_EQ(people({"export", "-"}, other).out, exported);
    const Outcome listed = people({"list"}, other);
    // The list shows what is stored, without the mark that guards a CSV field: the name has no '
    // before it, and the note keeps the one that is its own.
    EXPECT_TRUE(listed.out.contains("\"note\":\"'=уже текст\"")) << listed.out.data();
    EXPECT_TRUE(listed.out.contains("\"name\":\"=А+1\"")) << listed.out.data();

    Write(file("controls.csv"), "name,birth_date,note\n"
                                "ИВАН\x1b[2J,01.01.2000,\n"
                                "\"ОЛЯ\tЯ\",01.01.2000,\n"
                                "\xe2\x80\xae\xd0\x90\xd0\x9d\xd0\x9d\xd0\x90,01.01.2000,\n");
    EXPECT_EQ(people({"import", file("controls.csv")}, db()).errors(),
              (QStringList{"zifarion-report: line 2: Введите имя без управляющих знаков!",
                           "zifarion-report: line 3: Введите имя без управляющих знаков!",
                           "zifarion-report: line 4: Введите имя без управляющих знаков!",
                           "zifarion-report: nothing was imported"}));
}

// A row another tool wrote with a date that is no date is named; the list
// and the export write nothing rather than a false date.
TEST_F(PeopleCommandTest, RowsThatCannotBeReadAreNamedAndNothingIsWritten)
{
    Write(file("in.csv"), kImported);
    ASSERT_EQ(people({"import", file("in.csv")}, db()).status, 0);
    // SQL written straight into the table goes past the program's own checks. The first date lacks
    // the dashes of the stored form; the second has them but names a day February does not have.
    // After the three people imported, these rows are numbers 4 and 5.
    RunOther(db(), {"INSERT INTO person (name, birth_date, note, added, changed) VALUES "
                    "('ЮЛЯ', '19800305', '', '', ''), ('ЯНА', '1980-02-30', '', '', '')"});
    for (const QStringList& action :
         {QStringList{"list"}, QStringList{"export", file("out.csv")}}) {
        SCOPED_TRACE(action.first().toStdString());
        const Outcome refused = people(action, db());
        EXPECT_EQ(refused.status, 1);
        // The three good rows are held back too, so all rows must be read before the first is
        // printed.
        EXPECT_TRUE(refused.out.isEmpty());
        EXPECT_EQ(refused.errors(),
                  (QStringList{"zifarion-report: row 4 of the register, \"ЮЛЯ\" born \"19800305\": "
                               "not a name and a date the program takes",
                               "zifarion-report: row 5 of the register, \"ЯНА\" born "
                               "\"1980-02-30\": not a name and a date the program takes",
                               "zifarion-report: nothing was written"}));
    }
    // Not even an empty file is left that could pass for an export.
    EXPECT_FALSE(QFileInfo::exists(file("out.csv")));
}

TEST_F(PeopleCommandTest, AReadOnlyRegisterIsListedButNotChanged)
{
    Write(file("in.csv"), kImported);
    ASSERT_EQ(people({"import", file("in.csv")}, db()).status, 0);
    const QByteArray before = Contents(db());
    // Permission is taken away after the import, so there are people to list and the refusal below
    // comes from the file's mode.
    ASSERT_TRUE(QFile::setPermissions(db(), QFileDevice::ReadOwner));

    // Reading has to work without writing to the database file.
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
    // One name with a new birth date on each line makes every line another person, as the register
    // tells people apart by name and date. The number of lines gives the kill time to land in the
    // middle.
    QByteArray many = "name,birth_date,note\n";
    for (int day = 0; day < 150000; ++day)
        many += "МАРИЯ," + QDate(1900, 1, 1).addDays(day).toString("dd.MM.yyyy").toLatin1() +
                ",заметка\n";
    Write(file("many.csv"), many);

    // A process of its own, since killing a command run inside the test would end the test.
    QProcess import;
    import.start(ZIFARION_REPORT_PROGRAM, {"--people", "import", file("many.csv"), "--db", db()});
    ASSERT_TRUE(import.waitForStarted());
    // Once a megabyte of the change is in the journal, the import is under way.
    const QFileInfo journal(db() + "-wal");
    while (import.state() == QProcess::Running) {
        // QFileInfo keeps what it has read, so a new one is made in each round to see the journal
        // grow. While there is no journal the size is 0 and the wait goes on. The kill gives the
        // program no chance to clean up.
        if (QFileInfo(journal.filePath()).size() > 1024 * 1024) {
            import.kill();
            break;
        }
        QThread::msleep(1);
    }
    import.waitForFinished();
    // A process ended by a signal counts as crashed. A normal exit would mean that the import was
    // over, and the checks below would prove nothing.
    ASSERT_EQ(import.exitStatus(), QProcess::CrashExit) << "the import ended before it was killed";

    // The first open after the kill meets the unfinished journal and must pass over what was not
    // committed.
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
            // Each file has its own run of days, file 3 those from 30 to 39 after the first, and
            // the two names differ. So nobody occurs twice and the expected total is a plain
            // product.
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
    // sh takes the arguments after the script as $0 and $1, here the program and the name, so
    // neither has to be quoted inside the script. seq counts from 0 to 14 for 15 files, and the
    // first import that fails ends the loop with status 1.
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
    // No register exists yet, so the two programs may also meet while it is being made.
    start("ИВАН", first);
    start("ОЛЬГА", second);
    // Waiting for one after the other does not put them in a row: both are already running.
    ASSERT_TRUE(first.waitForFinished(120000));
    ASSERT_TRUE(second.waitForFinished(120000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().data();
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().data();
    // 2 × 15 × 10 = 300 people; a change overwritten by the other program would make the list
    // shorter.
    EXPECT_EQ(listedNames(db()).size(), 2 * kFiles * kPeoplePerFile);
}
