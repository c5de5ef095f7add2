#pragma once

#include <QString>
#include <QStringView>

namespace zifarion {

// The stretch of time a forecast is asked for: a month written "MM.YYYY"
// (or "M.YYYY") or a whole year written "YYYY", in the years a date of the
// program may have.
class ForecastPeriod {
public:
    enum class Fault { None, WrongForm, NoSuchMonth, OutOfRange };

    static ForecastPeriod Read(QStringView text);

    bool valid() const { return m_fault == Fault::None; }
    Fault fault() const { return m_fault; }
    int year() const { return m_year; }
    // 1..12, or 0 for a whole year.
    int month() const { return m_month; }
    bool wholeYear() const { return m_month == 0; }
    // "03.2026" or "2026".
    QString text() const;
    // What is wrong, about `quoted`, in zifarion-report's language of the moment.
    QString message(const QString& quoted) const;

private:
    ForecastPeriod(int year, int month, Fault fault) : m_year(year), m_month(month), m_fault(fault)
    {}

    int m_year;
    int m_month;
    Fault m_fault;
};

} // namespace zifarion
