/*
 * Builds the forecast window and keeps its parts in step with one chosen date. Typing a date,
 * clicking a calendar day, the buttons and the movement keys all lead to choose(), which stores
 * the date, computes its month and refreshes the labels, calendar, numbers, cycle and texts. The
 * birth date comes from showFor(), so that call has to precede any choice of a date. Saving and
 * printing work from the month choose() computed last, so their pages match the calendar on
 * screen.
 */
#include "ForecastWindow.h"

#include "DatePicker.h"
#include "ForecastCalendar.h"
#include "Forms.h"
#include "Unit13.h"
#include "WindowLook.h"

#include "core/DateText.h"
#include "core/MonthCalendar.h"
#include "pdf/ForecastPdf.h"
#include "pdf/ReportPdf.h"
#include "platform/Platform.h"
#include "textlib/ForecastText.h"
#include "textlib/LibraryReader.h"
#include "textlib/ReportLines.h"
#include "textlib/SavedReport.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPageLayout>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace zifarion {

namespace {
const QString kForecastPdfType = QStringLiteral("Документ PDF (*.pdf)");

// A date inside the years the program computes with: the same day of the
// month where it exists, else the month's last.
QDate Moved(QDate from, int months)
{
    // A shortened day is what the next move starts from: 31.01.2023 plus one month gives
    // 28.02.2023, and one more gives 28.03.2023, not the 31st.
    const QDate moved = from.addMonths(months);
    // QDate has no year 0, so a step back from year 1 lands in year -1 and is held at the first
    // day of year 1. An invalid date reports year 0 and ends here too.
    if (moved.year() < 1)
        return QDate(1, 1, 1);
    // The day and month are not kept at the upper end: 15.06.9999 plus 12 months becomes
    // 31.12.9999.
    if (moved.year() > 9999)
        return QDate(9999, 12, 31);
    return moved;
}

// A library text as paragraphs: its all-capital lines as headings.
QString TextAsHtml(const QString& text)
{
    QString html;
    for (const QString& line : ReportLines(text)) {
        if (line.trimmed().isEmpty())
            continue;
        // A line without letters, such as "12", equals both its upper and its lower form; the
        // second comparison keeps it an ordinary paragraph.
        const bool heading = line == line.toUpper() && line != line.toLower();
        // The result goes to setHtml(), where a bare < or & in a text would be read as markup,
        // hence the escaping.
        html += heading ? QStringLiteral("<p><b>%1</b></p>").arg(line.toHtmlEscaped())
                        : QStringLiteral("<p>%1</p>").arg(line.toHtmlEscaped());
    }
    return html;
}

// The background already carries the colour of the number, so the chosen button is marked by its
// border: 3 pixels and dark instead of 1 pixel.
QString NumberButtonStyle(int number, bool chosen)
{
    return QStringLiteral("QPushButton { background: %1; border: %2px solid %3; border-radius: "
                          "5px; padding: 3px; }")
        .arg(DayNumberColor(number).name())
        .arg(chosen ? 3 : 1)
        .arg(chosen ? QStringLiteral("#202020") : QStringLiteral("#7882a0"));
}
} // namespace

ForecastWindow::ForecastWindow(Forms& forms, Platform& platform, TextLibrary library,
                               QWidget* owner)
    : TForm(forms, platform, owner), m_library(std::move(library))
{
    setObjectName(QStringLiteral("ForecastWindow"));
    setWindowTitle(QStringLiteral("Прогноз"));
    // Qt leaves a window without this attribute out of account when it decides whether the last
    // window has closed, so this one neither ends the program nor keeps it running.
    setAttribute(Qt::WA_QuitOnClose, false);
    // There is no maximise hint, in keeping with the fixed client size that setupControls() sets.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setupControls();
}

// Has to finish before choose() runs, as choose() writes to controls from both columns and the
// cycle strip. The inner layouts start without a parent and are owned once they are added to the
// layout of client().
void ForecastWindow::setupControls()
{
    auto* left = new QVBoxLayout;
    left->addLayout(setupDateRow());
    MonthLabel = new QLabel(client());
    MonthLabel->setObjectName(QStringLiteral("MonthLabel"));
    MonthLabel->setFont(PixelFont(kTimesNewRoman, 22, true));
    MonthLabel->setAlignment(Qt::AlignCenter);
    left->addWidget(MonthLabel);
    Calendar = new ForecastCalendar(client());
    Calendar->setObjectName(QStringLiteral("Calendar"));
    connect(Calendar, &ForecastCalendar::dayChosen, this,
            [this](QDate day) { guard([this, day] { choose(day); }); });
    left->addWidget(Calendar, 1);
    left->addLayout(setupLegend());

    auto* right = new QVBoxLayout;
    PersonLabel = new QLabel(client());
    PersonLabel->setObjectName(QStringLiteral("PersonLabel"));
    PersonLabel->setFont(PixelFont(kTimesNewRoman, 18, true));
    right->addWidget(PersonLabel);
    right->addWidget(setupNumbers());
    ForecastText = new QTextBrowser(client());
    ForecastText->setObjectName(QStringLiteral("ForecastText"));
    ForecastText->setFont(PixelFont(kTimesNewRoman, 16));
    ForecastText->setAccessibleName(QStringLiteral("Тексты прогноза"));
    right->addWidget(ForecastText, 1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 5);
    columns->addLayout(right, 6);
    auto* layout = new QVBoxLayout(client());
    layout->addLayout(columns, 1);
    layout->addLayout(setupCycle());
    setFixedClientSize(1000, 660);
}

// The hint doubles as the accessible name because a caption such as "‹" tells a screen reader
// nothing. The button belongs to client(), but the caller still has to place it in a layout.
QPushButton* ForecastWindow::addButton(const QString& name, const QString& text,
                                       const QString& hint)
{
    auto* button = new QPushButton(text, client());
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    return button;
}

QLayout* ForecastWindow::setupDateRow()
{
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(QStringLiteral("&Дата:"), client());
    // The picker gets its starting date before textChanged is connected below, so this date does
    // not reach choose() while the other controls are still to be made.
    ForecastDate = new DatePicker(QDate(2000, 1, 1), client());
    ForecastDate->setObjectName(QStringLiteral("ForecastDate"));
    ForecastDate->setAccessibleName(QStringLiteral("Дата прогноза"));
    ForecastDate->setFixedWidth(110);
    caption->setBuddy(ForecastDate);
    connect(ForecastDate, &DatePicker::typingRefused, this, [this] { m_platform.beep(); });
    connect(ForecastDate, &QLineEdit::textChanged, this, [this] {
        const QDate date = ForecastDate->date();
        // A half-typed date is invalid and is passed over, leaving the last good one shown. The
        // comparison with m_chosen ends the loop when choose() itself writes into the field and
        // textChanged comes back here.
        if (date.isValid() && date != m_chosen)
            guard([this, date] { choose(date); });
    });
    QPushButton* previousYear = addButton(QStringLiteral("PreviousYearButton"), QStringLiteral("«"),
                                          QStringLiteral("На год назад (Ctrl+Page Up)"));
    QPushButton* previousMonth =
        addButton(QStringLiteral("PreviousMonthButton"), QStringLiteral("‹"),
                  QStringLiteral("На месяц назад (Page Up)"));
    QPushButton* today = addButton(QStringLiteral("TodayButton"), QStringLiteral("Сегодня"),
                                   QStringLiteral("Сегодня (Home)"));
    QPushButton* nextMonth = addButton(QStringLiteral("NextMonthButton"), QStringLiteral("›"),
                                       QStringLiteral("На месяц вперёд (Page Down)"));
    QPushButton* nextYear = addButton(QStringLiteral("NextYearButton"), QStringLiteral("»"),
                                      QStringLiteral("На год вперёд (Ctrl+Page Down)"));
    for (QPushButton* arrow : {previousYear, previousMonth, nextMonth, nextYear})
        arrow->setFixedWidth(32);
    connect(previousYear, &QPushButton::clicked, this,
            [this] { guard([this] { moveYears(-1); }); });
    connect(previousMonth, &QPushButton::clicked, this,
            [this] { guard([this] { moveMonths(-1); }); });
    connect(today, &QPushButton::clicked, this, [this] { guard([this] { chooseToday(); }); });
    connect(nextMonth, &QPushButton::clicked, this, [this] { guard([this] { moveMonths(1); }); });
    connect(nextYear, &QPushButton::clicked, this, [this] { guard([this] { moveYears(1); }); });
    QPushButton* pdf = addButton(QStringLiteral("PdfButton"), QStringLiteral("PDF..."),
                                 QStringLiteral("Сохранить прогноз месяца в PDF (Ctrl+S)"));
    QPushButton* print = addButton(QStringLiteral("PrintButton"), QStringLiteral("Печать..."),
                                   QStringLiteral("Печать прогноза месяца (Ctrl+P)"));
    pdf->setShortcut(QKeySequence::Save);
    print->setShortcut(QKeySequence::Print);
    connect(pdf, &QPushButton::clicked, this, [this] { guard([this] { savePdf(); }); });
    connect(print, &QPushButton::clicked, this, [this] { guard([this] { printForecast(); }); });
    row->addWidget(caption);
    row->addWidget(ForecastDate);
    for (QPushButton* button : {previousYear, previousMonth, today, nextMonth, nextYear})
        row->addWidget(button);
    row->addStretch();
    row->addWidget(pdf);
    row->addWidget(print);
    return row;
}

// Each row holds a caption and a coloured box that starts blank; showNumbers() fills the boxes.
// The stretch on the unused third column keeps both together at the left.
QWidget* ForecastWindow::setupNumbers()
{
    auto* box = new QWidget(client());
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 4, 0, 4);
    const auto addNumber = [&](int row, const QString& caption, const QString& name) {
        auto* label = new QLabel(caption, box);
        auto* number = new QLabel(box);
        number->setObjectName(name);
        number->setFont(PixelFont(kTimesNewRoman, 20, true));
        number->setAlignment(Qt::AlignCenter);
        number->setFixedSize(40, 30);
        number->setAutoFillBackground(true);
        grid->addWidget(label, row, 0);
        grid->addWidget(number, row, 1);
        return number;
    };
    YearNumber = addNumber(0, kPersonalYearCaption, QStringLiteral("YearNumber"));
    MonthNumber = addNumber(1, kPersonalMonthCaption, QStringLiteral("MonthNumber"));
    DayNumber = addNumber(2, kPersonalDayCaption, QStringLiteral("DayNumber"));
    grid->setColumnStretch(2, 1);
    return box;
}

QLayout* ForecastWindow::setupLegend()
{
    auto* legend = new QHBoxLayout;
    legend->setSpacing(3);
    auto* caption = new QLabel(QStringLiteral("Число дня:"), client());
    caption->setObjectName(QStringLiteral("Legend"));
    legend->addWidget(caption);
    // The swatches take their colours from DayNumberColor(), as the number boxes do, so a change
    // there reaches the legend as well.
    for (int number = 1; number <= 9; ++number) {
        auto* swatch = new QLabel(QString::number(number), client());
        swatch->setObjectName(QStringLiteral("Legend%1").arg(number));
        swatch->setAlignment(Qt::AlignCenter);
        swatch->setFixedSize(26, 22);
        swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #7882a0; "
                                             "border-radius: 4px;")
                                  .arg(DayNumberColor(number).name()));
        legend->addWidget(swatch);
    }
    legend->addStretch();
    return legend;
}

// The nine buttons are made once without caption or hint; showCycle() relabels them on each choice
// of a date.
QLayout* ForecastWindow::setupCycle()
{
    auto* strip = new QHBoxLayout;
    auto* caption = new QLabel(QStringLiteral("Девятилетний цикл:"), client());
    strip->addWidget(caption);
    for (std::size_t i = 0; i < CycleYears.size(); ++i) {
        QPushButton* year =
            addButton(QStringLiteral("CycleYear%1").arg(i + 1), QString(), QString());
        year->setMinimumHeight(44);
        CycleYears[i] = year;
        // The lambda captures the position, not a year, since the year behind a button changes
        // with the cycle. It is read from the property at the moment of the click.
        connect(year, &QPushButton::clicked, this, [this, i] {
            guard([this, i] {
                const int to = CycleYears[i]->property("year").toInt();
                // Passing the difference to moveYears() keeps the day and month where possible:
                // from 29.02.2024, the button for 2025 moves by 1 year and gives 28.02.2025.
                moveYears(to - m_chosen.year());
            });
        });
        strip->addWidget(year, 1);
    }
    return strip;
}

// Can be called again for another person: a date chosen earlier stays, and today is used only
// while none is set. Calling choose() even for an unchanged date recomputes everything from the
// new birth date.
void ForecastWindow::showFor(const QString& name, const QString& birthDate)
{
    m_name = name;
    m_birthDate = birthDate;
    PersonLabel->setText(name.isEmpty() ? birthDate
                                        : QStringLiteral("%1, %2").arg(name, birthDate));
    choose(m_chosen.isValid() ? m_chosen : m_platform.today());
}

// The one place that changes the chosen date, so whatever depends on the date is refreshed here.
// m_month and m_chosen have to be set before the show methods and the PDF methods read them.
void ForecastWindow::choose(QDate date)
{
    // Set before the field is touched: setDate() can fire textChanged, whose handler compares with
    // m_chosen and would otherwise call choose() a second time.
    m_chosen = date;
    // When the date came from typing, the field already holds it and is left alone, so the text is
    // not rewritten under the cursor.
    if (ForecastDate->date() != date)
        ForecastDate->setDate(date);
    m_month = ForecastMonth(m_birthDate, date.year(), date.month());
    MonthLabel->setText(MonthAndYear(date.year(), date.month()));
    Calendar->showMonth(m_month, date);
    // Before the birth an empty set of numbers is passed on and a notice replaces the texts; the
    // calendar and the cycle are still shown.
    const bool beforeBirth = EndsBeforeBirth(m_birthDate, date);
    const PersonalNumbers numbers =
        beforeBirth ? PersonalNumbers{} : PersonalNumbersOn(m_birthDate, date);
    showNumbers(numbers);
    showCycle();
    if (beforeBirth)
        showBeforeBirth();
    else
        showTexts(numbers);
}

// A day before the birth has no personal numbers: they start on the birth day.
void ForecastWindow::showBeforeBirth()
{
    ForecastText->setHtml(
        QStringLiteral("<h3>%1 — до рождения</h3><p>Личные числа считаются со дня рождения, "
                       "%2: у дней до него чисел нет.</p>")
            .arg(DateInWords(m_chosen).toHtmlEscaped(), m_birthDate.toHtmlEscaped()));
}

// A 0 stands for no number and leaves the box blank, though the box still gets the colour
// DayNumberColor() returns for 0.
void ForecastWindow::showNumbers(const PersonalNumbers& numbers)
{
    for (const auto& [label, number] :
         {std::pair{YearNumber, numbers.year}, std::pair{MonthNumber, numbers.month},
          std::pair{DayNumber, numbers.day}}) {
        label->setText(number == 0 ? QString() : QString::number(number));
        label->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #7882a0; "
                                            "border-radius: 4px;")
                                 .arg(DayNumberColor(number).name()));
    }
}

// Fills the buttons from the cycle by position. It reads m_chosen, so choose() has to store the
// date first.
void ForecastWindow::showCycle()
{
    const QList<CycleYear> cycle = NineYearCycle(m_birthDate, m_chosen.year());
    for (std::size_t i = 0; i < CycleYears.size(); ++i) {
        QPushButton* button = CycleYears[i];
        // A cycle with fewer entries than buttons hides the surplus ones; a later, longer cycle
        // brings them back.
        button->setVisible(static_cast<qsizetype>(i) < cycle.size());
        // isVisibleTo() tells whether the button would show if the window did. isVisible() would
        // be false for all of them while the window is still hidden, and they would stay without
        // text.
        if (!button->isVisibleTo(this))
            continue;
        const CycleYear& year = cycle[static_cast<qsizetype>(i)];
        const bool chosen = year.year == m_chosen.year();
        // The click handler made in setupCycle() reads this property to know where to go, so it
        // has to change together with the caption.
        button->setProperty("year", year.year);
        const QString number =
            year.number == 0 ? QStringLiteral("—") : QString::number(year.number);
        button->setText(QStringLiteral("%1\n%2").arg(year.year).arg(number));
        button->setStyleSheet(NumberButtonStyle(year.number, chosen));
        const QString hint =
            year.number == 0
                ? QStringLiteral("%1 год: до рождения").arg(year.year)
                : QStringLiteral("%1 год: годичное число %2").arg(year.year).arg(number);
        button->setToolTip(chosen ? hint + QStringLiteral(" (выбран)") : hint);
        button->setAccessibleName(button->toolTip());
    }
}

// The day first, as the calendar chooses it; then the month and the year.
void ForecastWindow::showTexts(const PersonalNumbers& numbers)
{
    // One reader serves all three sections of this choice.
    FolderReader reader(m_library);
    const QString dayHeading =
        QStringLiteral("%1 — число дня %2").arg(DateInWords(m_chosen)).arg(numbers.day);
    const QString monthHeading = QStringLiteral("%1 — число месяца %2")
                                     .arg(MonthAndYear(m_chosen.year(), m_chosen.month()))
                                     .arg(numbers.month);
    const QString yearHeading =
        QStringLiteral("%1 год — годичное число %2").arg(m_chosen.year()).arg(numbers.year);
    QString html;
    const auto section = [&html, &reader](const QString& heading, const LibraryFile& file) {
        html += QStringLiteral("<h3>%1</h3>").arg(heading.toHtmlEscaped());
        html += TextAsHtml(LibraryText(reader, file));
    };
    // The old texts go before the new ones are read, so if reading throws, the pane is left empty
    // rather than showing another day's texts under the new date.
    ForecastText->clear();
    section(dayHeading, PersonalDayText(numbers.day));
    section(monthHeading, PersonalMonthText(numbers.month));
    section(yearHeading, PersonalYearText(numbers.year));
    ForecastText->setHtml(html);
}

void ForecastWindow::moveMonths(int months)
{
    choose(Moved(m_chosen, months));
}

// A year is moved as 12 months, so the limits in Moved() hold here too: -1 becomes -12 months.
void ForecastWindow::moveYears(int years)
{
    choose(Moved(m_chosen, 12 * years));
}

void ForecastWindow::chooseToday()
{
    choose(m_platform.today());
}

// The focused control gets a key first, and Qt passes it on to the window only if that control
// ignores it. Keys handled here return without reaching TForm; the rest go on to it.
void ForecastWindow::keyPressEvent(QKeyEvent* event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_PageUp:
        guard([this, control] { control ? moveYears(-1) : moveMonths(-1); });
        return;
    case Qt::Key_PageDown:
        guard([this, control] { control ? moveYears(1) : moveMonths(1); });
        return;
    case Qt::Key_Home:
        guard([this] { chooseToday(); });
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        TForm::keyPressEvent(event);
    }
}

// Built from m_month, as pdfTable() is, so table and texts cover the same month whichever day of
// it is chosen.
QString ForecastWindow::pdfText()
{
    FolderReader reader(m_library);
    return MonthForecastText(m_month, reader, ForecastDays::Texts);
}

ReportTable ForecastWindow::pdfTable() const
{
    return MonthForecastTable(m_month);
}

// Saved where the report is saved, so a person finds both in one folder.
void ForecastWindow::savePdf()
{
    // The folder is shared with the report window, so Form13 has to exist by the time this runs.
    QString folder = m_forms.Form13->saveFolder();
    // A remembered folder may since have been removed. The documents folder takes its place, and
    // the home folder if that is missing as well.
    if (!QFileInfo(folder).isDir()) {
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        folder = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    }
    const std::optional<SaveChoice> chosen =
        m_platform.saveFileName(this, kForecastPdfType, QStringLiteral("pdf"), folder);
    if (!chosen)
        return;
    const QString& path = chosen->path;
    // Remembered before the question about replacing, so the folder is kept even if the person
    // then declines.
    m_forms.Form13->setSaveFolder(QFileInfo(path).absolutePath());
    if (QFileInfo::exists(path) &&
        !m_platform.confirm(this, QStringLiteral("Файл «%1» уже существует.\nЗаменить его?")
                                      .arg(QDir::toNativeSeparators(path))))
        return;
    // Kept in a variable because ReportPdf() takes its address; it has to live until that call
    // returns.
    const ReportTable table = pdfTable();
    SaveReportBytes(path,
                    ReportPdf({m_name, m_birthDate, ForecastSubject(m_month.year, m_month.month)},
                              pdfText(), ReportFont(), Qt::black, &table));
}

// Text, table and title are prepared once, before the preview, so painting does not read the
// library again however often it is asked for.
void ForecastWindow::printForecast()
{
    const QString text = pdfText();
    const ReportTable table = pdfTable();
    const ReportTitle title{m_name, m_birthDate, ForecastSubject(m_month.year, m_month.month)};
    // The callback captures these locals by reference and is valid only until this method returns;
    // printPreview() must not keep it any longer.
    m_platform.printPreview(this, ReportPageLayout(), [&](QPagedPaintDevice& device, int dpi) {
        return PaintReport(device, dpi, title, text, ReportFont(), Qt::black, &table);
    });
}

} // namespace zifarion
