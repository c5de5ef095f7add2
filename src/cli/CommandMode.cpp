/*
 * Turns the arguments of a run into one CommandMode value, or into a BadInputMode with the message
 * for the first thing found wrong. ReadCommandMode parses, answers the modes that need no date,
 * settles today's date and lets ConflictOf refuse clashing options; then PairOf, BatchMode or
 * SingleMode builds the result, the last handing a forecast or a square to its own builder. The
 * builders lean on this order and do not repeat the earlier checks, so calling one directly would
 * let clashing options through.
 */
#include "CommandMode.h"

#include "CommandOptions.h"
#include "Output.h"
#include "SquareJson.h"

#include "core/BirthDate.h"
#include "core/DateText.h"
#include "core/Forecast.h"
#include "people/RegisterFile.h"

#include <QDate>
#include <QFileInfo>

#include <algorithm>

#include <QCoreApplication>

namespace zifarion::cli {

namespace {
// Takes a message that is already translated and appends the hint, translated on its own. A
// refusal that should stand without the hint builds BadInputMode directly.
BadInputMode Bad(const QString& message)
{
    return BadInputMode{message + QCoreApplication::translate("zifarion-report", " (see --help)")};
}

// The options that choose between a batch and one request, checked before
// either is read.
std::optional<BadInputMode> ConflictOf(const CommandLine& line, bool json)
{
    // The caller's `json` says no more than that --format was given: --format xml arrives here
    // with json true and ends at this line. The tests below can then take json to mean JSON
    // output. The comparison is exact, so --format JSON is refused too.
    if (json && line.value(OptionId::Format) != u"json")
        return Bad(QCoreApplication::translate("zifarion-report", "the only --format is json"));
    if (json && line.isSet(OptionId::Pdf))
        return Bad(
            QCoreApplication::translate("zifarion-report", "--pdf writes the report, not JSON"));
    if (line.isSet(OptionId::Out) && line.isSet(OptionId::Pdf) &&
        SameOutput(line.value(OptionId::Out), line.value(OptionId::Pdf)))
        return BadInputMode{
            QCoreApplication::translate("zifarion-report", "--out and --pdf name the same file")};
    if (line.isSet(OptionId::InputEncoding) && !line.isSet(OptionId::Batch))
        return Bad(
            QCoreApplication::translate("zifarion-report", "--input-encoding goes with --batch"));
    // BatchMode builds a FilesBatchMode without looking at --explain, and that mode has no field
    // for the working, so the option would be lost if it were not refused here.
    if (line.isSet(OptionId::Explain) &&
        (line.isSet(OptionId::Pdf) || line.isSet(OptionId::OutDir)))
        return Bad(QCoreApplication::translate(
            "zifarion-report", "--explain prints the working, not a report to --pdf or "
                               "--out-dir"));
    if (line.isSet(OptionId::Encoding) && !line.isSet(OptionId::Out) &&
        !line.isSet(OptionId::OutDir))
        return Bad(QCoreApplication::translate("zifarion-report",
                                               "--encoding goes with --out or --out-dir"));
    if (line.isSet(OptionId::Encoding) && (json || line.isSet(OptionId::Explain)))
        return Bad(QCoreApplication::translate(
            "zifarion-report", "--encoding is for a report's text, not JSON or the working"));
    if (line.isSet(OptionId::Forecast) && line.isSet(OptionId::Batch))
        return Bad(QCoreApplication::translate("zifarion-report",
                                               "--forecast goes with --name and --date, not "
                                               "--batch"));
    // Elsewhere --explain beside --format json sets withWorking. ForecastMode has a single output
    // choice instead, and ForecastOf would take json and drop --explain without a word.
    if (line.isSet(OptionId::Forecast) && json && line.isSet(OptionId::Explain))
        return Bad(QCoreApplication::translate(
            "zifarion-report", "--explain prints a forecast's working as text, not JSON"));
    if (line.isSet(OptionId::Square) &&
        (line.isSet(OptionId::Batch) || line.isSet(OptionId::Pair) ||
         line.isSet(OptionId::Forecast)))
        return Bad(QCoreApplication::translate(
            "zifarion-report", "--square goes with --name and --date, not --batch, --pair "
                               "(which shows both squares) or --forecast"));
    if (line.isSet(OptionId::Square) && json && line.isSet(OptionId::Explain))
        return Bad(QCoreApplication::translate(
            "zifarion-report", "--explain prints a square's working as text, not JSON"));
    // After these tests --out-dir is the one destination of a batch, which BatchMode relies on
    // when it tests json first.
    if (line.isSet(OptionId::OutDir)) {
        if (!line.isSet(OptionId::Batch))
            return Bad(
                QCoreApplication::translate("zifarion-report", "--out-dir goes with --batch"));
        if (json)
            return Bad(QCoreApplication::translate(
                "zifarion-report", "--out-dir writes the reports of a --batch, not JSON"));
        if (line.isSet(OptionId::Out) || line.isSet(OptionId::Pdf))
            return Bad(QCoreApplication::translate("zifarion-report",
                                                   "--out-dir goes without --out and --pdf"));
    }
    return std::nullopt;
}

// The encoding --encoding names; windows-1251 when it is not given.
std::optional<ReportEncoding> EncodingOf(const CommandLine& line)
{
    // An absent option gives an empty value and so the default; modes that save no text get an
    // encoding too. Upper case does not matter: CP1251 is read as cp1251. std::nullopt stands for
    // an unknown name, and the caller words the message because it quotes the name as it was
    // typed.
    const QString name = line.value(OptionId::Encoding).toLower();
    if (name.isEmpty() || name == u"windows-1251" || name == u"cp1251")
        return ReportEncoding::Windows1251;
    if (name == u"utf-8" || name == u"utf8")
        return ReportEncoding::Utf8;
    return std::nullopt;
}

// Ends in one of two modes: JSON for --format json, otherwise files in the --out-dir folder.
// Having neither is an error, as a batch has no plain printed form.
CommandMode BatchMode(const CommandLine& line, const QString& today, bool json,
                      ReportEncoding outEncoding)
{
    if (line.isSet(OptionId::Name) || line.isSet(OptionId::Date))
        return BadInputMode{QCoreApplication::translate("zifarion-report",
                                                        "--batch goes with no --name or --date")};
    const QString source = line.value(OptionId::Batch);
    // A source of - is standard input while - for --out is standard output, so `--batch - --out -`
    // names two different streams and must skip this test. For a real path, the output would
    // replace the file the lines come from.
    if (const std::optional<QString> out = line.given(OptionId::Out);
        out && source != u"-" && SameOutput(source, *out))
        return BadInputMode{QCoreApplication::translate("zifarion-report",
                                                        "--batch %1 and --out name the same file")
                                .arg(Quoted(source))};
    // Stays UTF-8 unless the option names windows-1251. The last branch refuses unknown names, so
    // --input-encoding koi8-r ends in a message and does not fall back to UTF-8.
    InputEncoding encoding = InputEncoding::Utf8;
    if (const std::optional<QString> given = line.given(OptionId::InputEncoding)) {
        const QString name = given->toLower();
        if (name == u"windows-1251" || name == u"cp1251")
            encoding = InputEncoding::Windows1251;
        else if (name != u"utf-8" && name != u"utf8")
            return Bad(QCoreApplication::translate("zifarion-report",
                                                   "--input-encoding is utf-8 or windows-1251"));
    }
    if (json) {
        return JsonBatchMode{source, today, line.given(OptionId::Out),
                             line.isSet(OptionId::Explain), encoding};
    }
    if (!line.isSet(OptionId::OutDir))
        return Bad(QCoreApplication::translate("zifarion-report",
                                               "--batch goes with --format json or --out-dir"));
    const QString folder = line.value(OptionId::OutDir);
    // Checked before the batch is read, so that a mistyped folder gives one message and not a
    // failure for each line. A link to a folder passes, since isDir() follows it.
    if (!QFileInfo(folder).isDir())
        return BadInputMode{
            QCoreApplication::translate("zifarion-report", "--out-dir %1 is not a folder")
                .arg(Quoted(folder))};
    return FilesBatchMode{source,   today,      folder, line.given(OptionId::Library),
                          encoding, outEncoding};
}

// A person of --pair, or the message that names which of the two is wrong.
std::optional<BadInputMode> PersonOf(const QString& argument, bool second, Request& person)
{
    person = ParseNameAndDate(argument);
    if (person.error.isEmpty())
        return std::nullopt;
    const QString who = second ? QCoreApplication::translate("zifarion-report", "the second person")
                               : QCoreApplication::translate("zifarion-report", "the first person");
    // One arg() call with three values fills the places in a single pass. Chained calls would
    // search the text already put in, and a name typed as %3 would be taken for a place to fill.
    return BadInputMode{
        QStringLiteral("--pair: %1 %2: %3").arg(who, Quoted(argument), person.error)};
}

// The first person is the value of --pair, the second the lone positional argument.
// ReadCommandMode has made sure that it is there, which constFirst() needs. When both people are
// wrong, the message names the first.
CommandMode PairOf(const CommandLine& line, const QString& today, bool json,
                   ReportEncoding outEncoding)
{
    if (line.isSet(OptionId::Name) || line.isSet(OptionId::Date) || line.isSet(OptionId::Batch))
        return Bad(QCoreApplication::translate("zifarion-report",
                                               "--pair goes without --name, --date and --batch"));
    PairMode mode;
    if (auto bad = PersonOf(line.value(OptionId::Pair), false, mode.first))
        return *bad;
    if (auto bad = PersonOf(line.positionalArguments().constFirst(), true, mode.second))
        return *bad;
    mode.today = today;
    const bool explain = line.isSet(OptionId::Explain);
    // JSON wins over the working: --format json --explain gives Shows::Json with withWorking true,
    // --explain alone gives Shows::Working with withWorking false.
    mode.shows = json      ? PairMode::Shows::Json
                 : explain ? PairMode::Shows::Working
                           : PairMode::Shows::Reading;
    mode.withWorking = json && explain;
    mode.library = line.given(OptionId::Library);
    mode.out = line.given(OptionId::Out);
    mode.pdf = line.given(OptionId::Pdf);
    mode.outEncoding = outEncoding;
    return mode;
}

// A month number below 1 is lifted to 1, because QDate(2025, 0, 1) would be an invalid date; the
// period then starts on 1 January.
QDate FirstDayOf(const ForecastPeriod& period)
{
    return QDate(period.year(), std::max(period.month(), 1), 1);
}

// The length of a month comes from the calendar: 02.2024 ends on the 29th, 02.2025 on the 28th. A
// whole year ends on 31 December.
QDate LastDayOf(const ForecastPeriod& period)
{
    const QDate first = FirstDayOf(period);
    return period.wholeYear() ? QDate(period.year(), 12, 31)
                              : QDate(period.year(), period.month(), first.daysInMonth());
}

// The day of the period whose working --explain shows: today where it lies
// in the period, else the period's first day, or the birth day where the
// period begins before the birth.
QString WorkedDay(const ForecastPeriod& period, QDate today, QDate birth)
{
    // With today 15.03.2025, the periods 2025 and 03.2025 contain it, while 04.2025 and 03.2024 do
    // not.
    const bool inPeriod =
        today.year() == period.year() && (period.wholeYear() || today.month() == period.month());
    if (inPeriod && today >= birth)
        return DateText(today);
    // The later of the two days: for a birth in 1990 the period 04.2025 gives 01.04.2025; for a
    // birth on 20.03.2025 the period 03.2025 gives that day, even when today is the 15th. The
    // result stays inside the period because ForecastOf has refused one that ends before the
    // birth.
    return DateText(std::max(FirstDayOf(period), birth));
}

// Needs a request without an error, which SingleMode has checked, because the birth date is read
// back from its text.
CommandMode ForecastOf(const CommandLine& line, Request request, QDate today, bool json,
                       ReportEncoding outEncoding)
{
    const QString given = line.value(OptionId::Forecast);
    const ForecastPeriod period = ForecastPeriod::Read(given);
    if (!period.valid())
        return BadInputMode{QStringLiteral("--forecast ") + period.message(Quoted(given))};
    if (period.wholeYear() && line.isSet(OptionId::Pdf))
        return Bad(QCoreApplication::translate(
            "zifarion-report", "--pdf saves the forecast of a month: give --forecast MM.YYYY"));
    const QDate birth = BirthDayOf(request.dateText);
    // The last day is compared, not the first, so that the month of the birth is accepted: for a
    // birth on 20.05.1990, 05.1990 ends on the 31st and passes, while 04.1990 ends before it and
    // is refused.
    if (LastDayOf(period) < birth) {
        return BadInputMode{QCoreApplication::translate(
                                "zifarion-report",
                                "--forecast %1 ends before the birth on %2: there are no personal "
                                "numbers before it")
                                .arg(Quoted(given), request.dateText)};
    }
    const ForecastOutput output = json                            ? ForecastOutput::Json
                                  : line.isSet(OptionId::Explain) ? ForecastOutput::Explain
                                                                  : ForecastOutput::Text;
    // The request is moved in the first field, so no later field may read it; WorkedDay uses the
    // birth date taken out earlier.
    return ForecastMode{std::move(request),
                        period,
                        WorkedDay(period, today, birth),
                        line.given(OptionId::Library),
                        line.given(OptionId::Out),
                        line.given(OptionId::Pdf),
                        output,
                        outEncoding};
}

// The square of the request's date, or why the date has none.
CommandMode SquareModeOf(const CommandLine& line, Request request, bool json,
                         ReportEncoding outEncoding)
{
    // The square is computed while the command line is still being read because some dates have
    // none, and that is reported as bad input. The finished square travels in the mode, so running
    // the mode need not compute it again.
    const SquareOutcome outcome = SquareOf(BirthDate::Read(request.dateText).date());
    if (const SquareRefusal* refusal = std::get_if<SquareRefusal>(&outcome))
        return BadInputMode{SquareRefusalMessage(*refusal)};
    const SquareMode::Shows shows = json                            ? SquareMode::Shows::Json
                                    : line.isSet(OptionId::Explain) ? SquareMode::Shows::Working
                                                                    : SquareMode::Shows::Reading;
    // std::get<Square> would throw on a refusal, so this has to stay behind the return above.
    return SquareMode{std::move(request),
                      std::get<Square>(outcome),
                      shows,
                      line.given(OptionId::Library),
                      line.given(OptionId::Out),
                      line.given(OptionId::Pdf),
                      outEncoding};
}

// Also takes a run without options, which ends in the message about --name and --date. The
// forecast and the square branch off before the plain modes, which would otherwise claim their
// --format and --explain. The date comes as a QDate because ForecastOf compares it; the plain
// modes carry its text.
CommandMode SingleMode(const CommandLine& line, QDate todayDate, bool json,
                       ReportEncoding outEncoding)
{
    const QString today = DateText(todayDate);
    if (!line.isSet(OptionId::Name) || !line.isSet(OptionId::Date))
        return Bad(
            QCoreApplication::translate("zifarion-report", "--name and --date are required"));
    Request request = MakeRequest(line.value(OptionId::Name), line.value(OptionId::Date));
    if (!request.error.isEmpty())
        return BadInputMode{request.error};
    if (line.isSet(OptionId::Forecast))
        return ForecastOf(line, std::move(request), todayDate, json, outEncoding);
    if (line.isSet(OptionId::Square))
        return SquareModeOf(line, std::move(request), json, outEncoding);
    const std::optional<QString> out = line.given(OptionId::Out);
    // Tested before --explain, which is valid beside JSON and becomes withWorking; in the other
    // order --format json --explain would print text.
    if (json)
        return JsonMode{std::move(request), today, out, line.isSet(OptionId::Explain)};
    if (line.isSet(OptionId::Explain))
        return ExplainMode{std::move(request), today, out};
    return ReportMode{std::move(request),        today,      line.given(OptionId::Library), out,
                      line.given(OptionId::Pdf), outEncoding};
}
// Whether an export would write over the register it reads, or over one of
// the journals SQLite keeps beside it.
bool WritesOntoRegister(const PeopleMode& mode)
{
    // Without --db the program's own register is compared. If no path is known, the return below
    // keeps the bare suffixes, such as -wal, from being compared as file names.
    const QString db = mode.db.value_or(DefaultRegisterPath());
    if (db.isEmpty())
        return false;
    // The empty suffix stands for the register itself. The journals matter as much: SQLite may
    // hold changes there that are not yet in the main file, so writing over one could lose them.
    for (const QString& suffix :
         {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")}) {
        if (SameOutput(mode.file, db + suffix))
            return true;
    }
    return false;
}

// --people ACTION [FILE] [--db FILE], and nothing else.
CommandMode PeopleModeOf(const CommandLine& line)
{
    // ReadCommandMode comes here before it reaches ConflictOf, so stray options must be refused in
    // this loop; --people list --today 01.01.2025 would otherwise ignore the date.
    for (const QString& option : line.givenOptions()) {
        if (option != u"people" && option != u"db")
            return Bad(QCoreApplication::translate("zifarion-report",
                                                   "--people goes with no other option but --db"));
    }
    const QString action = line.value(OptionId::People);
    const QStringList files = line.positionalArguments();
    // Starts as a list without a file, which export and import then change. An absent --db leaves
    // the optional empty and means the default register, so an empty name has to be refused
    // separately.
    PeopleMode mode{PeopleMode::Action::List, QString(), line.given(OptionId::Db)};
    if (mode.db && mode.db->isEmpty())
        return Bad(QCoreApplication::translate("zifarion-report", "--db names no file"));
    if (action == u"list" && files.isEmpty())
        return mode;
    if ((action == u"export" || action == u"import") && files.size() == 1) {
        mode.action = action == u"export" ? PeopleMode::Action::Export : PeopleMode::Action::Import;
        mode.file = files.constFirst();
        if (mode.action == PeopleMode::Action::Export && WritesOntoRegister(mode))
            return BadInputMode{QCoreApplication::translate(
                                    "zifarion-report",
                                    "--people export %1 names the register itself or its journal")
                                    .arg(Quoted(mode.file))};
        return mode;
    }
    return Bad(QCoreApplication::translate("zifarion-report",
                                           "--people takes list, export FILE or import FILE"));
}
} // namespace

// The order decides which answer wins. Parse errors and repeated options come first, so --help
// beside an unknown option reports that option; after them --help beats --version, and both ignore
// whatever else was given.
CommandMode ReadCommandMode(const QStringList& arguments)
{
    CommandLine line;
    if (!line.parse(arguments))
        return Bad(line.errorText());
    // The second would be dropped without a word.
    if (const std::optional<QString> twice = line.givenTwice())
        return Bad(
            QCoreApplication::translate("zifarion-report", "--%1 is given twice").arg(*twice));
    if (line.isSet(OptionId::Help))
        return HelpMode{};
    if (line.isSet(OptionId::Version))
        return VersionMode{};
    if (line.isSet(OptionId::ListLibrary)) {
        // Repeats are already refused, so a second given option is a different one.
        if (line.givenOptions().size() > 1 || !line.positionalArguments().isEmpty())
            return Bad(QCoreApplication::translate("zifarion-report",
                                                   "--list-library goes with no other option"));
        return ListLibraryMode{};
    }
    if (line.isSet(OptionId::People))
        return PeopleModeOf(line);
    if (line.isSet(OptionId::Db))
        return Bad(QCoreApplication::translate("zifarion-report", "--db goes with --people"));
    // The second person of --pair is the one argument without an option.
    const qsizetype expectedArguments = line.isSet(OptionId::Pair) ? 1 : 0;
    if (line.positionalArguments().size() < expectedArguments)
        return Bad(QCoreApplication::translate(
            "zifarion-report", "--pair compares two people: --pair \"NAME;DD.MM.YYYY\" "
                               "\"NAME;DD.MM.YYYY\""));
    // The expected count is also the index of the first argument too many: in --pair A B C, A is
    // the value of --pair, B is allowed and C is named.
    if (line.positionalArguments().size() > expectedArguments) {
        return Bad(QCoreApplication::translate("zifarion-report", "unexpected argument %1")
                       .arg(Quoted(line.positionalArguments().at(expectedArguments))));
    }
    // --today is read like a birth date, with the same forms and range. When it is given, the
    // clock's date is dropped unchecked, so a wrong clock does not stop the run.
    QDate today = QDate::currentDate();
    if (const std::optional<QString> given = line.given(OptionId::Today)) {
        const BirthDate date = BirthDate::Read(*given);
        if (!date.valid())
            return BadInputMode{QStringLiteral("--today ") + date.message(Quoted(*given))};
        today = date.date();
    } else if (!HasFourDigitYear(today)) {
        // The clock, not the person, is wrong; --today is the way round it.
        return BadInputMode{
            QCoreApplication::translate("zifarion-report",
                                        "today's date %1 is outside the years 1 to 9999 that "
                                        "the program computes with; give --today")
                .arg(today.toString(QStringLiteral("dd.MM.yyyy")))};
    }
    const bool json = line.isSet(OptionId::Format);
    if (const std::optional<BadInputMode> conflict = ConflictOf(line, json))
        return *conflict;
    if (line.isSet(OptionId::Pair) && line.isSet(OptionId::Forecast))
        return Bad(QCoreApplication::translate(
            "zifarion-report", "--forecast is for one person: it goes with --name and --date, "
                               "not --pair"));
    // Comes after ConflictOf, so an --encoding that has no place in this run is reported for that
    // and not for its value.
    const std::optional<ReportEncoding> outEncoding = EncodingOf(line);
    if (!outEncoding) {
        return Bad(QCoreApplication::translate("zifarion-report",
                                               "--encoding is windows-1251 or utf-8, not %1")
                       .arg(Quoted(line.value(OptionId::Encoding))));
    }
    // Has to be tested before --batch: PairOf refuses --batch, but BatchMode does not look at
    // --pair and would drop the two people without a word.
    if (line.isSet(OptionId::Pair))
        return PairOf(line, DateText(today), json, *outEncoding);
    if (line.isSet(OptionId::Batch))
        return BatchMode(line, DateText(today), json, *outEncoding);
    return SingleMode(line, today, json, *outEncoding);
}

} // namespace zifarion::cli
