#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace zifarion::cli {

// Every option of zifarion-report.
enum class OptionId {
    Name,
    Date,
    Today,
    Forecast,
    Library,
    Out,
    Pdf,
    Explain,
    Format,
    Batch,
    Pair,
    Square,
    OutDir,
    InputEncoding,
    Encoding,
    ListLibrary,
    People,
    Db,
    Version,
    Help
};

// The command line read against the option table, in which each option
// carries its own description.
class CommandLine {
public:
    CommandLine();
    // False when an option is unknown or lacks its value (see errorText()).
    bool parse(const QStringList& arguments);
    QString errorText() const { return m_parser.errorText(); }
    bool isSet(OptionId id) const;
    QString value(OptionId id) const;
    // The value, when the option is given.
    std::optional<QString> given(OptionId id) const;
    QStringList positionalArguments() const { return m_parser.positionalArguments(); }
    // The options given, by their names without dashes, in the order of the table.
    QStringList givenOptions() const { return m_parser.optionNames(); }
    // The first option given more than once, by its name without dashes.
    std::optional<QString> givenTwice() const;

private:
    QCommandLineParser m_parser;
    std::map<OptionId, QString> m_names;
};

// What --help prints: the usage, then every option of the table with its
// description.
QString HelpText();

} // namespace zifarion::cli
