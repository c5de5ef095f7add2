/*
 * Draws one month as a grid of coloured days and reports the day picked by mouse or arrow keys.
 * showMonth() sets the forecast, the weeks and the chosen day, and painting and clicks then use
 * the same cell geometry. Picking a day only emits dayChosen; the mark moves when showMonth() is
 * called with the new day.
 */
#include "ForecastCalendar.h"

#include "core/MonthCalendar.h"
#include "pdf/ForecastPdf.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace zifarion {

namespace {
// A month of 31 days that starts on a Sunday has six blank cells before it: 6 + 31 = 37, more than
// the 35 of five rows.
constexpr int kWeekRows = 6; // as many as a month can need, so the grid keeps its size
const QColor kWeekendHead(160, 40, 40);
const QColor kFrame(120, 130, 150);
} // namespace

ForecastCalendar::ForecastCalendar(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Календарь месяца"));
    setMinimumSize(7 * 52, 30 + kWeekRows * 46);
}

QSize ForecastCalendar::sizeHint() const
{
    return {7 * 64, 30 + kWeekRows * 58};
}

// The forecast must hold an entry for each day of its month, because paintDay() looks the number
// up by day.
void ForecastCalendar::showMonth(const MonthForecast& forecast, QDate chosen)
{
    m_forecast = forecast;
    m_weeks = MonthWeeks(forecast.year, forecast.month);
    m_chosen = chosen;
    setAccessibleDescription(QStringLiteral("%1, выбран %2")
                                 .arg(MonthAndYear(forecast.year, forecast.month))
                                 .arg(chosen.day()));
    update();
}

int ForecastCalendar::headHeight() const
{
    return fontMetrics().height() + 10;
}

QRect ForecastCalendar::cellAt(int week, int column) const
{
    // Whole-number division keeps all cells equal and leaves the rest at the right and bottom
    // edges. At a width of 448, a cell is 447 / 7 = 63 wide and 7 pixels stay free.
    const int width = (this->width() - 1) / 7;
    const int height = (this->height() - 1 - headHeight()) / kWeekRows;
    return {column * width, headHeight() + week * height, width, height};
}

QRect ForecastCalendar::cellOf(QDate day) const
{
    for (qsizetype week = 0; week < m_weeks.size(); ++week) {
        for (int column = 0; column < 7; ++column) {
            if (m_weeks[week][static_cast<std::size_t>(column)] == day)
                return cellAt(static_cast<int>(week), column);
        }
    }
    // A day outside the shown month has no cell and gives an empty rectangle.
    return {};
}

void ForecastCalendar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont head = font();
    head.setBold(true);
    painter.setFont(head);
    for (int column = 0; column < 7; ++column) {
        const QRect cell = cellAt(0, column);
        // Columns count from 0 for Monday, so 5 and 6 are the weekend; the weekday names count
        // from 1.
        painter.setPen(column >= 5 ? kWeekendHead : palette().color(QPalette::WindowText));
        painter.drawText(QRect(cell.left(), 0, cell.width(), headHeight()), Qt::AlignCenter,
                         WeekdayShortName(column + 1));
    }
    for (qsizetype week = 0; week < m_weeks.size(); ++week) {
        for (int column = 0; column < 7; ++column) {
            const QDate day = m_weeks[week][static_cast<std::size_t>(column)];
            if (day.isValid())
                paintDay(painter, day, cellAt(static_cast<int>(week), column));
        }
    }
}

void ForecastCalendar::paintDay(QPainter& painter, QDate day, QRect cell) const
{
    // The list starts at 0, so the 1st of the month is entry 0.
    const int number = m_forecast.days.at(day.day() - 1).number;
    const QRect box = cell.adjusted(2, 2, -2, -2);
    painter.setPen(QPen(kFrame, 1));
    painter.setBrush(DayNumberColor(number));
    painter.drawRoundedRect(box, 5, 5);
    // The ring lies inside the box, over its fill, and its colour shows whether the arrow keys
    // will reach the calendar.
    if (day == m_chosen) {
        painter.setPen(
            QPen(hasFocus() ? palette().color(QPalette::Highlight) : QColor(40, 40, 40), 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), 5, 5);
    }
    QFont corner = font();
    painter.setFont(corner);
    painter.setPen(day.dayOfWeek() >= 6 ? kWeekendHead : QColor(40, 40, 40));
    painter.drawText(box.adjusted(6, 3, -4, -2), Qt::AlignLeft | Qt::AlignTop,
                     QString::number(day.day()));
    if (number == 0) // before the birth
        return;
    QFont large = font();
    // Half the box height, but at least 14 pixels: a box 40 high gives 20, one 20 high still gives
    // 14.
    large.setPixelSize(std::max(14, box.height() / 2));
    large.setBold(true);
    painter.setFont(large);
    painter.setPen(QColor(20, 20, 20));
    painter.drawText(box.adjusted(0, 6, 0, 0), Qt::AlignCenter, QString::number(number));
}

void ForecastCalendar::mousePressEvent(QMouseEvent* event)
{
    for (qsizetype week = 0; week < m_weeks.size(); ++week) {
        for (int column = 0; column < 7; ++column) {
            const QDate day = m_weeks[week][static_cast<std::size_t>(column)];
            // Cells without a valid date do not react; such a click goes on to the base class.
            if (day.isValid() && cellAt(static_cast<int>(week), column).contains(event->pos())) {
                setFocus(Qt::MouseFocusReason);
                emit dayChosen(day);
                return;
            }
        }
    }
    QWidget::mousePressEvent(event);
}

void ForecastCalendar::keyPressEvent(QKeyEvent* event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Up:
        step = -7;
        break;
    case Qt::Key_Down:
        step = 7;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // The step may leave the shown month: Up from 3 March in a common year gives 24 February.
    // Whoever receives dayChosen has to show that month.
    const QDate day = m_chosen.addDays(step);
    // Before the first showMonth() the chosen day is invalid and stays so after the step, so the
    // arrows do nothing; the same holds for a step past either end of the years.
    if (day.isValid() && day.year() >= 1 && day.year() <= 9999)
        emit dayChosen(day);
}

} // namespace zifarion
