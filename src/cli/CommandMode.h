#pragma once

#include "PeopleCommand.h"
#include "Request.h"

#include "core/ForecastPeriod.h"
#include "core/Square.h"
#include "textlib/SavedReport.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace zifarion::cli {

// What one run of zifarion-report does, read from its command line. Every
// date is already checked and written dd.MM.yyyy; `today` is the day the
// personal numbers are computed for.
struct HelpMode {};
struct VersionMode {};
struct ListLibraryMode {};
struct ReportMode {
    Request request;
    QString today;
    std::optional<QString> library;
    std::optional<QString> out;
    std::optional<QString> pdf;
    ReportEncoding outEncoding = ReportEncoding::Windows1251;
};
struct ExplainMode {
    Request request;
    QString today;
    std::optional<QString> out;
};
struct JsonMode {
    Request request;
    QString today;
    std::optional<QString> out;
    bool withWorking = false;
};
struct JsonBatchMode {
    QString source;
    QString today;
    std::optional<QString> out;
    bool withWorking = false;
    InputEncoding encoding = InputEncoding::Utf8;
};
struct FilesBatchMode {
    QString source;
    QString today;
    QString folder;
    std::optional<QString> library;
    InputEncoding encoding = InputEncoding::Utf8;
    ReportEncoding outEncoding = ReportEncoding::Windows1251;
};
// Two people compared: the reading printed or saved (--out, --pdf), the
// working (--explain) or the numbers as JSON (--format json, with the working
// when --explain is given too).
struct PairMode {
    enum class Shows { Reading, Working, Json };
    Request first;
    Request second;
    QString today;
    Shows shows = Shows::Reading;
    bool withWorking = false;
    std::optional<QString> library;
    std::optional<QString> out;
    std::optional<QString> pdf;
    ReportEncoding outEncoding = ReportEncoding::Windows1251;
};
// The square of the birth date, computed: its reading printed or saved
// (--out, --pdf), its working (--explain) or its numbers as JSON.
struct SquareMode {
    enum class Shows { Reading, Working, Json };
    Request request;
    Square square;
    Shows shows = Shows::Reading;
    std::optional<QString> library;
    std::optional<QString> out;
    std::optional<QString> pdf;
    ReportEncoding outEncoding = ReportEncoding::Windows1251;
};
// The forecast of a month or a year, printed as text, as JSON, as the
// working of its day (`today` when it lies in the period, else its first
// day) or as a PDF.
enum class ForecastOutput { Text, Json, Explain };
struct ForecastMode {
    Request request;
    ForecastPeriod period;
    QString day;
    std::optional<QString> library;
    std::optional<QString> out;
    std::optional<QString> pdf;
    ForecastOutput output = ForecastOutput::Text;
    ReportEncoding outEncoding = ReportEncoding::Windows1251;
};
// Options that do not go together, or a value that is no value: the message.
struct BadInputMode {
    QString message;
};

using CommandMode = std::variant<HelpMode, VersionMode, ListLibraryMode, ReportMode, ExplainMode,
                                 JsonMode, JsonBatchMode, FilesBatchMode, PairMode, SquareMode,
                                 ForecastMode, PeopleMode, BadInputMode>;

// `arguments` with the program's name first.
CommandMode ReadCommandMode(const QStringList& arguments);

} // namespace zifarion::cli
