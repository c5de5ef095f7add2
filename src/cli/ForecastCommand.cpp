/*
 * Turns a forecast request into finished bytes and leaves writing them to the caller.
 * ForecastOutputBytes chooses among JSON, plain text and the working of a day; ForecastPdfBytes
 * lays out a month. Each call computes the numbers afresh from the birth date text and the period,
 * so no state passes between calls. Text and PDF draw on the library that ForecastLibrary makes.
 */
#include "ForecastCommand.h"

#include "ForecastJson.h"

#include "core/Calculation.h"
#include "core/Error.h"
#include "core/NameRule.h"
#include "core/WorkingText.h"
#include "pdf/ForecastPdf.h"
#include "textlib/ForecastText.h"
#include "textlib/LibraryReader.h"
#include "textlib/SavedReport.h"
#include "textlib/TextLibrary.h"

namespace zifarion::cli {

namespace {
TextLibrary ForecastLibrary(const ForecastMode& mode)
{
    return mode.library ? TextLibrary(*mode.library) : TextLibrary();
}

std::string JsonOf(const ForecastMode& mode)
{
    const QString& birth = mode.request.dateText;
    const ForecastHeading heading{mode.request.name, birth, mode.period.text()};
    std::string json;
    if (mode.period.wholeYear()) {
        // The year's own number is taken as of 1 January, the same day TextOf uses, so JSON and
        // text agree.
        AppendYearForecastJson(json, heading, mode.period.year(),
                               PersonalNumbersOn(birth, QDate(mode.period.year(), 1, 1)).year,
                               ForecastYear(birth, mode.period.year()));
    } else {
        AppendMonthForecastJson(json, heading,
                                ForecastMonth(birth, mode.period.year(), mode.period.month()));
    }
    return json + '\n';
}

QString TextOf(const ForecastMode& mode)
{
    const QString& birth = mode.request.dateText;
    const TextLibrary library = ForecastLibrary(mode);
    FolderReader reader(library);
    const int year = mode.period.year();
    if (mode.period.wholeYear()) {
        return YearForecastText(year, PersonalNumbersOn(birth, QDate(year, 1, 1)).year,
                                ForecastYear(birth, year), reader);
    }
    // Here the days come as a list of numbers; the PDF asks for their texts and adds a table.
    return MonthForecastText(ForecastMonth(birth, year, mode.period.month()), reader,
                             ForecastDays::NumberList);
}
} // namespace

QByteArray ForecastOutputBytes(const ForecastMode& mode)
{
    switch (mode.output) {
    case ForecastOutput::Json:
        return QByteArray::fromStdString(JsonOf(mode));
    case ForecastOutput::Explain: {
        // The working is that of mode.day; the period plays no part here.
        const std::optional<Calculation> calculation =
            Calculate({mode.request.name, mode.request.dateText, mode.day}, WithSteps::Yes);
        // Without a calculation there is nothing to explain, and the caller gets an exception
        // instead of empty output.
        if (!calculation)
            throw Error(kEnterNameWarning);
        return WorkingText(*calculation).toUtf8();
    }
    case ForecastOutput::Text:
        break;
    }
    // Saved as the report is saved; printed in UTF-8.
    return mode.out ? SavedReportBytes(TextOf(mode), mode.outEncoding) : TextOf(mode).toUtf8();
}

QByteArray ForecastPdfBytes(const ForecastMode& mode)
{
    // The month is read without asking wholeYear(), so the period passed in must be a single
    // month.
    const MonthForecast forecast =
        ForecastMonth(mode.request.dateText, mode.period.year(), mode.period.month());
    const TextLibrary library = ForecastLibrary(mode);
    FolderReader reader(library);
    const ReportTable table = MonthForecastTable(forecast);
    return ReportPdf(
        {mode.request.name, mode.request.dateText, ForecastSubject(forecast.year, forecast.month)},
        MonthForecastText(forecast, reader, ForecastDays::Texts), ReportFont(), Qt::black, &table);
}

} // namespace zifarion::cli
