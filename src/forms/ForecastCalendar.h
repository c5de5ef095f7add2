#pragma once

#include "core/Forecast.h"

#include <QWidget>

#include <optional>

namespace zifarion {

// A month of the forecast as a wall calendar, Monday first: each day shows
// its date and, large, its personal day number on the colour of that number.
// A click or the arrow keys choose a day; the arrows go on into the months
// before and after, which the window then shows.
class ForecastCalendar : public QWidget {
    Q_OBJECT
public:
    explicit ForecastCalendar(QWidget* parent = nullptr);

    void showMonth(const MonthForecast& forecast, QDate chosen);
    QDate chosen() const { return m_chosen; }
    // Where a day of the month shown is drawn; empty for any other day.
    QRect cellOf(QDate day) const;

    QSize sizeHint() const override;

signals:
    void dayChosen(QDate day);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect cellAt(int week, int column) const;
    int headHeight() const;
    void paintDay(QPainter& painter, QDate day, QRect cell) const;

    MonthForecast m_forecast;
    QList<std::array<QDate, 7>> m_weeks;
    QDate m_chosen;
};

} // namespace zifarion
