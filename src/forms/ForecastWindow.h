#pragma once

#include "TForm.h"

#include "core/Forecast.h"
#include "textlib/TextLibrary.h"

#include <QDate>

#include <array>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace zifarion {

class DatePicker;
class ForecastCalendar;
struct ReportTable;

// «Прогноз»: the personal year, month and day numbers of any date for the
// person of the main window, with their texts; the chosen month as a
// calendar of day numbers and the nine-year cycle around the chosen year.
// Page Up and Page Down go a month back and on, with Ctrl a year; Home
// comes back to today.
class ForecastWindow : public TForm {
    Q_OBJECT
public:
    ForecastWindow(Forms& forms, Platform& platform, TextLibrary library, QWidget* owner);

    // Whom the forecast is for; the birth date written dd.MM.yyyy.
    void showFor(const QString& name, const QString& birthDate);
    // Chooses the date and shows everything for it.
    void choose(QDate date);
    QDate chosen() const { return m_chosen; }
    // The month shown, as computed for the calendar.
    const MonthForecast& monthForecast() const { return m_month; }

    void moveMonths(int months);
    void moveYears(int years);
    void chooseToday();
    // «Сохранить PDF...»: the month's calendar as a table, then the texts.
    void savePdf();
    // «Печать...»: the same pages, after a preview.
    void printForecast();

    DatePicker* ForecastDate;
    QLabel* PersonLabel;
    QLabel* MonthLabel;
    QLabel* YearNumber;
    QLabel* MonthNumber;
    QLabel* DayNumber;
    ForecastCalendar* Calendar;
    QTextBrowser* ForecastText;
    std::array<QPushButton*, 9> CycleYears{};

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setupControls();
    QLayout* setupDateRow();
    QWidget* setupNumbers();
    QLayout* setupLegend();
    QLayout* setupCycle();
    QPushButton* addButton(const QString& name, const QString& text, const QString& hint);
    void showNumbers(const PersonalNumbers& numbers);
    void showCycle();
    void showTexts(const PersonalNumbers& numbers);
    void showBeforeBirth();
    QString pdfText();
    ReportTable pdfTable() const;

    TextLibrary m_library;
    QString m_name;
    QString m_birthDate;
    QDate m_chosen;
    MonthForecast m_month;
};

} // namespace zifarion
