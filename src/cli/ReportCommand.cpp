#include "ReportCommand.h"

#include "Batch.h"
#include "DateArgument.h"
#include "FreedMemory.h"
#include "JsonBatch.h"
#include "Output.h"
#include "ProfileJson.h"
#include "ReportFilesBatch.h"
#include "Request.h"
#include "RequestReport.h"

#include "core/DateText.h"
#include "core/Error.h"
#include "core/LibraryCatalogue.h"
#include "core/NumberProfile.h"
#include "core/WorkingText.h"
#include "pdf/ReportPdf.h"
#include "textlib/LibraryReader.h"
#include "textlib/SavedReport.h"
#include "textlib/TextLibrary.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace zifarion::cli {

namespace {
const QString kHelpText = QStringLiteral(
    "Usage: zifarion-report --name NAME --date DD.MM.YYYY [--today DD.MM.YYYY]\n"
    "                       [--library DIR] [--out FILE] [--pdf FILE]\n"
    "       zifarion-report --name NAME --date DD.MM.YYYY --explain [--today DD.MM.YYYY]\n"
    "                       [--out FILE]\n"
    "       zifarion-report --name NAME --date DD.MM.YYYY --format json [--today DD.MM.YYYY]\n"
    "                       [--out FILE]\n"
    "       zifarion-report --batch FILE --format json [--today DD.MM.YYYY] [--out FILE]\n"
    "       zifarion-report --batch FILE --out-dir DIR [--today DD.MM.YYYY] [--library DIR]\n"
    "       zifarion-report --list-library\n"
    "\n"
    "Computes what Zifarion computes for a first name and a birth date. Without\n"
    "--format it prints the interpretation report exactly as the report window\n"
    "assembles it (UTF-8; its CR LF line breaks kept).\n"
    "\n"
    "Options:\n"
    "  --name NAME        the first name, at most 12 characters; turned to upper case\n"
    "                     as the program's name field does\n"
    "  --date DD.MM.YYYY  the birth date, a real calendar date\n"
    "  --today DD.MM.YYYY the date the personal numbers are computed for\n"
    "                     (default: today)\n"
    "  --library DIR      the folder that holds the text library (the folder called\n"
    "                     Interpritation); default: ../Zifarion/Interpritation/ from\n"
    "                     the working directory, else the installed copy\n"
    "  --out FILE         write the report to FILE as the report window saves it\n"
    "                     (Windows-1251, CR LF) instead of printing it; with\n"
    "                     --format json, write the JSON there. A file is replaced\n"
    "                     only once all of it is written; a FIFO or a terminal is\n"
    "                     written into; - and /dev/stdout mean standard output\n"
    "  --pdf FILE         write the report to FILE as an A4 PDF document, as the\n"
    "                     report window saves it, instead of printing it; the same\n"
    "                     names as for --out\n"
    "  --explain          print how each number was reached instead of the report:\n"
    "                     the letters with their values, the sums and each\n"
    "                     reduction, as the program's window «Ход расчёта» shows it\n"
    "                     (UTF-8); with --format json, each object gains \"working\",\n"
    "                     the same steps as data\n"
    "  --format json      print one JSON object instead of the report: name,\n"
    "                     birthDate, destiny, birthForce, heart, appearance, reality,\n"
    "                     digitCount (counts of the digits 1..9), physicalPlane,\n"
    "                     mentalPlane, emotionalPlane, intuitivePlane, planeTotal,\n"
    "                     challenges, lifeStages, personal and files (the library\n"
    "                     texts the calculation reads); numbers are null for an empty\n"
    "                     name\n"
    "  --batch FILE       read lines NAME;DD.MM.YYYY from FILE (- for standard\n"
    "                     input); CR, LF and CR LF end a line. With --format json,\n"
    "                     print one JSON object per line, in order; a bad line\n"
    "                     prints {\"line\": N, \"error\": \"...\"} and the rest goes on\n"
    "  --out-dir DIR      with --batch: save each line's report in the folder DIR,\n"
    "                     which must exist, as --out saves it, named NNNNNN-NAME.txt\n"
    "                     (the line number, then the name in upper case with\n"
    "                     / \\ : * ? \" < > |, control characters and leading dots\n"
    "                     replaced by _); the library is read once. A line that\n"
    "                     fails writes no file and is named on standard error as\n"
    "                     \"line N: reason\"; the rest goes on\n"
    "  --list-library     print the path of every text of the library below the\n"
    "                     folder Interpritation, one a line, and nothing else\n"
    "  -h, --help         show this help\n"
    "\n"
    "Exit status: 0 on success; 1 if a batch line failed, the report could not be\n"
    "made, the input could not be read or the output could not be written (the\n"
    "reason goes to standard error); 2 on bad input.\n");

int ListLibrary(const Streams& streams)
{
    QByteArray listing;
    for (const LibraryFile& file : LibraryCatalogue())
        listing += file.relativePath().toUtf8() + '\n';
    StreamOutput output(streams.out, QStringLiteral("standard output"));
    output.write(listing);
    output.finish();
    return kExitOk;
}

int BadInput(const Streams& streams, const QString& message)
{
    WriteMessage(streams, message);
    return kExitBadInput;
}

// Where the report goes instead of standard output.
struct ReportFiles {
    std::optional<QString> text;
    std::optional<QString> pdf;
};

// The report the windows make for the request: printed as the memo holds it,
// or saved as the report window saves it, as text with --out, as a PDF with --pdf.
int RunReport(const Request& request, const QString& todayText, const TextLibrary& library,
              const ReportFiles& files, const Streams& streams)
{
    FolderReader reader(library);
    const QString report = RequestReport(request, todayText, reader);
    const auto writeTo = [&streams](const std::optional<QString>& name, QByteArrayView bytes) {
        const std::unique_ptr<Output> output = OpenOutput(name, streams);
        output->write(bytes);
        output->finish();
    };
    if (files.pdf) {
        writeTo(files.pdf,
                ReportPdf({request.name, request.dateText}, report, DefaultReportFont()));
    }
    if (files.text)
        writeTo(files.text, SavedReportBytes(report));
    else if (!files.pdf)
        writeTo(std::nullopt, report.toUtf8());
    return kExitOk;
}

// The working of the request's calculation, as the window «Ход расчёта» shows it.
int RunExplain(const Request& request, const QString& todayText,
               const std::optional<QString>& outFile, const Streams& streams)
{
    const std::optional<CalculationWorking> working =
        WorkCalculation({request.name, request.dateText, todayText});
    if (!working)
        throw Error(QStringLiteral("Введите имя!"));
    const std::unique_ptr<Output> output = OpenOutput(outFile, streams);
    output->write(WorkingText(*working).toUtf8());
    output->finish();
    return kExitOk;
}

TextLibrary LibraryOf(const QCommandLineParser& parser, const QCommandLineOption& libraryOption)
{
    return parser.isSet(libraryOption) ? TextLibrary(parser.value(libraryOption)) : TextLibrary();
}

int RunCommand(const QStringList& arguments, const Streams& streams)
{
    QCommandLineParser parser;
    const auto valueOption = [](const char* name) {
        return QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("VALUE"));
    };
    const QCommandLineOption nameOption = valueOption("name");
    const QCommandLineOption dateOption = valueOption("date");
    const QCommandLineOption todayOption = valueOption("today");
    const QCommandLineOption libraryOption = valueOption("library");
    const QCommandLineOption outOption = valueOption("out");
    const QCommandLineOption pdfOption = valueOption("pdf");
    const QCommandLineOption formatOption = valueOption("format");
    const QCommandLineOption batchOption = valueOption("batch");
    const QCommandLineOption outDirOption = valueOption("out-dir");
    const QCommandLineOption listLibraryOption(QStringLiteral("list-library"), QString());
    const QCommandLineOption explainOption(QStringLiteral("explain"), QString());
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")}, QString());
    parser.addOptions({nameOption, dateOption, todayOption, libraryOption, outOption, pdfOption,
                       formatOption, batchOption, outDirOption, listLibraryOption, explainOption,
                       helpOption});
    if (!parser.parse(arguments))
        return BadInput(streams, parser.errorText() + QStringLiteral(" (see --help)"));
    if (parser.isSet(helpOption)) {
        StreamOutput output(streams.out, QStringLiteral("standard output"));
        output.write(kHelpText.toUtf8());
        output.finish();
        return kExitOk;
    }
    if (parser.isSet(listLibraryOption))
        return ListLibrary(streams);
    if (!parser.positionalArguments().isEmpty())
        return BadInput(streams, QStringLiteral("unexpected argument %1 (see --help)")
                                     .arg(Quoted(parser.positionalArguments().constFirst())));

    QDate today = QDate::currentDate();
    if (parser.isSet(todayOption)) {
        const std::optional<QDate> given = ParseDateArgument(parser.value(todayOption));
        if (!given)
            return BadInput(streams, QStringLiteral("--today %1 is not a date of the form "
                                                    "DD.MM.YYYY")
                                         .arg(Quoted(parser.value(todayOption))));
        today = *given;
    } else if (!HasFourDigitYear(today)) {
        WriteMessage(streams, QStringLiteral("today's date %1 is outside the years 1 to 9999 that "
                                             "the program computes with; give --today")
                                  .arg(today.toString(QStringLiteral("dd.MM.yyyy"))));
        return kExitLineFailed;
    }
    const QString todayText = DateText(today);
    const bool json = parser.isSet(formatOption);
    if (json && parser.value(formatOption) != QStringLiteral("json"))
        return BadInput(streams, QStringLiteral("the only --format is json (see --help)"));
    const auto fileOf = [&parser](const QCommandLineOption& option) {
        return parser.isSet(option) ? std::optional<QString>(parser.value(option)) : std::nullopt;
    };
    const std::optional<QString> outFile = fileOf(outOption);
    if (json && parser.isSet(pdfOption))
        return BadInput(streams, QStringLiteral("--pdf writes the report, not JSON (see --help)"));
    if (outFile && parser.isSet(pdfOption) && SameOutput(*outFile, parser.value(pdfOption)))
        return BadInput(streams, QStringLiteral("--out and --pdf name the same file"));
    const bool explain = parser.isSet(explainOption);
    if (explain && (parser.isSet(pdfOption) || parser.isSet(outDirOption)))
        return BadInput(streams, QStringLiteral("--explain prints the working, not a report to "
                                                "--pdf or --out-dir (see --help)"));

    if (parser.isSet(outDirOption)) {
        if (!parser.isSet(batchOption) || json)
            return BadInput(streams,
                            QStringLiteral("--out-dir writes the reports of a --batch, not JSON "
                                           "(see --help)"));
        if (parser.isSet(outOption) || parser.isSet(pdfOption))
            return BadInput(streams,
                            QStringLiteral("--out-dir goes without --out and --pdf (see --help)"));
    }
    if (parser.isSet(batchOption)) {
        if (parser.isSet(nameOption) || parser.isSet(dateOption))
            return BadInput(streams, QStringLiteral("--batch goes with no --name or --date"));
        if (json) {
            return RunBatch(
                parser.value(batchOption),
                [&] {
                    return std::make_unique<JsonBatch>(OpenOutput(outFile, streams), todayText,
                                                       explain);
                },
                streams);
        }
        if (!parser.isSet(outDirOption))
            return BadInput(streams, QStringLiteral("--batch goes with --format json or --out-dir "
                                                    "(see --help)"));
        const QString folder = parser.value(outDirOption);
        if (!QFileInfo(folder).isDir())
            return BadInput(streams,
                            QStringLiteral("--out-dir %1 is not a folder").arg(Quoted(folder)));
        const TextLibrary library = LibraryOf(parser, libraryOption);
        return RunBatch(
            parser.value(batchOption),
            [&] { return std::make_unique<ReportFilesBatch>(folder, todayText, library, streams); },
            streams);
    }
    if (!parser.isSet(nameOption) || !parser.isSet(dateOption))
        return BadInput(streams, QStringLiteral("--name and --date are required (see --help)"));
    const Request request = MakeRequest(parser.value(nameOption), parser.value(dateOption));
    if (!request.error.isEmpty())
        return BadInput(streams, request.error);
    if (json) {
        const std::unique_ptr<Output> output = OpenOutput(outFile, streams);
        QByteArray object;
        AppendProfileJson(object, request.name, request.dateText, todayText,
                          CalculateNumberProfile(request.name, request.dateText), explain);
        object += '\n';
        output->write(object);
        output->finish();
        return kExitOk;
    }
    if (explain)
        return RunExplain(request, todayText, outFile, streams);
    const TextLibrary library = LibraryOf(parser, libraryOption);
    return RunReport(request, todayText, library, {outFile, fileOf(pdfOption)}, streams);
}
} // namespace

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
        if (argument.contains(QChar::ReplacementCharacter))
            return BadInput(
                streams, QStringLiteral("the argument %1 is not UTF-8 text").arg(Quoted(argument)));
    }
    try {
        return RunCommand(arguments, streams);
    } catch (const OutputError& error) {
        if (!error.readerGone())
            WriteMessage(streams, error.message());
    } catch (const Error& error) {
        const QByteArray bytes = Printable(ErrorBoxText(error.message())).toUtf8() + '\n';
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), streams.err);
    }
    return kExitLineFailed;
}

} // namespace zifarion::cli
