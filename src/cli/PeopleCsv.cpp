/*
 * Turns people into CSV text and CSV text back into people. Reading passes through stages:
 * readMore cuts the bytes into lines, takeLine decodes a line, feed and step split characters into
 * fields and records, and entryOf checks a finished record and makes a person of it. next() drives
 * them all and reads another piece when no finished record is waiting. m_ended is shared by every
 * stage: once it is set no more is read or queued, but records finished earlier are still given
 * out, unless the header was wrong.
 */
#include "PeopleCsv.h"

#include "Request.h"

#include "core/BirthDate.h"
#include "core/DateText.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <utility>

#include <QCoreApplication>

namespace zifarion::cli {

namespace {
const QStringList kHeader = {QStringLiteral("name"), QStringLiteral("birth_date"),
                             QStringLiteral("note")};

// What a spreadsheet reads as the start of a formula.
bool StartsFormula(QStringView field)
{
    // front() must not be called on an empty view, and QuotesFormula passes one when a field is
    // nothing but ' characters.
    if (field.isEmpty())
        return false;
    const QChar c = field.front();
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

// Whether `field` is some ' followed by what starts a formula: such a field
// gets one more ' when written and loses one when read, so that every field
// comes back as it was.
bool QuotesFormula(QStringView field, qsizetype leastQuotes)
{
    qsizetype quotes = 0;
    while (quotes < field.size() && field[quotes] == u'\'')
        ++quotes;
    // Writing asks for 0 quotes at least and reading for 1. So =1 is written '=1 and '=1 is
    // written ''=1, and each loses one ' when read; 'abc starts no formula after its quote and
    // stays as it is both ways.
    return quotes >= leastQuotes && StartsFormula(field.sliced(quotes));
}

void AppendField(QByteArray& csv, const QString& text)
{
    static const QString kNeedQuotes = QStringLiteral(",\"\r\n");
    // The ' is added before the field is quoted, so it ends up inside the quotes: =a,"b" becomes
    // "'=a,""b""".
    const QString field = CsvFieldOut(text);
    if (!std::any_of(field.begin(), field.end(), [](QChar c) { return kNeedQuotes.contains(c); })) {
        csv += field.toUtf8();
        return;
    }
    QString quoted = field;
    quoted.replace(u'"', QStringLiteral("\"\""));
    csv += '"' + quoted.toUtf8() + '"';
}

void AppendRecord(QByteArray& csv, const QStringList& fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            csv += ',';
        AppendField(csv, fields[i]);
    }
    csv += "\r\n";
}
} // namespace

QString CsvFieldOut(const QString& field)
{
    return QuotesFormula(field, 0) ? u'\'' + field : field;
}

QString CsvFieldIn(const QString& field)
{
    return QuotesFormula(field, 1) ? field.sliced(1) : field;
}

QByteArray PeopleCsv(const QList<Person>& people)
{
    QByteArray csv;
    AppendRecord(csv, kHeader);
    for (const Person& person : people)
        AppendRecord(csv, {person.name, DateText(person.birthDate), person.note});
    return csv;
}

PeopleCsvReader::PeopleCsvReader(ReadBytes read, FaultSink fault)
    : m_read(std::move(read)), m_fault(std::move(fault))
{}

void PeopleCsvReader::fail(int line, const QString& reason)
{
    // Faults are counted here as well as told, since the count is what an import goes by when it
    // decides whether to keep anything.
    ++m_faults;
    m_fault({line, reason});
}

// One piece of the file: its lines, each decoded whole. A line break is one
// byte (CR or LF), never part of a character, so a line ends where its text does.
bool PeopleCsvReader::readMore()
{
    char buffer[65536];
    const qsizetype count = m_read(buffer, sizeof buffer);
    for (qsizetype i = 0; i < count && !m_ended; ++i) {
        const char byte = buffer[i];
        if (byte != '\r' && byte != '\n') {
            // A CR is not counted when it comes, because an LF may follow and the two are one
            // break. The next byte settles it: an LF counts once for both, and anything else
            // counts the CR that stood alone.
            if (m_afterCr)
                ++m_byteLine; // a CR alone
            m_afterCr = false;
            m_lineBytes += byte;
            if (m_lineBytes.size() > kLongestLine) {
                fail(m_byteLine, QCoreApplication::translate("zifarion-report",
                                                             "the line is longer than 1 MB"));
                m_ended = true;
            }
            continue;
        }
        // The text goes on before the break that ends it, and before the count moves, so a
        // decoding fault names the line it is in.
        takeLine(false);
        if (byte == '\n' || m_afterCr)
            ++m_byteLine; // LF, CR LF, or a CR alone before this CR
        m_afterCr = byte == '\r';
        feed(QChar(byte));
    }
    if (count == 0 && !m_ended) {
        // The last line may have no break. It is decoded first, then the held character is stepped
        // with nothing behind it, and then the record is closed. After a final break this leaves
        // an empty record, which entryOf passes over; for an empty file that record is taken as
        // the header and refused.
        takeLine(true);
        if (m_pending)
            step(*std::exchange(m_pending, std::nullopt), std::nullopt);
        m_record.unclosedQuote = m_quoted;
        endRecord();
        m_ended = true;
    }
    return count > 0;
}

void PeopleCsvReader::takeLine(bool last)
{
    if (m_ended || (m_lineBytes.isEmpty() && !last))
        return;
    // A byte order mark counts only at the start of the file.
    QStringConverter::Flags flags = QStringConverter::Flag::Stateless;
    // On later lines the mark is kept as a character of the text.
    if (!m_firstLine)
        flags |= QStringConverter::Flag::ConvertInitialBom;
    QStringDecoder utf8(QStringConverter::Utf8, flags);
    const QString text = utf8.decode(m_lineBytes);
    m_firstLine = false;
    m_lineBytes.clear();
    if (utf8.hasError()) {
        fail(m_byteLine,
             QCoreApplication::translate("zifarion-report", "the file is not UTF-8 text"));
        m_ended = true;
        return;
    }
    for (const QChar c : text)
        feed(c);
}

void PeopleCsvReader::feed(QChar c)
{
    // step has to know what follows a quote or a CR, so the newest character waits here until
    // another arrives or the file ends.
    if (m_pending)
        step(*m_pending, c);
    m_pending = c;
}

// A line break inside quotes belongs to the field; CR LF is one break.
void PeopleCsvReader::step(QChar c, std::optional<QChar> next)
{
    if (m_skipNext) {
        m_skipNext = false;
        return;
    }
    // The CR of a CR LF does not count as a break; outside quotes it is dropped below and the LF
    // ends the record, inside quotes both are kept as text.
    const bool breaksLine = c == u'\n' || (c == u'\r' && next != u'\n');
    const auto append = [this](QChar each) {
        m_record.fields.last() += each;
        ++m_record.size;
    };
    if (m_quoted) {
        // For "a""b",c the inner pair adds one quote and its second half is skipped, the next
        // quote closes the field, and the comma starts another: the fields are a"b and c.
        if (c == u'"' && next == u'"') {
            append(c);
            m_skipNext = true;
        } else if (c == u'"') {
            m_quoted = false;
        } else {
            append(c);
        }
    } else if (c == u'"') {
        m_quoted = true;
    } else if (c == u',') {
        m_record.fields.append(QString());
    } else if (breaksLine) {
        endRecord();
        m_record = Record{m_line + 1};
    } else if (c != u'\r') {
        append(c);
    }
    if (breaksLine)
        ++m_line;
    // A quote left open takes in line after line, each short enough for the check in readMore, so
    // the record needs a limit of its own to keep the memory small.
    if (m_record.size > kLongestLine && !m_ended) {
        fail(m_record.line,
             QCoreApplication::translate("zifarion-report", "the record is longer than 1 MB"));
        m_ended = true;
    }
}

void PeopleCsvReader::endRecord()
{
    if (!m_ended)
        m_done.push_back(std::move(m_record));
}

std::optional<PersonEntry> PeopleCsvReader::next()
{
    for (;;) {
        while (m_done.empty() && !m_ended)
            readMore();
        if (m_done.empty())
            return std::nullopt;
        const Record record = std::move(m_done.front());
        m_done.pop_front();
        if (std::optional<PersonEntry> entry = entryOf(record))
            return entry;
    }
}

std::optional<PersonEntry> PeopleCsvReader::entryOf(const Record& record)
{
    if (!m_headerRead) {
        m_headerRead = true;
        QStringList header = record.fields;
        for (QString& field : header)
            field = field.trimmed().toLower();
        if (header != kHeader) {
            fail(1,
                 QCoreApplication::translate(
                     "zifarion-report", "the first line must be the header name,birth_date,note"));
            m_ended = true;
            // A piece holds many lines, so people from a file with the wrong header may already be
            // queued; they must not be given out.
            m_done.clear();
        }
        return std::nullopt;
    }
    // An empty line is one empty field. A lone quote at the end of the file looks the same, and
    // the flag lets it through to be reported.
    if (record.fields.size() == 1 && record.fields.first().isEmpty() && !record.unclosedQuote)
        return std::nullopt;
    // Checked before the fields are counted, because an open quote swallows the commas after it
    // and the count would mislead.
    if (record.unclosedQuote) {
        fail(record.line, QCoreApplication::translate("zifarion-report", "a quote is not closed"));
        return std::nullopt;
    }
    if (record.fields.size() != kHeader.size()) {
        fail(record.line, QCoreApplication::translate(
                              "zifarion-report", "%1 fields in place of 3: name,birth_date,note")
                              .arg(record.fields.size()));
        return std::nullopt;
    }
    const Request request = MakeRequest(CsvFieldIn(record.fields[0]), CsvFieldIn(record.fields[1]));
    if (!request.error.isEmpty()) {
        fail(record.line, request.error);
        return std::nullopt;
    }
    return PersonEntry{request.name, BirthDate::Read(request.dateText).date(),
                       CsvFieldIn(record.fields[2])};
}

CsvReading ReadPeopleCsv(QByteArrayView bytes)
{
    CsvReading reading;
    qsizetype at = 0;
    PeopleCsvReader reader(
        [&](char* buffer, qsizetype size) {
            // 100000 bytes are handed over as 65536, then 34464, then 0, which the reader takes
            // for the end.
            const qsizetype count = std::min(size, bytes.size() - at);
            if (count > 0)
                std::memcpy(buffer, bytes.data() + at, static_cast<std::size_t>(count));
            at += count;
            return count;
        },
        [&reading](const CsvFault& fault) { reading.faults.append(fault); });
    while (std::optional<PersonEntry> entry = reader.next())
        reading.entries.append(*entry);
    return reading;
}

} // namespace zifarion::cli
