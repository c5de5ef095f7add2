#include "ReportCommand.h"

#include "BirthDateArgument.h"
#include "ProfileJson.h"

#include "core/DateText.h"
#include "core/NumberProfile.h"

#include <QCommandLineParser>
#include <QFile>

namespace zifarion::cli
{

namespace
{
const QString kHelpText = QStringLiteral(
    "Usage: zifarion-report --name NAME --date DD.MM.YYYY --format json\n"
    "       zifarion-report --batch FILE --format json\n"
    "\n"
    "Computes the numbers that Zifarion's main window shows for a first name and a\n"
    "birth date.\n"
    "\n"
    "Options:\n"
    "  --name NAME        the first name, at most 12 characters; turned to upper case\n"
    "                     as the program's name field does\n"
    "  --date DD.MM.YYYY  the birth date, a real calendar date\n"
    "  --format json      print one JSON object: name, birthDate, destiny, birthForce,\n"
    "                     heart, appearance, reality, digitCount (9 counts of the\n"
    "                     digits 1..9), physicalPlane, mentalPlane, emotionalPlane,\n"
    "                     intuitivePlane, planeTotal; the numbers are null for an\n"
    "                     empty name\n"
    "  --batch FILE       read lines NAME;DD.MM.YYYY from FILE (- for standard input)\n"
    "                     and print one JSON object per line, in order; a bad line\n"
    "                     prints {\"line\": N, \"error\": \"...\"} and the rest goes on\n"
    "  -h, --help         show this help\n"
    "\n"
    "Exit status: 0 on success, 1 if a batch line failed, 2 on bad input.\n");

struct Streams {
    std::FILE* out;
    std::FILE* err;
    std::FILE* in;
};

void Write(std::FILE* stream, const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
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
    constexpr int kLongestName = 12;
    Request request;
    request.name = nameArgument.toUpper();
    if (request.name.size() > kLongestName) {
        request.error = QStringLiteral("the name \"%1\" is longer than %2 characters")
                            .arg(nameArgument)
                            .arg(kLongestName);
        return request;
    }
    const std::optional<QDate> date = ParseBirthDate(dateArgument);
    if (!date) {
        request.error =
            QStringLiteral("\"%1\" is not a date of the form DD.MM.YYYY").arg(dateArgument);
        return request;
    }
    request.dateText = DateText(*date);
    return request;
}

QByteArray RequestJson(const Request& request)
{
    return ProfileJson(request.name, request.dateText,
                       CalculateNumberProfile(request.name, request.dateText));
}

int RunBatch(const QString& source, const Streams& streams)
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
            output += RequestJson(request);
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

int RunReportCommand(const QStringList& arguments, std::FILE* out, std::FILE* err, std::FILE* in)
{
    const Streams streams{out, err, in};
    QCommandLineParser parser;
    const QCommandLineOption nameOption(QStringLiteral("name"), QString(), QStringLiteral("NAME"));
    const QCommandLineOption dateOption(QStringLiteral("date"), QString(), QStringLiteral("DATE"));
    const QCommandLineOption formatOption(QStringLiteral("format"), QString(),
                                          QStringLiteral("FORMAT"));
    const QCommandLineOption batchOption(QStringLiteral("batch"), QString(),
                                         QStringLiteral("FILE"));
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")}, QString());
    parser.addOptions({nameOption, dateOption, formatOption, batchOption, helpOption});
    if (!parser.parse(arguments))
        return BadInput(streams, parser.errorText() + QStringLiteral(" (see --help)"));
    if (parser.isSet(helpOption)) {
        Write(streams.out, kHelpText.toUtf8());
        return kExitOk;
    }
    if (!parser.positionalArguments().isEmpty())
        return BadInput(streams, QStringLiteral("unexpected argument \"%1\" (see --help)")
                                     .arg(parser.positionalArguments().constFirst()));
    if (parser.value(formatOption) != QStringLiteral("json"))
        return BadInput(streams, QStringLiteral("--format json is required (see --help)"));

    if (parser.isSet(batchOption)) {
        if (parser.isSet(nameOption) || parser.isSet(dateOption))
            return BadInput(streams, QStringLiteral("--batch takes no --name or --date"));
        return RunBatch(parser.value(batchOption), streams);
    }
    if (!parser.isSet(nameOption) || !parser.isSet(dateOption))
        return BadInput(streams, QStringLiteral("--name and --date are required (see --help)"));
    const Request request = MakeRequest(parser.value(nameOption), parser.value(dateOption));
    if (!request.error.isEmpty())
        return BadInput(streams, request.error);
    Write(streams.out, RequestJson(request) + '\n');
    return kExitOk;
}

} // namespace zifarion::cli
