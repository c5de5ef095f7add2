#pragma once

#include "people/Person.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace zifarion::cli {

// The register as CSV (RFC 4180: UTF-8, CR LF, a header "name,birth_date,note",
// a field quoted when it holds a comma, a quote or a line break, its quotes
// doubled), the birth date written DD.MM.YYYY.
QByteArray PeopleCsv(const QList<Person>& people);

// A record of an imported file that cannot be taken, by the number of the
// line it starts on.
struct CsvFault {
    int line = 0;
    QString reason;
};

struct CsvReading {
    QList<PersonEntry> entries;
    QList<CsvFault> faults;
};

// Reads what PeopleCsv writes, and what a spreadsheet saves of it: a byte
// order mark, LF or CR line breaks and empty lines are taken. Names and dates
// follow the rules of --name and --date.
CsvReading ReadPeopleCsv(QByteArrayView bytes);

} // namespace zifarion::cli
