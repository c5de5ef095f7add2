#include "cli/PeopleCsv.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstring>

using namespace zifarion;
using namespace zifarion::cli;

namespace {

QStringList Faults(const CsvReading& reading)
{
    QStringList faults;
    for (const CsvFault& fault : reading.faults)
        faults << QStringLiteral("%1: %2").arg(fault.line).arg(fault.reason);
    return faults;
}

// Each fault is named on the line where it stands, whatever the line breaks.
TEST(PeopleCsvReader, NamesTheLineOfEachFault)
{
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList faults;
        int people; // given before the reading ends
    } cases[] = {
        {"a byte that is not UTF-8 on line 3",
         "name,birth_date,note\nАННА,05.03.1980,\nИВ\xff,01.01.2000,\n",
         {"3: the file is not UTF-8 text"},
         0},
        {"CR alone, CR LF and LF",
         "name,birth_date,note\rАННА,05.03.1980,\r\nJOHN,01.01.2000,\nОЛЯ,1.1.2000\r",
         {"3: Введите имя русскими буквами!", "4: 2 fields in place of 3: name,birth_date,note"},
         1},
        {"a quoted line break counts",
         "name,birth_date,note\r\nАННА,05.03.1980,\"две\r\nстроки\"\r\nИВ\xff,01.01.2000,\r\n",
         {"4: the file is not UTF-8 text"},
         0},
        {"a byte order mark before the header",
         "\xef\xbb\xbfname,birth_date,note\nАННА,5.3.1980,\n",
         {},
         1},
        {"a line longer than a megabyte",
         "name,birth_date,note\nАННА,05.03.1980," + QByteArray(PeopleCsvReader::kLongestLine, 'x') +
             "\n",
         {"2: the line is longer than 1 MB"},
         0},
        {"a quote never closed, over many lines",
         "name,birth_date,note\nАННА,05.03.1980,\"" +
             QByteArray(PeopleCsvReader::kLongestLine / 80, 'x').append('\n').repeated(81),
         {"2: the record is longer than 1 MB"},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CsvReading reading = ReadPeopleCsv(c.bytes);
        EXPECT_EQ(Faults(reading), c.faults);
        EXPECT_EQ(reading.entries.size(), c.people);
    }
}

// The first person is given once the first piece of a file of any size is
// read: a file is never held whole.
TEST(PeopleCsvReader, GivesEachPersonWithoutReadingTheWholeFile)
{
    const QByteArray line = "МАРИЯ,05.03.1980,заметка\n";
    qint64 given = 0;
    qint64 asked = 0;
    constexpr qint64 kFile = 1024LL * 1024 * 1024;
    PeopleCsvReader reader(
        [&](char* buffer, qsizetype size) {
            ++asked;
            qsizetype written = 0;
            if (given == 0) {
                std::memcpy(buffer, "name,birth_date,note\n", 21);
                written = 21;
            }
            for (; written + line.size() <= size && given < kFile; given += line.size()) {
                std::memcpy(buffer + written, line.constData(),
                            static_cast<std::size_t>(line.size()));
                written += line.size();
            }
            return written;
        },
        [](const CsvFault& fault) { ADD_FAILURE() << fault.reason.toStdString(); });
    for (int i = 0; i < 10000; ++i) {
        const std::optional<PersonEntry> person = reader.next();
        ASSERT_TRUE(person.has_value());
        EXPECT_EQ(person->name, QStringLiteral("МАРИЯ"));
    }
    EXPECT_LE(given, 1024 * 1024);
    EXPECT_LE(asked, 20);
}

// A field a spreadsheet would run is written as text, and read back whole,
// a ' of its own included.
TEST(PeopleCsvFields, ComeBackAsTheyWere)
{
    const struct {
        const char* field;
        const char* written;
    } cases[] = {
        {"=1+1", "'=1+1"},   {"+7 900", "'+7 900"},
        {"-А", "'-А"},       {"@А", "'@А"},
        {"\tА", "'\tА"},     {"\rА", "'\rА"},
        {"'=1+1", "''=1+1"}, {"'текст", "'текст"},
        {"текст", "текст"},  {"", ""},
        {"1-2", "1-2"},      {"''", "''"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const QString field = QString::fromUtf8(c.field);
        EXPECT_EQ(CsvFieldOut(field), QString::fromUtf8(c.written));
        EXPECT_EQ(CsvFieldIn(CsvFieldOut(field)), field);
    }
    // A ' typed before a formula in a spreadsheet is taken away, as the spreadsheet does.
    EXPECT_EQ(CsvFieldIn(QStringLiteral("'=1+1")), QStringLiteral("=1+1"));
}

} // namespace
