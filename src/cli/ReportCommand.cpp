/*
 * Runs one command of zifarion-report from its arguments to its exit status. RunReportCommand
 * refuses arguments that were not UTF-8, has ReadCommandMode turn the rest into a variant of
 * modes, and std::visit picks the Run overload for the mode found. An overload composes its result
 * in memory and hands the bytes to WriteOutput, where an empty path means standard output, or
 * passes the work on to RunBatch or RunPeopleCommand. Errors thrown on the way are caught in
 * RunReportCommand alone, which writes the message and returns kExitLineFailed.
 */
#include "ReportCommand.h"

#include "Batch.h"
#include "CommandMode.h"
#include "CommandOptions.h"
#include "ForecastCommand.h"
#include "FreedMemory.h"
#include "JsonBatch.h"
#include "Output.h"
#include "PairJson.h"
#include "PeopleCommand.h"
#include "ProfileJson.h"
#include "ReportFilesBatch.h"
#include "Request.h"
#include "RequestReport.h"
#include "SquareJson.h"

#include "core/Calculation.h"
#include "core/Compatibility.h"
#include "core/CompatibilityWorking.h"
#include "core/Error.h"
#include "core/LibraryCatalogue.h"
#include "core/NameRule.h"
#include "core/SquareWorking.h"
#include "core/WorkingText.h"
#include "pdf/ReportPdf.h"
#include "pdf/SquarePdf.h"
#include "textlib/LibraryReader.h"
#include "textlib/PairReading.h"
#include "textlib/SavedReport.h"
#include "textlib/SquareReading.h"
#include "textlib/TextLibrary.h"

#include <algorithm>
#include <memory>
#include <variant>

#include <QCoreApplication>

namespace zifarion::cli {

namespace {
// Without a folder the library is default-constructed, which leaves the choice of its place to
// TextLibrary.
TextLibrary LibraryOf(const std::optional<QString>& folder)
{
    return folder ? TextLibrary(*folder) : TextLibrary();
}

int Run(const HelpMode&, const Streams& streams)
{
    WriteOutput(std::nullopt, HelpText().toUtf8(), streams);
    return kExitOk;
}

int Run(const VersionMode&, const Streams& streams)
{
    WriteOutput(std::nullopt, QByteArrayLiteral("zifarion-report " ZIFARION_VERSION "\n"), streams);
    return kExitOk;
}

// Lists the catalogue, one relative path to a line, without opening a library: the listing does
// not depend on which files a folder holds.
int Run(const ListLibraryMode&, const Streams& streams)
{
    QByteArray listing;
    for (const LibraryFile& file : LibraryCatalogue())
        listing += file.relativePath().toUtf8() + '\n';
    WriteOutput(std::nullopt, listing, streams);
    return kExitOk;
}

// A command line refused before any work: it returns kExitBadInput, while a failure during the
// work ends in kExitLineFailed.
int Run(const BadInputMode& mode, const Streams& streams)
{
    WriteMessage(streams, mode.message);
    return kExitBadInput;
}

// The report the windows make for the request: printed as the memo holds it,
// or saved as the report window saves it, as text with --out, as a PDF with --pdf.
int Run(const ReportMode& mode, const Streams& streams)
{
    const TextLibrary library = LibraryOf(mode.library);
    FolderReader reader(library);
    // Composed once, so the PDF and the text file of one command hold the same report.
    const QString report = RequestReport(mode.request, mode.today, reader);
    if (mode.pdf) {
        WriteOutput(mode.pdf,
                    ReportPdf({mode.request.name, mode.request.dateText}, report, ReportFont()),
                    streams);
    }
    // The two options are independent: both may be given, and each writes its own file. Standard
    // output gets the report when neither is there, and then as UTF-8 whatever outEncoding says.
    if (mode.out)
        WriteOutput(mode.out, SavedReportBytes(report, mode.outEncoding), streams);
    else if (!mode.pdf)
        WriteOutput(std::nullopt, report.toUtf8(), streams);
    return kExitOk;
}

// The working of the request's calculation, as the window «Ход расчёта» shows it.
int Run(const ExplainMode& mode, const Streams& streams)
{
    // WithSteps::Yes is needed here, for WorkingText writes out the steps that the calculation has
    // kept.
    const std::optional<Calculation> calculation =
        Calculate({mode.request.name, mode.request.dateText, mode.today}, WithSteps::Yes);
    // No calculation means an empty name. There is no working to show then, so the command fails
    // with the warning of the main window.
    if (!calculation)
        throw Error(kEnterNameWarning);
    WriteOutput(mode.out, WorkingText(*calculation).toUtf8(), streams);
    return kExitOk;
}

int Run(const JsonMode& mode, const Streams& streams)
{
    // Kept in a variable because it is used twice: to calculate, and to be written beside the
    // result. Unlike the working, an empty name is no error here: the object is still written,
    // with null numbers.
    const CalculationRequest request{mode.request.name, mode.request.dateText, mode.today};
    std::string object;
    AppendProfileJson(object, request,
                      Calculate(request, mode.withWorking ? WithSteps::Yes : WithSteps::No),
                      mode.withWorking);
    // The object itself has no line break; this one ends its line, so that the output can be read
    // line by line.
    object += '\n';
    WriteOutput(mode.out, object, streams);
    return kExitOk;
}

int Run(const ForecastMode& mode, const Streams& streams)
{
    if (mode.pdf)
        WriteOutput(mode.pdf, ForecastPdfBytes(mode), streams);
    // With --pdf alone nothing is printed. When neither option is given, mode.out is empty and the
    // text goes to standard output.
    if (mode.out || !mode.pdf)
        WriteOutput(mode.out, ForecastOutputBytes(mode), streams);
    return kExitOk;
}

int Run(const JsonBatchMode& mode, const Streams& streams)
{
    // The output is opened inside the function handed over, not before the call, so no file is
    // touched until RunBatch asks for the object that takes the lines.
    return RunBatch(
        mode.source,
        [&] {
            return std::make_unique<JsonBatch>(OpenOutput(mode.out, streams), mode.today,
                                               mode.withWorking);
        },
        streams, mode.encoding);
}

int Run(const PeopleMode& mode, const Streams& streams)
{
    return RunPeopleCommand(mode, streams);
}

int Run(const FilesBatchMode& mode, const Streams& streams)
{
    // Lives until RunBatch has returned, as the batch made below is given a reference to it.
    const TextLibrary library = LibraryOf(mode.library);
    return RunBatch(
        mode.source,
        [&] {
            return std::make_unique<ReportFilesBatch>(mode.folder, mode.today, library, streams,
                                                      mode.outEncoding);
        },
        streams, mode.encoding);
}
// Two people compared as the window «Совместимость» compares them.
int Run(const PairMode& mode, const Streams& streams)
{
    // Calculates one person or throws. Both people go through it, so an empty name on either side
    // gives the same warning, and the order in which the two arguments of Compare are evaluated
    // makes no difference.
    const auto calculated = [&mode](const Request& person) {
        std::optional<Calculation> calculation =
            Calculate({person.name, person.dateText, mode.today},
                      mode.withWorking ? WithSteps::Yes : WithSteps::No);
        if (!calculation)
            throw Error(kEnterNameWarning);
        return std::move(*calculation);
    };
    const Compatibility pair = Compare(calculated(mode.first), calculated(mode.second));
    // JSON and the working need only the comparison, so both return before a library is set up.
    if (mode.shows == PairMode::Shows::Json) {
        std::string object;
        AppendPairJson(object, pair, mode.withWorking);
        WriteOutput(mode.out, object + '\n', streams);
        return kExitOk;
    }
    if (mode.shows == PairMode::Shows::Working) {
        WriteOutput(mode.out, CompatibilityWorkingText(pair).toUtf8(), streams);
        return kExitOk;
    }
    const TextLibrary library = LibraryOf(mode.library);
    FolderReader reader(library);
    const QString reading = ComposePairReading(pair, reader);
    if (mode.pdf) {
        // The second person is set by name after the first, which fills the title as it does for a
        // report on one person.
        ReportTitle title{mode.first.name, mode.first.dateText};
        title.secondName = mode.second.name;
        title.secondBirthDate = mode.second.dateText;
        WriteOutput(mode.pdf, ReportPdf(title, reading, ReportFont()), streams);
    }
    if (mode.out)
        WriteOutput(mode.out, SavedReportBytes(reading, mode.outEncoding), streams);
    else if (!mode.pdf)
        WriteOutput(std::nullopt, reading.toUtf8(), streams);
    return kExitOk;
}

// The square of the birth date, read, saved and printed as the report is.
int Run(const SquareMode& mode, const Streams& streams)
{
    if (mode.shows == SquareMode::Shows::Json) {
        std::string object;
        AppendSquareJson(object, mode.square);
        WriteOutput(mode.out, object + '\n', streams);
        return kExitOk;
    }
    if (mode.shows == SquareMode::Shows::Working) {
        WriteOutput(mode.out, SquareWorkingText(mode.square).toUtf8(), streams);
        return kExitOk;
    }
    // Needed for the reading alone: the JSON and the working above are made from the square
    // itself.
    const TextLibrary library = LibraryOf(mode.library);
    FolderReader reader(library);
    const QString& name = mode.request.name;
    if (mode.pdf) {
        // The PDF gets the square as a table of its own, so the reading for it is composed with
        // SquareGrid::Elsewhere. ReportPdf is given the table's address, and the table must live
        // until that call ends.
        const ReportTable table = SquareTable(mode.square);
        WriteOutput(
            mode.pdf,
            ReportPdf({name, mode.request.dateText, QStringLiteral("Квадрат Пифагора")},
                      ComposeSquareReading(name, mode.square, reader, SquareGrid::Elsewhere),
                      ReportFont(), Qt::black, &table),
            streams);
    }
    // The text is composed a second time, now with the default grid setting, since the PDF's
    // reading cannot serve for both. With --pdf alone this work is left out.
    if (mode.out || !mode.pdf) {
        const QString reading = ComposeSquareReading(name, mode.square, reader);
        if (mode.out)
            WriteOutput(mode.out, SavedReportBytes(reading, mode.outEncoding), streams);
        else
            WriteOutput(std::nullopt, reading.toUtf8(), streams);
    }
    return kExitOk;
}
} // namespace

// A plain search of the arguments, made without ReadCommandMode, so it can be asked before the
// application object exists. "--pdf" and "--pdf=a.pdf" count, "--pdfa" does not.
bool WantsPdf(const QStringList& arguments)
{
    return std::any_of(arguments.begin(), arguments.end(), [](const QString& argument) {
        return argument == QStringLiteral("--pdf") || argument.startsWith(QStringLiteral("--pdf="));
    });
}

int RunReportCommand(const QStringList& arguments, std::FILE* out, std::FILE* err, std::FILE* in)
{
    const Streams streams{out, err, in};
    KeepFreedMemory();
    // Qt reads the command line as UTF-8 and puts U+FFFD where bytes are not.
    for (const QString& argument : arguments.mid(1)) {
        // The replacement character is taken as the trace of bytes that could not be read, so an
        // argument in which it was really typed is refused too.
        if (argument.contains(QChar::ReplacementCharacter)) {
            return Run(BadInputMode{QCoreApplication::translate("zifarion-report",
                                                                "the argument %1 is not UTF-8 text")
                                        .arg(Quoted(argument))},
                       streams);
        }
    }
    try {
        // The command line is read inside the try block, so an Error thrown while reading it is
        // reported like one thrown by the command itself.
        return std::visit([&streams](const auto& mode) { return Run(mode, streams); },
                          ReadCommandMode(arguments));
    } catch (const OutputError& error) {
        // When readerGone() holds, no message is written, but the status is still kExitLineFailed.
        if (!error.readerGone())
            WriteMessage(streams, error.message());
    } catch (const Error& error) {
        const QByteArray bytes = Printable(ErrorBoxText(error.message())).toUtf8() + '\n';
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), streams.err);
    }
    return kExitLineFailed;
}

} // namespace zifarion::cli
