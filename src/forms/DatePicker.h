#pragma once

#include "TypedDate.h"

#include <QDate>
#include <QLineEdit>

#include <optional>

class QCalendarWidget;

namespace zifarion {

// The birth date field: takes a date the ways people type one (see
// TypedDate.h) wherever they clicked into it, and offers a drop-down calendar.
// A text that names no date is marked with a red frame and a tool tip, and is
// never taken for another date: date() is then invalid. So is a text after a
// typed character that the field could not place, until the person deletes,
// replaces or picks the date: what is left may be a date they did not mean.
class DatePicker : public QLineEdit {
    Q_OBJECT
public:
    explicit DatePicker(QDate initial, QWidget* parent = nullptr);

    QDate date() const;
    void setDate(QDate date);
    bool hasDate() const { return date().isValid(); }

    // Shows the mark on a text that names no date, also while it is being typed.
    void markIfNoDate();

    // The drop-down calendar, made when it is first needed.
    QCalendarWidget* calendar();
    void showCalendar();

signals:
    // A typed character was not taken.
    void typingRefused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void setupDropDown();
    void makeCalendar();
    void typeCharacter(QChar typed);
    void showMark(bool noDate);
    void updateMark();

    QWidget* m_popup = nullptr;
    QCalendarWidget* m_calendar = nullptr;
    bool m_selectAllOnClick = false;
    // The field as the last typed character left it, while nothing else changed it.
    std::optional<DateTyping> m_typed;
    bool m_refused = false;
};

} // namespace zifarion
