#include "ReportCommand.h"

#include "DateArgument.h"
#include "ProfileJson.h"

#include "core/DateText.h"
#include "core/Error.h"
#include "core/LibraryCatalogue.h"
#include "core/NameCase.h"
#include "core/NumberProfile.h"
#include "core/TopicInputs.h"
#include "pdf/ReportPdf.h"
#include "textlib/Report.h"
#include "textlib/SavedReport.h"
#include "textlib/TextLibrary.h"

#include <QCommandLineParser>
#include <QFile>

#include <algorithm>

namespace zifarion::cli {

namespace {
const QString kHelpText = QStringLiteral(
    "Usage: zifarion-report --name NAME --date DD.MM.YYYY [--today DD.MM.YYYY]\n"
    "                       [--library DIR] [--out FILE] [--pdf FILE]\n"
    "       zifarion-report --name NAME --date DD.MM.YYYY --format json [--today DD.MM.YYYY]\n"
    "       zifarion-report --batch FILE --format json [--today DD.MM.YYYY]\n"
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
    "                     (Windows-1251, CR LF) instead of printing it\n"
    "  --pdf FILE         write the report to FILE as an A4 PDF document, as the\n"
    "                     report window saves it, instead of printing it\n"
    "  --format json      print one JSON object instead of the report: name,\n"
    "                     birthDate, destiny, birthForce, heart, appearance, reality,\n"
    "                     digitCount (counts of the digits 1..9), physicalPlane,\n"
    "                     mentalPlane, emotionalPlane, intuitivePlane, planeTotal,\n"
    "                     challenges, lifeStages, personal and files (the library\n"
    "                     texts the calculation reads); numbers are null for an empty\n"
    "                     name\n"
    "  --batch FILE       with --format json: read lines NAME;DD.MM.YYYY from FILE\n"
    "                     (- for standard input) and print one JSON object per line,\n"
    "                     in order; a bad line prints {\"line\": N, \"error\": \"...\"}\n"
    "                     and the rest goes on\n"
    "  --list-library     print the path of every text of the library below the\n"
    "                     folder Interpritation, one a line, and nothing else\n"
    "  -h, --help         show this help\n"
    "\n"
    "Exit status: 0 on success; 1 if a batch line failed or the report could not\n"
    "be made (the reason goes to standard error); 2 on bad input.\n");

struct Streams {
    std::FILE* out;
    std::FILE* err;
    std::FILE* in;
};

void Write(std::FILE* stream, const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

int ListLibrary(const Streams& streams)
{
    QByteArray listing;
    for (const LibraryFile& file : LibraryCatalogue())
        listing += file.relativePath().toUtf8() + '\n';
    Write(streams.out, listing);
    return kExitOk;
}

int BadInput(const Streams& streams, const QString& message)
{
    Write(streams.err, "zifarion-report: " + message.toUtf8() + "\n");
    return kExitBadInput;
}

// A name and a date as the main window would take them, or the reason why not.
struct Request {
    QString name;
    QString dateText;
    QString error;
};

Request MakeRequest(const QString& nameArgument, const QString& dateArgument)
{
    Request request;
    request.name = UpperCaseName(nameArgument);
    if (request.name.size() > kMaxNameLength) {
        request.error = QStringLiteral("the name \"%1\" is longer than %2 characters")
                            .arg(nameArgument)
                            .arg(kMaxNameLength);
        return request;
    }
    const std::optional<QDate> date = ParseDateArgument(dateArgument);
    if (!date) {
        request.error =
            QStringLiteral("\"%1\" is not a date of the form DD.MM.YYYY").arg(dateArgument);
        return request;
    }
    request.dateText = DateText(*date);
    return request;
}

QByteArray RequestJson(const Request& request, const QString& todayText)
{
    return ProfileJson(request.name, request.dateText, todayText,
                       CalculateNumberProfile(request.name, request.dateText));
}

// Where the report goes instead of standard output.
struct ReportFiles {
    std::optional<QString> text;
    std::optional<QString> pdf;
};

// The report the windows make for the request, printed or saved.
int RunReport(const Request& request, const QString& todayText, const TextLibrary& library,
              const ReportFiles& files, const Streams& streams)
{
    try {
        const std::optional<NumberProfile> profile =
            CalculateNumberProfile(request.name, request.dateText);
        if (!profile)
            throw Error(QStringLiteral("Введите имя!"));
        const QString report =
            ComposeReport(InputsFor(request.name, request.dateText, profile), todayText, library);
        if (files.text)
            SaveReportFile(*files.text, report);
        if (files.pdf)
            SaveReportBytes(*files.pdf, ReportPdf({request.name, request.dateText}, report,
                                                  DefaultReportFont()));
        if (!files.text && !files.pdf)
            Write(streams.out, report.toUtf8());
        return kExitOk;
    } catch (const Error& error) {
        Write(streams.err, ErrorBoxText(error.message()).toUtf8() + '\n');
        return kExitLineFailed;
    }
}

int RunBatch(const QString& source, const QString& todayText, const Streams& streams)
{
    QFile input;
    const bool opened = source == QStringLiteral("-")
                            ? input.open(streams.in, QIODevice::ReadOnly)
                            : (input.setFileName(source), input.open(QIODevice::ReadOnly));
    if (!opened)
        return BadInput(streams,
                        QStringLiteral("cannot read \"%1\": %2").arg(source, input.errorString()));

    bool anyFailed = false;
    qint64 lineNumber = 0;
    QByteArray output;
    while (!input.atEnd()) {
        QByteArray line = input.readLine();
        ++lineNumber;
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const QString text = QString::fromUtf8(line);
        const qsizetype separator = text.indexOf(QLatin1Char(';'));
        Request request;
        if (separator < 0 || text.indexOf(QLatin1Char(';'), separator + 1) >= 0)
            request.error = QStringLiteral("expected NAME;DD.MM.YYYY");
        else
            request = MakeRequest(text.left(separator), text.mid(separator + 1));
        if (request.error.isEmpty()) {
            output += RequestJson(request, todayText);
        } else {
            anyFailed = true;
            output += LineErrorJson(lineNumber, request.error);
        }
        output += '\n';
        if (output.size() > (1 << 16)) {
            Write(streams.out, output);
            output.clear();
        }
    }
    Write(streams.out, output);
    return anyFailed ? kExitLineFailed : kExitOk;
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
        Write(streams.out, kHelpText.toUtf8());
        return kExitOk;
    }
    if (parser.isSet(listLibraryOption))
        return ListLibrary(streams);
    if (!parser.positionalArguments().isEmpty())
        return BadInput(streams, QStringLiteral("unexpected argument \"%1\" (see --help)")
                                     .arg(parser.positionalArguments().constFirst()));

    QDate today = QDate::currentDate();
    if (parser.isSet(todayOption)) {
        const std::optional<QDate> given = ParseDateArgument(parser.value(todayOption));
        if (!given)
            return BadInput(streams, QStringLiteral("--today \"%1\" is not a date of the form "
                                                    "DD.MM.YYYY")
                                         .arg(parser.value(todayOption)));
        today = *given;
    }
    const QString todayText = DateText(today);
    const bool json = parser.isSet(formatOption);
    if (json && parser.value(formatOption) != QStringLiteral("json"))
        return BadInput(streams, QStringLiteral("the only --format is json (see --help)"));
    if (json && parser.isSet(pdfOption))
        return BadInput(streams, QStringLiteral("--pdf writes the report, not JSON (see --help)"));

    if (parser.isSet(batchOption)) {
        if (!json || parser.isSet(nameOption) || parser.isSet(dateOption))
            return BadInput(
                streams, QStringLiteral("--batch goes with --format json and no --name or --date"));
        return RunBatch(parser.value(batchOption), todayText, streams);
    }
    if (!parser.isSet(nameOption) || !parser.isSet(dateOption))
        return BadInput(streams, QStringLiteral("--name and --date are required (see --help)"));
    const Request request = MakeRequest(parser.value(nameOption), parser.value(dateOption));
    if (!request.error.isEmpty())
        return BadInput(streams, request.error);
    if (json) {
        Write(streams.out, RequestJson(request, todayText) + '\n');
        return kExitOk;
    }
    const TextLibrary library =
        parser.isSet(libraryOption) ? TextLibrary(parser.value(libraryOption)) : TextLibrary();
    const auto fileOf = [&parser](const QCommandLineOption& option) {
        return parser.isSet(option) ? std::optional<QString>(parser.value(option)) : std::nullopt;
    };
    return RunReport(request, todayText, library, {fileOf(outOption), fileOf(pdfOption)}, streams);
}

} // namespace zifarion::cli
