/*
 * Keeps the command line's options in one table and puts it to two uses: CommandLine feeds it to
 * Qt's parser and answers questions by OptionId, and HelpText lays it out as the help. An option
 * added to the table is therefore known to the parser and listed in the help alike. parse() has to
 * succeed before isSet(), value(), given() and givenTwice() give useful answers. Whether options
 * go together is not judged here.
 */
#include "CommandOptions.h"

#include "ForecastJson.h"
#include "ProfileJson.h"
#include "SquareJson.h"

#include "core/Compatibility.h"

#include "core/BirthDate.h"
#include "core/NumberProfile.h"

#include <QCommandLineOption>

#include <array>

#include <QCoreApplication>

namespace zifarion::cli {

namespace {
// Joins the id that callers ask by with the option that Qt parses, so that callers need not repeat
// an option's spelling.
struct OptionRow {
    OptionId id;
    QCommandLineOption option;
};

// A value name that is not empty is what tells Qt that the option takes a value, and the help
// shows the same text as its placeholder. For --out that is FILE; --out with nothing after it is
// then a parse error.
QCommandLineOption ValueOption(const char* name, const char* valueName, const QString& description)
{
    return QCommandLineOption(QString::fromLatin1(name), description,
                              QString::fromLatin1(valueName));
}

// Without a value name Qt takes the option as a switch. The names are a list because help has a
// short form too; CommandLine looks the option up by the first of them.
QCommandLineOption FlagOption(const QStringList& names, const QString& description)
{
    return QCommandLineOption(names, description);
}

// The keys of "compatibility": "destiny, birthForce, … and personalYear".
QString PairJsonKeysText()
{
    QStringList keys;
    for (const PairedNumberEntry& entry : kPairedNumbers)
        keys << QString::fromLatin1(entry.jsonKey);
    // The last key is taken off to be joined with "and": destiny, heart, personalYear would become
    // "destiny, heart and personalYear". takeLast() needs a list that is not empty, so
    // kPairedNumbers must keep at least one entry.
    const QString last = keys.takeLast();
    return keys.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// In the order the help lists them, described in the language of the moment.
std::array<OptionRow, 20> OptionTable()
{
    // Built anew on each call because translate() answers with the translator installed at that
    // moment. The array's size must match the rows: QCommandLineOption has no default constructor,
    // so a row too few does not compile, nor does one too many. OptionHelp wraps the descriptions
    // at single blanks, so where two literals meet there must be one blank, and a line break
    // inside a description would upset its count. A %1 is filled by the arg() that follows it,
    // with limits and key names taken from the code that defines them.
    return {{
        {OptionId::Name,
         ValueOption("name", "NAME",
                     QCoreApplication::translate(
                         "zifarion-report",
                         "the first name: at least one Russian letter and at most "
                         "%1 characters (😀 counts once); taken in NFC and turned to "
                         "upper case as the program's name field does")
                         .arg(kMaxNameLength))},
        {OptionId::Date, ValueOption("date", "DD.MM.YYYY",
                                     QCoreApplication::translate(
                                         "zifarion-report",
                                         "the birth date as the program's date field takes it: "
                                         "DD.MM.YYYY, D.M.YYYY or DDMMYYYY, a day of the calendar "
                                         "from %1 to %2")
                                         .arg(BirthDate::kFirst.year())
                                         .arg(BirthDate::kLast.year()))},
        {OptionId::Today,
         ValueOption(
             "today", "DD.MM.YYYY",
             QCoreApplication::translate("zifarion-report",
                                         "the date the personal numbers are computed for (default: "
                                         "today)"))},
        {OptionId::Forecast,
         ValueOption("forecast", "MM.YYYY",
                     QCoreApplication::translate(
                         "zifarion-report",
                         "print the forecast of a month instead of the report: the personal "
                         "year and month numbers with their texts and each day's number; "
                         "YYYY prints a year, the personal year and the twelve months' "
                         "numbers. With --format json one object: %1; with --pdf (a month "
                         "only) the calendar as a table, then the texts; with --explain the "
                         "working for the --today date when it lies in the period, else for "
                         "its first day")
                         .arg(ForecastJsonKeysText()))},
        {OptionId::Library,
         ValueOption("library", "DIR",
                     QCoreApplication::translate(
                         "zifarion-report",
                         "the folder that holds the text library (the folder called "
                         "Interpritation); default: ../Zifarion/Interpritation/ from "
                         "the working directory, else the installed copy"))},
        {OptionId::Out,
         ValueOption("out", "FILE",
                     QCoreApplication::translate(
                         "zifarion-report",
                         "write the report to FILE as the report window saves it "
                         "(Windows-1251, CR LF) instead of printing it; with --format "
                         "json, write the JSON there. A file is replaced only once all "
                         "of it is written; a FIFO or a terminal is written into; - "
                         "and /dev/stdout mean standard output"))},
        {OptionId::Pdf, ValueOption("pdf", "FILE",
                                    QCoreApplication::translate(
                                        "zifarion-report",
                                        "write the report to FILE as an A4 PDF document, as the "
                                        "report window saves it, instead of printing it; the same "
                                        "names as for --out"))},
        {OptionId::Explain,
         FlagOption({QStringLiteral("explain")},
                    QCoreApplication::translate(
                        "zifarion-report",
                        "print how each number was reached instead of the report: the "
                        "letters with their values, the sums and each reduction, as "
                        "the program's window «Ход расчёта» shows it (UTF-8); with "
                        "--format json, each object gains \"working\", the same steps "
                        "as data"))},
        {OptionId::Format,
         ValueOption("format", "json",
                     QCoreApplication::translate("zifarion-report",
                                                 "print one JSON object instead of the report: %1")
                         .arg(ProfileJsonKeysText()))},
        {OptionId::Batch,
         ValueOption("batch", "FILE",
                     QCoreApplication::translate(
                         "zifarion-report",
                         "read lines NAME;DD.MM.YYYY from FILE (- for standard "
                         "input); CR, LF and CR LF end a line. With --format json, "
                         "print one JSON object per line, in order; a bad line prints "
                         "{\"line\": N, \"error\": \"...\"} and the rest goes on"))},
        {OptionId::Pair,
         ValueOption("pair", "\"NAME;DD.MM.YYYY\" \"NAME;DD.MM.YYYY\"",
                     QCoreApplication::translate(
                         "zifarion-report",
                         "compare two people, each given as a name and a birth date as "
                         "--name and --date take them: print the reading of the pair as "
                         "the program's window «Совместимость» shows it, or save it with "
                         "--out or --pdf as that window saves it. The number of the pair "
                         "for each of the destiny, birth force, heart, appearance and "
                         "reality numbers and the personal year is the sum of the two "
                         "reduced to one digit; the text is chosen by the two birth "
                         "forces. --explain prints how each number of the pair was "
                         "reached; --format json prints \"first\" and \"second\" (each "
                         "person's object), \"compatibility\" (%1), \"squares\" (\"first\" "
                         "and \"second\", each the numbers --square gives, or the "
                         "\"birthDate\" and an \"error\" for a date that has no square) and "
                         "\"files\" (the text the reading reads). The reading shows both "
                         "squares of the birth dates side by side, each cell's count and "
                         "each line's sum")
                         .arg(PairJsonKeysText()))},
        {OptionId::Square,
         FlagOption({QStringLiteral("square")},
                    QCoreApplication::translate(
                        "zifarion-report",
                        "print the square of the birth date (the Pythagorean square) instead "
                        "of the report: how many times each digit 1..9 occurs in the date "
                        "written DDMMYYYY and in its four working numbers, as a grid in the "
                        "columns 1-2-3, 4-5-6, 7-8-9, the sums of its eight lines, the "
                        "working numbers, then the text of each cell and of each line, or "
                        "save it with --out, --pdf and --encoding as the report is saved. "
                        "The first working number is the sum of the date's digits, the "
                        "second and the fourth the digit sums of the first and the third; "
                        "the third is the first less twice the first non-zero digit of the "
                        "day for a birth before 2000, and the first plus 19, whose digits "
                        "count too, from 2000. A date whose third number would be below 1 "
                        "(some dates before 1800) has no square: exit status 2. --explain "
                        "prints how the square was reached; --format json prints one "
                        "object: \"birthDate\", \"workingNumbers\", \"cells\" (the counts "
                        "of 1..9), \"lines\" (%1) and \"files\" (the texts the reading "
                        "reads)")
                        .arg(SquareLineKeysText()))},
        {OptionId::OutDir,
         ValueOption("out-dir", "DIR",
                     QCoreApplication::translate(
                         "zifarion-report",
                         "with --batch: save each line's report in the folder DIR, "
                         "which must exist, as --out saves it, named NNNNNN-NAME.txt "
                         "(the line number, then the name in upper case with / \\ : * "
                         "? \" < > |, control characters and leading dots replaced by "
                         "_); the line numbers grow beyond six digits after line "
                         "999999, so `ls -v` lists the files in line order. Only a "
                         "regular file is replaced, and no link is followed. The "
                         "library is read once. A line that fails writes no file and "
                         "is named on standard error as \"line N: reason\"; the rest "
                         "goes on"))},
        {OptionId::InputEncoding,
         ValueOption("input-encoding", "ENCODING",
                     QCoreApplication::translate(
                         "zifarion-report",
                         "with --batch: how its lines are written, utf-8 (the default) "
                         "or windows-1251; a line that is not in it is refused with its "
                         "number as \"not UTF-8 text\""))},
        {OptionId::ListLibrary,
         FlagOption({QStringLiteral("list-library")},
                    QCoreApplication::translate(
                        "zifarion-report",
                        "print the path of every text of the library below the folder "
                        "Interpritation, one a line, and nothing else"))},
        {OptionId::Encoding,
         ValueOption("encoding", "ENCODING",
                     QCoreApplication::translate(
                         "zifarion-report",
                         "with --out or --out-dir: write the text in ENCODING, "
                         "windows-1251 (the default, as the report window saves it) "
                         "or utf-8, which the usual Linux editors read"))},
        {OptionId::People,
         ValueOption("people", "ACTION",
                     QCoreApplication::translate(
                         "zifarion-report",
                         "the register of people that the program's window «Картотека» "
                         "keeps: \"list\" prints one JSON object per person (name, "
                         "birth_date, note, added, changed), by name; \"export FILE\" "
                         "writes them to FILE as CSV (UTF-8, a header line "
                         "name,birth_date,note, fields quoted as RFC 4180 says; - for "
                         "standard output); \"import FILE\" adds the people of such a "
                         "file (- for standard input) whose name and birth date are "
                         "not there yet, all in one change: a bad line is named with "
                         "its number and nothing is added"))},
        {OptionId::Db,
         ValueOption("db", "FILE",
                     QCoreApplication::translate(
                         "zifarion-report",
                         "with --people: the register in FILE, made when missing, in "
                         "place of the program's own (people.sqlite in "
                         "~/.local/share/Zifarion). A file that is not such a register, "
                         "or is damaged, is left untouched and refused with exit "
                         "status 3; a file that may not be written is only read"))},
        {OptionId::Version,
         FlagOption({QStringLiteral("version")},
                    QCoreApplication::translate("zifarion-report", "print the version and exit"))},
        {OptionId::Help,
         FlagOption({QStringLiteral("h"), QStringLiteral("help")},
                    QCoreApplication::translate("zifarion-report", "show this help"))},
    }};
}

// Goes into the help as it stands: the wrapping in OptionHelp does not touch it, so the line
// breaks and the indents of continued lines are typed by hand. The forms are not derived from the
// table, and a new option has to be added here as well. Qt finds a translation by the English
// text, so after a change to it the English is shown until the translation is matched to it again.
QString Usage()
{
    return QCoreApplication::translate(
        "zifarion-report",
        "Usage: zifarion-report --name NAME --date DD.MM.YYYY [--today DD.MM.YYYY]\n"
        "                       [--library DIR] [--out FILE] [--pdf FILE]\n"
        "       zifarion-report --name NAME --date DD.MM.YYYY --explain [--today DD.MM.YYYY]\n"
        "                       [--out FILE]\n"
        "       zifarion-report --name NAME --date DD.MM.YYYY --format json [--today DD.MM.YYYY]\n"
        "                       [--out FILE]\n"
        "       zifarion-report --name NAME --date DD.MM.YYYY --forecast MM.YYYY|YYYY\n"
        "                       [--format json | --explain | --pdf FILE] [--out FILE]\n"
        "       zifarion-report --batch FILE --format json [--today DD.MM.YYYY] [--out FILE]\n"
        "                       [--input-encoding ENCODING]\n"
        "       zifarion-report --batch FILE --out-dir DIR [--today DD.MM.YYYY] [--library DIR]\n"
        "                       [--input-encoding ENCODING]\n"
        "       zifarion-report --pair \"NAME;DD.MM.YYYY\" \"NAME;DD.MM.YYYY\" [--today "
        "DD.MM.YYYY]\n"
        "                       [--library DIR] [--out FILE] [--pdf FILE] [--explain]\n"
        "                       [--format json]\n"
        "       zifarion-report --name NAME --date DD.MM.YYYY --square [--explain | --format "
        "json]\n"
        "                       [--library DIR] [--out FILE] [--pdf FILE]\n"
        "       zifarion-report --people list [--db FILE]\n"
        "       zifarion-report --people export FILE [--db FILE]\n"
        "       zifarion-report --people import FILE [--db FILE]\n"
        "       zifarion-report --list-library\n"
        "       zifarion-report --version\n"
        "\n"
        "Computes what Zifarion computes for a first name and a birth date. Without\n"
        "--format it prints the interpretation report exactly as the report window\n"
        "assembles it (UTF-8; its CR LF line breaks kept).\n"
        "\n"
        "Options:\n");
}

// Begins with an empty line because OptionHelp ends the last option with a single line break. The
// numbers are plain text, tied to no constant here, so a changed exit status has to be repeated in
// this string.
QString ExitStatuses()
{
    return QCoreApplication::translate(
        "zifarion-report",
        "\n"
        "Exit status: 0 on success; 1 if a batch line failed, the report could not be\n"
        "made, the input could not be read, the output could not be written or the\n"
        "register of people could not be changed (the reason goes to standard error);\n"
        "2 on bad input; 3 if the register of people is not one or is damaged.\n");
}

// Counts the indent too: after 21 characters of indent, 58 are left for the words of a continued
// line.
constexpr qsizetype kHelpWidth = 79;
// The number of characters before the description, whose words thus begin at the 22nd. "  --today
// DD.MM.YYYY" has 20 and just leaves room for a blank.
constexpr qsizetype kDescriptionColumn = 21;

// "  --today DD.MM.YYYY" or "  -h, --help".
QString OptionHead(const QCommandLineOption& option)
{
    QStringList names;
    // Qt keeps the names without dashes, so they are put back by length: h becomes -h and help
    // becomes --help.
    for (const QString& name : option.names())
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString head = QStringLiteral("  ") + names.join(QStringLiteral(", "));
    // A switch has an empty value name; the test keeps a trailing blank off its head.
    if (!option.valueName().isEmpty())
        head += u' ' + option.valueName();
    return head;
}

// The description's words in lines of at most kHelpWidth characters, each after
// the option's head or indented to its column.
QString OptionHelp(const QCommandLineOption& option)
{
    const QString indent(kDescriptionColumn, u' ');
    QString help = OptionHead(option);
    // Either way at least one blank follows the head. "  --out FILE" has 12 characters and is
    // filled up to 21; "  --input-encoding ENCODING" has 27, gets one blank and leaves less room
    // for words on its first line.
    help = help.size() < kDescriptionColumn ? help.leftJustified(kDescriptionColumn) : help + u' ';
    // Starts from what already stands on the line, which is more than the column after a long
    // head. size() counts UTF-16 units, so the 😀 in the description of --name counts as two.
    qsizetype lineLength = help.size();
    // True while the current line has no word yet, be it after the head or after an indent. It
    // keeps a second blank from being put before the first word.
    bool lineEmpty = true;
    // split() keeps empty parts, so two blanks in a row would give an empty word and show up as a
    // gap in the help.
    for (const QString& word : option.description().split(u' ')) {
        // The 1 is the blank before the word. At a length of 75, a word of 3 characters makes 79
        // and stays; a word of 4 would make 80, so it moves to the next line and brings the length
        // there from 21 to 25. A line without words is not broken: a word too long for it runs
        // over the limit and leaves no blank line behind.
        if (!lineEmpty && lineLength + 1 + word.size() > kHelpWidth) {
            help += u'\n' + indent;
            lineLength = indent.size();
            lineEmpty = true;
        }
        if (!lineEmpty) {
            help += u' ';
            ++lineLength;
        }
        help += word;
        lineLength += word.size();
        lineEmpty = false;
    }
    // One line break ends the option, so that the next head starts a line of its own and no empty
    // line comes between them.
    return help + u'\n';
}
} // namespace

// Registers the whole table with the parser and keeps the first name of each option under its id.
// One name is enough because Qt treats an option's names as equal: isSet(OptionId::Help) asks for
// h and is also true after --help. The descriptions handed over here are in the language of this
// moment; HelpText does not use them but makes its own table.
CommandLine::CommandLine()
{
    for (const OptionRow& row : OptionTable()) {
        m_parser.addOption(row.option);
        m_names.emplace(row.id, row.option.names().constFirst());
    }
}

// Uses the parser's parse() and not process(), which would print a message and end the program on
// an error. False means, for example, an unknown option or a missing value, and the caller turns
// errorText() into its refusal. The first argument is taken for the program's name and skipped.
bool CommandLine::parse(const QStringList& arguments)
{
    return m_parser.parse(arguments);
}

// at() throws std::out_of_range for an id without a row, so a new OptionId needs its row in
// OptionTable before it is asked for. An option given with an empty value counts as set.
bool CommandLine::isSet(OptionId id) const
{
    return m_parser.isSet(m_names.at(id));
}

// No row sets a default, so an absent option gives an empty text, just as one given as empty does.
// Where the difference matters, given() has to be asked. Of a repeated option Qt returns the last
// value, which is why ReadCommandMode calls givenTwice() before it reads values.
QString CommandLine::value(OptionId id) const
{
    return m_parser.value(m_names.at(id));
}

// After --db "" the result holds an empty text; without --db it holds nothing. PeopleModeOf needs
// that difference, refusing the first and taking the second as the default register.
std::optional<QString> CommandLine::given(OptionId id) const
{
    return isSet(id) ? std::optional<QString>(value(id)) : std::nullopt;
}

// Qt lists the names it found in the order typed, with repeats and without dashes or values. For
// --name A --date B --name C the list is name, date, name, and the last is already in `seen`. The
// first repeat found is returned as a bare name, to which the caller adds the dashes.
std::optional<QString> CommandLine::givenTwice() const
{
    QStringList seen;
    for (const QString& name : m_parser.optionNames()) {
        // -h and --help are one option.
        const QString option = name == u"h" ? QStringLiteral("help") : name;
        if (seen.contains(option))
            return option;
        seen << option;
    }
    return std::nullopt;
}

// Joins the usage, one block for each row of the table and the exit statuses; the parts bring
// their own line breaks. As the table is made anew here, the help is in the language in force at
// the call, even if a CommandLine was built under another, and no CommandLine is needed for it.
QString HelpText()
{
    QString help = Usage();
    for (const OptionRow& row : OptionTable())
        help += OptionHelp(row.option);
    return help + ExitStatuses();
}

} // namespace zifarion::cli
