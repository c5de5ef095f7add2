#pragma once

#include "people/Person.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

namespace zifarion::cli {

// The register as CSV (RFC 4180: UTF-8, CR LF, a header "name,birth_date,note",
// a field quoted when it holds a comma, a quote or a line break, its quotes
// doubled), the birth date written DD.MM.YYYY. A field that a spreadsheet
// would take for a formula (one that begins with = + - @, a TAB or a CR) is
// written after a ', as spreadsheets write text; the reading takes it away.
QByteArray PeopleCsv(const QList<Person>& people);

// A field as the CSV writes it, and back.
QString CsvFieldOut(const QString& field);
QString CsvFieldIn(const QString& field);

// A record of an imported file that cannot be taken, by the number of the
// line it starts on.
struct CsvFault {
    int line = 0;
    QString reason;
};

// Reads what PeopleCsv writes, and what a spreadsheet saves of it: a byte
// order mark, LF or CR line breaks and empty lines are taken. Names and dates
// follow the rules of --name and --date. The file is read a piece at a time
// and each person given as soon as their record ends, so a file of any size
// takes little memory; a line longer than kLongestLine bytes is refused.
class PeopleCsvReader {
public:
    static constexpr qsizetype kLongestLine = 1024 * 1024;

    // Fills `buffer` with up to `size` bytes and returns how many, 0 at the
    // end of the file; throws Error when it cannot read.
    using ReadBytes = std::function<qsizetype(char* buffer, qsizetype size)>;
    using FaultSink = std::function<void(const CsvFault&)>;

    PeopleCsvReader(ReadBytes read, FaultSink fault);

    // The next person; nullopt at the end, or after a fault that ends the
    // reading (a header that is not ours, bytes that are not UTF-8, a line
    // too long). Any other record that cannot be taken is told to the fault
    // sink and passed over.
    std::optional<PersonEntry> next();
    int faultCount() const { return m_faults; }

private:
    struct Record {
        int line = 0;
        QStringList fields{QString()};
        qsizetype size = 0;
        bool unclosedQuote = false;
    };

    bool readMore();
    void takeLine(bool last);
    void feed(QChar c);
    void step(QChar c, std::optional<QChar> next);
    void endRecord();
    void fail(int line, const QString& reason);
    std::optional<PersonEntry> entryOf(const Record& record);

    ReadBytes m_read;
    FaultSink m_fault;
    int m_faults = 0;
    bool m_ended = false;
    bool m_headerRead = false;
    // The bytes of the line being read, and where the file stands.
    QByteArray m_lineBytes;
    int m_byteLine = 1;
    bool m_afterCr = false;
    bool m_firstLine = true;
    // The records, a character behind the text so that "" and CR LF are seen whole.
    std::optional<QChar> m_pending;
    bool m_skipNext = false;
    bool m_quoted = false;
    int m_line = 1;
    Record m_record{1};
    std::deque<Record> m_done;
};

// The whole of `bytes` read as a file: every person and every fault.
struct CsvReading {
    QList<PersonEntry> entries;
    QList<CsvFault> faults;
};
CsvReading ReadPeopleCsv(QByteArrayView bytes);

} // namespace zifarion::cli
