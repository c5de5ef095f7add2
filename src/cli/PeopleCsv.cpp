#include "PeopleCsv.h"

#include "Request.h"

#include "core/BirthDate.h"
#include "core/DateText.h"

#include <QStringDecoder>

#include <algorithm>

#include <QCoreApplication>

namespace zifarion::cli {

namespace {
const QStringList kHeader = {QStringLiteral("name"), QStringLiteral("birth_date"),
                             QStringLiteral("note")};

void AppendField(QByteArray& csv, const QString& field)
{
    static const QString kNeedQuotes = QStringLiteral(",\"\r\n");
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

// One record and the number of the line it starts on.
struct Record {
    int line = 0;
    QStringList fields;
    bool unclosedQuote = false;
};

// Splits the text into records; a line break inside quotes belongs to the field.
QList<Record> Records(const QString& text)
{
    QList<Record> records;
    Record record{1, {QString()}};
    int line = 1;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool breaksLine =
            c == u'\n' || (c == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n'));
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                record.fields.last() += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                record.fields.last() += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            record.fields.append(QString());
        } else if (breaksLine) {
            records.append(record);
            record = Record{line + 1, {QString()}};
        } else if (c != u'\r') {
            record.fields.last() += c;
        }
        if (breaksLine)
            ++line;
    }
    record.unclosedQuote = quoted;
    records.append(record);
    return records;
}

bool Empty(const Record& record)
{
    return record.fields.size() == 1 && record.fields.first().isEmpty() && !record.unclosedQuote;
}
} // namespace

QByteArray PeopleCsv(const QList<Person>& people)
{
    QByteArray csv;
    AppendRecord(csv, kHeader);
    for (const Person& person : people)
        AppendRecord(csv, {person.name, DateText(person.birthDate), person.note});
    return csv;
}

CsvReading ReadPeopleCsv(QByteArrayView bytes)
{
    CsvReading reading;
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        reading.faults.append(
            {1, QCoreApplication::translate("zifarion-report", "the file is not UTF-8 text")});
        return reading;
    }
    const QList<Record> records = Records(text);
    QStringList header = records.first().fields;
    for (QString& field : header)
        field = field.trimmed().toLower();
    if (header != kHeader) {
        reading.faults.append(
            {1, QCoreApplication::translate(
                    "zifarion-report", "the first line must be the header name,birth_date,note")});
        return reading;
    }
    for (const Record& record : records.mid(1)) {
        if (Empty(record))
            continue;
        if (record.unclosedQuote) {
            reading.faults.append({record.line, QCoreApplication::translate(
                                                    "zifarion-report", "a quote is not closed")});
            continue;
        }
        if (record.fields.size() != kHeader.size()) {
            reading.faults.append({record.line, QCoreApplication::translate(
                                                    "zifarion-report",
                                                    "%1 fields in place of 3: name,birth_date,note")
                                                    .arg(record.fields.size())});
            continue;
        }
        const Request request = MakeRequest(record.fields[0], record.fields[1]);
        if (!request.error.isEmpty()) {
            reading.faults.append({record.line, request.error});
            continue;
        }
        reading.entries.append(
            {request.name, BirthDate::Read(request.dateText).date(), record.fields[2]});
    }
    return reading;
}

} // namespace zifarion::cli
