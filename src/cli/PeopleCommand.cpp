/*
 * Carries out one action on the register of people and turns its outcome into an exit status.
 * Listing and exporting first collect everyone, then form the whole text in memory, and open the
 * output last, so an unreadable row leaves the output untouched. Importing runs the other way, as
 * a chain of pulls: the register asks the CSV reader for a person, and the reader asks Input for
 * bytes. Messages go to standard error, apart from the data; a failure of the program's own output
 * streams is left to the caller.
 */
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
#include <new>

#include <QCoreApplication>

namespace zifarion::cli {

namespace {
// Every object ends with a line break, the last one too, so the lines can be read one at a time;
// an empty register gives an empty string.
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

// FILE, or standard input for "-", read a piece at a time; throws Error with the reason.
class Input {
public:
    // The name is made first because fail() puts it in its message, also when the file cannot be
    // opened.
    Input(const QString& source, const Streams& streams)
        : m_name(source == u"-" ? QCoreApplication::translate("zifarion-report", "standard input")
                                : u'"' + source + u'"')
    {
        if (source == u"-") {
            // m_opened stays empty here, so the destructor does not close a standard input that
            // belongs to the caller.
            m_stream = streams.in;
            return;
        }
        // Binary mode hands CR and LF over as they are in the file; the CSV reader tells the
        // breaks apart itself and counts lines by them.
        m_opened.reset(std::fopen(QFile::encodeName(source).constData(), "rb"));
        if (!m_opened)
            fail(errno);
        m_stream = m_opened.get();
    }

    qsizetype read(char* buffer, qsizetype size)
    {
        errno = 0;
        const std::size_t count = std::fread(buffer, 1, static_cast<std::size_t>(size), m_stream);
        // A read that got nothing means either the end of the file or an error, and the caller
        // takes 0 for the end. Without this check a failing disk would look like a shorter file,
        // and its first part would be imported as the whole.
        if (count == 0 && std::ferror(m_stream))
            fail(errno);
        return static_cast<qsizetype>(count);
    }

private:
    [[noreturn]] void fail(int error) const
    {
        if (error == 0)
            error = EIO; // the stream failed without a reason of its own
        throw Error(QCoreApplication::translate("zifarion-report", "cannot read %1: %2")
                        .arg(m_name, SystemErrorText(error)));
    }

    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    QString m_name;
    // Owns the file when there is one to close; m_stream is what is read from in both cases and
    // owns nothing.
    std::unique_ptr<std::FILE, Closer> m_opened;
    std::FILE* m_stream = nullptr;
};

// Everyone, or nullopt when a row cannot be read: each is named, and nothing
// is written rather than a list without them or with a false date.
std::optional<QList<Person>> Everyone(const PeopleRegister& people, const Streams& streams)
{
    // Filled by the call below with the rows that could not become a Person; one entry is enough
    // to give up the list, but all of them are named first.
    QList<PeopleRegister::UnreadableRow> unreadable;
    QList<Person> everyone = people.people(&unreadable);
    for (const PeopleRegister::UnreadableRow& row : unreadable) {
        WriteMessage(streams,
                     QCoreApplication::translate(
                         "zifarion-report",
                         "row %1 of the register, %2 born %3: not a name and a date the program "
                         "takes")
                         .arg(row.id)
                         .arg(Quoted(row.name), Quoted(row.birthDate)));
    }
    if (unreadable.isEmpty())
        return everyone;
    WriteMessage(streams, QCoreApplication::translate("zifarion-report", "nothing was written"));
    return std::nullopt;
}

QString NoHomeMessage()
{
    return QCoreApplication::translate(
        "zifarion-report", "there is no home folder to keep the register of people in (HOME is "
                           "not set): name the register with --db FILE");
}

// Each person is added as soon as their line is read, inside one
// transaction, which a bad line anywhere rolls back at the end.
int Import(PeopleRegister& people, const PeopleMode& mode, const Streams& streams)
{
    // Declared before the reader, whose function keeps a reference to it. A file that cannot be
    // opened throws here, before importPeople is called.
    Input input(mode.file, streams);
    PeopleCsvReader reader(
        [&input](char* buffer, qsizetype size) { return input.read(buffer, size); },
        [&streams](const CsvFault& fault) {
            WriteMessage(streams, QCoreApplication::translate("zifarion-report", "line %1: %2")
                                      .arg(fault.line)
                                      .arg(Printable(fault.reason)));
        });
    // next() gives nullopt at the end of the file and also when a fault broke off the reading, so
    // the second function has to tell the two apart. With three good lines and a bad one,
    // faultCount() is 1 and the three people are not kept.
    const std::optional<PeopleRegister::Imported> imported = people.importPeople(
        [&reader] { return reader.next(); }, [&reader] { return reader.faultCount() == 0; });
    if (!imported) {
        WriteMessage(streams,
                     QCoreApplication::translate("zifarion-report", "nothing was imported"));
        return kExitLineFailed;
    }
    WriteMessage(streams, QCoreApplication::translate("zifarion-report",
                                                      "%1 imported, %2 already in the register")
                              .arg(imported->added)
                              .arg(imported->alreadyThere));
    return kExitOk;
}
} // namespace

int RunPeopleCommand(const PeopleMode& mode, const Streams& streams)
{
    // An empty path is the sign that no place for the register is known, and it must be caught
    // before anything is opened.
    const QString path = mode.db.value_or(DefaultRegisterPath());
    if (path.isEmpty()) {
        WriteMessage(streams, NoHomeMessage());
        return kExitBadInput;
    }
    try {
        // Import alone goes through Open; the two actions that just read the register use
        // OpenExisting.
        const std::unique_ptr<PeopleRegister> people = mode.action == PeopleMode::Action::Import
                                                           ? PeopleRegister::Open(path)
                                                           : PeopleRegister::OpenExisting(path);
        switch (mode.action) {
        case PeopleMode::Action::List:
        case PeopleMode::Action::Export: {
            const std::optional<QList<Person>> everyone = Everyone(*people, streams);
            // Everyone has already told the user which rows are at fault, so the status is all
            // that is left to give.
            if (!everyone)
                return kExitLineFailed;
            // A list goes to standard output whatever mode.file holds; the file name counts for an
            // export.
            if (mode.action == PeopleMode::Action::List)
                WriteOutput(std::nullopt, ListJson(*everyone), streams);
            else
                WriteOutput(mode.file, PeopleCsv(*everyone), streams);
            return kExitOk;
        }
        case PeopleMode::Action::Import:
            return Import(*people, mode, streams);
        }
    } catch (const RegisterError& error) {
        WriteMessage(streams, RegisterMessage(error));
        // A damaged register has a status of its own, so that a script can tell it from an import
        // or a read that failed.
        return error.damaged() ? kExitRegisterRefused : kExitLineFailed;
    } catch (const OutputError&) {
        // OutputError is an Error, so this handler has to stand before the next one. There the
        // news that a pipe's reader has gone would become a message, while the caller can still
        // ask readerGone().
        throw;
    } catch (const Error& error) {
        WriteMessage(streams, error.message());
        return kExitLineFailed;
    } catch (const std::bad_alloc&) {
        // What was begun is rolled back as the exception left the transaction.
        WriteMessage(streams, QCoreApplication::translate(
                                  "zifarion-report", "not enough memory; nothing was changed"));
        return kExitLineFailed;
    }
    return kExitOk;
}

} // namespace zifarion::cli
