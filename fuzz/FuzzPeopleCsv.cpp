// The CSV of --people import: arbitrary bytes read whole and read a byte at a
// time must give the same people and the same faults, each person one the
// name and date rules take, and what is taken must come back unchanged
// through the CSV the export writes.
#include "cli/PeopleCsv.h"
#include "core/BirthDate.h"
#include "core/NameRule.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
// Prints the reason before aborting, so that the crash names the broken rule.
void Require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "fuzz_people_csv: %s\n", what);
        std::abort();
    }
}

// The source hands over one byte per call and 0 at the end, so each sequence of several bytes,
// such as CR LF or a Cyrillic letter in UTF-8, is split between calls. It ignores the room offered
// and counts on at least one byte.
zifarion::cli::CsvReading ReadByteByByte(QByteArrayView bytes)
{
    using namespace zifarion::cli;
    CsvReading reading;
    qsizetype at = 0;
    PeopleCsvReader reader(
        [&](char* buffer, qsizetype) {
            if (at == bytes.size())
                return qsizetype(0);
            buffer[0] = bytes[at++];
            return qsizetype(1);
        },
        [&reading](const CsvFault& fault) { reading.faults.append(fault); });
    while (std::optional<zifarion::PersonEntry> entry = reader.next())
        reading.entries.append(*entry);
    return reading;
}

// The sizes are compared first, which keeps b[i] in range.
bool SameEntries(const QList<zifarion::PersonEntry>& a, const QList<zifarion::PersonEntry>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].name != b[i].name || a[i].birthDate != b[i].birthDate || a[i].note != b[i].note)
            return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zifarion;
    using namespace zifarion::cli;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const CsvReading whole = ReadPeopleCsv(bytes);
    const CsvReading pieces = ReadByteByByte(bytes);
    Require(SameEntries(whole.entries, pieces.entries), "the pieces give other people");
    // Equal counts are needed before the loop indexes both lists by i.
    Require(whole.faults.size() == pieces.faults.size(), "the pieces give other faults");
    for (qsizetype i = 0; i < whole.faults.size(); ++i) {
        Require(whole.faults[i].line == pieces.faults[i].line &&
                    whole.faults[i].reason == pieces.faults[i].reason,
                "the pieces name another fault");
        Require(whole.faults[i].line >= 1, "a fault on no line");
    }

    QList<Person> people;
    for (const PersonEntry& entry : whole.entries) {
        const CheckedName name = CheckName(entry.name);
        // The reader must give the name already in the form CheckName returns, so checking it
        // again changes nothing.
        Require(name.ok() && name.name == entry.name, "a name the rule does not take");
        Require(entry.birthDate >= BirthDate::kFirst && entry.birthDate <= BirthDate::kLast,
                "a date out of the calendar");
        // The first field and the last two are filled with constants, as SameEntries compares only
        // name, date and note.
        people.append(Person{0, entry.name, entry.birthDate, entry.note, {}, {}});
    }
    // Only people already taken are exported, so no fault is allowed here even when the input had
    // some: three good rows and one faulty must come back as three people and no faults.
    const CsvReading again = ReadPeopleCsv(PeopleCsv(people));
    Require(again.faults.isEmpty(), "the export cannot be read back");
    Require(SameEntries(again.entries, whole.entries), "the export reads back otherwise");
    return 0;
}
