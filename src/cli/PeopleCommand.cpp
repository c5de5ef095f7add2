#include "PeopleCommand.h"

#include "ExitStatus.h"
#include "JsonObject.h"
#include "Output.h"
#include "PeopleCsv.h"
#include "RegisterMessage.h"
#include "Request.h"

#include "core/DateText.h"
#include "people/PeopleRegister.h"
#include "people/RegisterError.h"
#include "people/RegisterFile.h"
#include "textlib/ErrorText.h"

#include <QFile>

#include <cerrno>
#include <memory>

#include <QCoreApplication>

namespace zifarion::cli {

namespace {
// More than any register of people needs; a larger file is refused before it fills the memory.
constexpr qsizetype kLargestImport = 256 * 1024 * 1024;

std::string ListJson(const QList<Person>& people)
{
    std::string json;
    for (const Person& person : people) {
        JsonObject object(json);
        object.string("name", person.name)
            .string("birth_date", DateText(person.birthDate))
            .string("note", person.note)
            .string("added", person.added.toString(Qt::ISODateWithMs))
            .string("changed", person.changed.toString(Qt::ISODateWithMs))
            .finish();
        json += '\n';
    }
    return json;
}

// The whole of FILE, or of standard input for "-"; throws Error with the reason.
QByteArray ReadInput(const QString& source, const Streams& streams)
{
    const bool fromStandardInput = source == u"-";
    std::FILE* const opened =
        fromStandardInput ? nullptr : std::fopen(QFile::encodeName(source).constData(), "rb");
    const QString name = fromStandardInput
                             ? QCoreApplication::translate("zifarion-report", "standard input")
                             : u'"' + source + u'"';
    if (!fromStandardInput && !opened)
        throw Error(QCoreApplication::translate("zifarion-report", "cannot read %1: %2")
                        .arg(name, SystemErrorText(errno)));
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> closer(
        opened, [](std::FILE* file) { return file ? std::fclose(file) : 0; });
    std::FILE* const stream = fromStandardInput ? streams.in : opened;
    QByteArray bytes;
    char buffer[65536];
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, stream)) > 0;) {
        bytes.append(buffer, static_cast<qsizetype>(count));
        if (bytes.size() > kLargestImport)
            throw Error(
                QCoreApplication::translate("zifarion-report", "cannot read %1: more than 256 MB")
                    .arg(name));
    }
    if (std::ferror(stream))
        throw Error(QCoreApplication::translate("zifarion-report", "cannot read %1: %2")
                        .arg(name, SystemErrorText(errno)));
    return bytes;
}

int Import(PeopleRegister& people, const PeopleMode& mode, const Streams& streams)
{
    const CsvReading reading = ReadPeopleCsv(ReadInput(mode.file, streams));
    for (const CsvFault& fault : reading.faults)
        WriteMessage(streams, QCoreApplication::translate("zifarion-report", "line %1: %2")
                                  .arg(fault.line)
                                  .arg(Printable(fault.reason)));
    if (!reading.faults.isEmpty()) {
        WriteMessage(streams,
                     QCoreApplication::translate("zifarion-report", "nothing was imported"));
        return kExitLineFailed;
    }
    const PeopleRegister::Imported imported = people.importPeople(reading.entries);
    WriteMessage(streams, QCoreApplication::translate("zifarion-report",
                                                      "%1 imported, %2 already in the register")
                              .arg(imported.added)
                              .arg(imported.alreadyThere));
    return kExitOk;
}
} // namespace

int RunPeopleCommand(const PeopleMode& mode, const Streams& streams)
{
    try {
        const std::unique_ptr<PeopleRegister> people =
            PeopleRegister::Open(mode.db.value_or(DefaultRegisterPath()));
        switch (mode.action) {
        case PeopleMode::Action::List:
            WriteOutput(std::nullopt, ListJson(people->people()), streams);
            return kExitOk;
        case PeopleMode::Action::Export:
            WriteOutput(mode.file, PeopleCsv(people->people()), streams);
            return kExitOk;
        case PeopleMode::Action::Import:
            return Import(*people, mode, streams);
        }
    } catch (const RegisterError& error) {
        WriteMessage(streams, RegisterMessage(error));
        return error.damaged() ? kExitRegisterRefused : kExitLineFailed;
    }
    return kExitOk;
}

} // namespace zifarion::cli
