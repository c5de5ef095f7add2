#include "ReportCommand.h"

#include "BatchInput.h"
#include "DateArgument.h"
#include "Output.h"
#include "ProfileJson.h"
#include "Request.h"

#include "core/DateText.h"
#include "core/Error.h"
#include "core/LibraryCatalogue.h"
#include "core/NumberProfile.h"
#include "core/TopicInputs.h"
#include "pdf/ReportPdf.h"
#include "textlib/Report.h"
#include "textlib/SavedReport.h"
#include "textlib/TextLibrary.h"

#include <QCommandLineParser>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace zifarion::cli {

namespace {
const QString kHelpText = QStringLiteral(
    "Usage: zifarion-report --name NAME --date DD.MM.YYYY [--today DD.MM.YYYY]\n"
    "                       [--library DIR] [--out FILE] [--pdf FILE]\n"
    "       zifarion-report --name NAME --date DD.MM.YYYY --format json [--today DD.MM.YYYY]\n"
    "                       [--out FILE]\n"
    "       zifarion-report --batch FILE --format json [--today DD.MM.YYYY] [--out FILE]\n"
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
    "  --format json      print one JSON object instead of the report: name,\n"
    "                     birthDate, destiny, birthForce, heart, appearance, reality,\n"
    "                     digitCount (counts of the digits 1..9), physicalPlane,\n"
    "                     mentalPlane, emotionalPlane, intuitivePlane, planeTotal,\n"
    "                     challenges, lifeStages, personal and files (the library\n"
    "                     texts the calculation reads); numbers are null for an empty\n"
    "                     name\n"
    "  --batch FILE       with --format json: read lines NAME;DD.MM.YYYY from FILE\n"
    "                     (- for standard input) and print one JSON object per line,\n"
    "                     in order; CR, LF and CR LF end a line; a bad line prints\n"
    "                     {\"line\": N, \"error\": \"...\"} and the rest goes on\n"
    "  --list-library     print the path of every text of the library below the\n"
    "                     folder Interpritation, one a line, and nothing else\n"
    "  -h, --help         show this help\n"
    "\n"
    "Exit status: 0 on success; 1 if a batch line failed, the report could not be\n"
    "made, the input could not be read or the output could not be written (the\n"
    "reason goes to standard error); 2 on bad input.\n");

void WriteMessage(const Streams& streams, const QString& message)
{
    const QByteArray bytes = "zifarion-report: " + message.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), streams.err);
}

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

void AppendRequestJson(QByteArray& json, const Request& request, const QString& todayText)
{
    AppendProfileJson(json, request.name, request.dateText, todayText,
                      CalculateNumberProfile(request.name, request.dateText));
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
    const std::optional<NumberProfile> profile =
        CalculateNumberProfile(request.name, request.dateText);
    if (!profile)
        throw Error(QStringLiteral("Введите имя!"));
    const QString report =
        ComposeReport(InputsFor(request.name, request.dateText, profile), todayText, library);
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

int RunBatch(const QString& source, const QString& todayText,
             const std::optional<QString>& outOption, const Streams& streams)
{
    const bool fromStandardInput = source == u"-";
    std::FILE* const opened =
        fromStandardInput ? nullptr : std::fopen(QFile::encodeName(source).constData(), "rb");
    if (!fromStandardInput && !opened) {
        return BadInput(streams, QStringLiteral("cannot read \"%1\": %2")
                                     .arg(source, QString::fromLocal8Bit(std::strerror(errno))));
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> closer(
        opened, [](std::FILE* file) { return file ? std::fclose(file) : 0; });
    BatchInput input(fromStandardInput ? streams.in : opened);
    const std::unique_ptr<Output> output = OpenOutput(outOption, streams);

    // One buffer for the whole batch, written out whenever it holds enough
    // and emptied without giving its memory back.
    constexpr qsizetype kFlushSize = 1 << 16;
    bool anyFailed = false;
    QByteArray json;
    json.reserve(kFlushSize + 4096);
    BatchInput::Line line;
    for (;;) {
        try {
            if (!input.next(line))
                break;
        } catch (const Error& error) {
            output->write(json);
            output->finish();
            WriteMessage(streams, QStringLiteral("cannot read %1: %2")
                                      .arg(fromStandardInput ? QStringLiteral("standard input")
                                                             : u'"' + source + u'"',
                                           error.message()));
            return kExitLineFailed;
        }
        if (line.bytes.isEmpty())
            continue;
        const Request request = ParseBatchLine(line.bytes, line.cut);
        if (request.error.isEmpty()) {
            AppendRequestJson(json, request, todayText);
        } else {
            anyFailed = true;
            AppendLineErrorJson(json, line.number, request.error);
        }
        json += '\n';
        if (json.size() > kFlushSize) {
            output->write(json);
            json.resize(0);
        }
    }
    output->write(json);
    output->finish();
    return anyFailed ? kExitLineFailed : kExitOk;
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
    const QCommandLineOption listLibraryOption(QStringLiteral("list-library"), QString());
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")}, QString());
    parser.addOptions({nameOption, dateOption, todayOption, libraryOption, outOption, pdfOption,
                       formatOption, batchOption, listLibraryOption, helpOption});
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

    if (parser.isSet(batchOption)) {
        if (!json || parser.isSet(nameOption) || parser.isSet(dateOption))
            return BadInput(
                streams, QStringLiteral("--batch goes with --format json and no --name or --date"));
        return RunBatch(parser.value(batchOption), todayText, outFile, streams);
    }
    if (!parser.isSet(nameOption) || !parser.isSet(dateOption))
        return BadInput(streams, QStringLiteral("--name and --date are required (see --help)"));
    const Request request = MakeRequest(parser.value(nameOption), parser.value(dateOption));
    if (!request.error.isEmpty())
        return BadInput(streams, request.error);
    if (json) {
        const std::unique_ptr<Output> output = OpenOutput(outFile, streams);
        QByteArray object;
        AppendRequestJson(object, request, todayText);
        object += '\n';
        output->write(object);
        output->finish();
        return kExitOk;
    }
    const TextLibrary library =
        parser.isSet(libraryOption) ? TextLibrary(parser.value(libraryOption)) : TextLibrary();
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
    try {
        return RunCommand(arguments, streams);
    } catch (const OutputError& error) {
        if (!error.readerGone())
            WriteMessage(streams, error.message());
    } catch (const Error& error) {
        const QByteArray bytes = ErrorBoxText(error.message()).toUtf8() + '\n';
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), streams.err);
    }
    return kExitLineFailed;
}

} // namespace zifarion::cli
