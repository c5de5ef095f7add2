#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

namespace zifarion {

// The one rule for a date a person gives the program: the birth date in the
// main window, on the command line and in a batch line, and the day the
// personal numbers are computed for. Any year of four digits but 0000 is
// taken, as batches always were, and so are dates after today: the numbers
// of any day exist, and the window has always taken them.
class BirthDate {
public:
    enum class Fault { None, WrongForm, NoSuchDay, OutOfRange };

    inline static const QDate kFirst{1, 1, 1};
    inline static const QDate kLast{9999, 12, 31};

    // The date `text` names, written "5.3.1980", "05.03.1980" or "05031980":
    // a day and a month of one or two digits and a year of four, parted by
    // dots, or the eight digits alone; ASCII digits only.
    static BirthDate Read(QStringView text);

    bool valid() const { return m_fault == Fault::None; }
    Fault fault() const { return m_fault; }
    // Invalid unless valid().
    QDate date() const { return m_date; }
    // What is wrong, about `quoted` (the text as the message quotes it), in
    // zifarion-report's language of the moment.
    QString message(const QString& quoted) const;

private:
    BirthDate(QDate date, Fault fault) : m_date(date), m_fault(fault) {}

    QDate m_date;
    Fault m_fault;
};

} // namespace zifarion
