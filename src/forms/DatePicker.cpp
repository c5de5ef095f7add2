#include "DatePicker.h"

#include "KeyTyping.h"
#include "Pictures.h"

#include "core/BirthDate.h"
#include "core/DateText.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QValidator>

namespace zifarion {

namespace {
const QString kNoDateHint =
    QStringLiteral("Такой даты нет. Введите день, месяц и год из четырёх цифр, например "
                   "05.03.1980 (годы от %1 до %2).")
        .arg(BirthDate::kFirst.year())
        .arg(BirthDate::kLast.year());

const QString kRefusedHint =
    QStringLiteral("Не всё набранное поместилось в дату. Сотрите её или выделите и наберите "
                   "заново, например 05.03.1980.");

// Takes pasted text in the field's own form: digits and separators only, each
// separator as a dot, at most three parts.
class DateTextValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        input = input.trimmed();
        for (QChar& character : input) {
            if (IsDateSeparator(character))
                character = u'.';
            else if (character < u'0' || character > u'9')
                return Invalid;
        }
        return input.count(u'.') < 3 ? Acceptable : Invalid;
    }
};
} // namespace

DatePicker::DatePicker(QDate initial, QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(10);
    setValidator(new DateTextValidator(this));
    setupDropDown();
    connect(this, &QLineEdit::textChanged, this, [this](const QString& now) {
        if (!m_typed || m_typed->text != now) {
            m_typed.reset();
            m_refused = false;
        }
        updateMark();
    });
    connect(this, &QLineEdit::editingFinished, this, [this] {
        if (hasDate())
            setDate(date());
    });
    setDate(initial);
}

void DatePicker::setupDropDown()
{
    QAction* dropDown = addAction(PictureIcon(QStringLiteral(":/icons/drop-down.svg"), {16, 16}),
                                  QLineEdit::TrailingPosition);
    dropDown->setText(QStringLiteral("Календарь"));
    connect(dropDown, &QAction::triggered, this, &DatePicker::showCalendar);
}

// Most people type the date, so the calendar is not made before the window
// shows but when it is first opened.
void DatePicker::makeCalendar()
{
    m_popup = new QWidget(this, Qt::Popup);
    m_calendar = new QCalendarWidget(m_popup);
    m_calendar->setObjectName(QStringLiteral("DateTimePicker1Calendar"));
    m_calendar->setDateRange(BirthDate::kFirst, BirthDate::kLast);
    m_calendar->setGridVisible(true);
    auto* layout = new QVBoxLayout(m_popup);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_calendar);
    connect(m_calendar, &QCalendarWidget::clicked, this, [this](QDate picked) {
        setDate(picked);
        m_popup->hide();
        setFocus(Qt::PopupFocusReason);
    });
    connect(m_calendar, &QCalendarWidget::activated, m_calendar, &QCalendarWidget::clicked);
    auto* closeCalendar = new QAction(m_popup);
    closeCalendar->setShortcut(Qt::Key_Escape);
    m_popup->addAction(closeCalendar);
    connect(closeCalendar, &QAction::triggered, m_popup, &QWidget::hide);
}

QCalendarWidget* DatePicker::calendar()
{
    if (!m_calendar)
        makeCalendar();
    return m_calendar;
}

QDate DatePicker::date() const
{
    if (m_refused)
        return QDate();
    return BirthDate::Read(text()).date();
}

void DatePicker::setDate(QDate date)
{
    m_typed.reset();
    m_refused = false;
    setText(DateText(date));
}

void DatePicker::showCalendar()
{
    QCalendarWidget* const shown = calendar();
    if (hasDate())
        shown->setSelectedDate(date());
    m_popup->adjustSize();
    m_popup->move(mapToGlobal(rect().bottomLeft()));
    m_popup->show();
    shown->setFocus(Qt::PopupFocusReason);
}

void DatePicker::keyPressEvent(QKeyEvent* event)
{
    const bool opensCalendar = event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down &&
                                                              event->modifiers() & Qt::AltModifier);
    if (opensCalendar) {
        showCalendar();
        return;
    }
    if (IsAltTyping(*event)) {
        event->ignore();
        return;
    }
    const QString typed = event->text();
    const bool character = typed.size() == 1 && typed[0].isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!character) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The window switches to the Russian layout, where the keys of the comma and the
    // period give these letters.
    static const QString kRussianSeparatorKeys = QStringLiteral("бБюЮ");
    typeCharacter(kRussianSeparatorKeys.contains(typed[0]) ? QChar(u'.') : typed[0]);
}

void DatePicker::typeCharacter(QChar typed)
{
    DateTyping field{text(), cursorPosition()};
    if (hasSelectedText()) {
        // Typed over the whole text, the date starts afresh.
        if (selectedText().size() == text().size())
            m_refused = false;
        field.text.remove(selectionStart(), selectedText().size());
        field.caret = selectionStart();
    } else if (m_typed && m_typed->text == field.text && m_typed->caret == field.caret) {
        field = *m_typed;
    }
    std::optional<DateTyping> typedField = TypeIntoDate(field, typed);
    if (!typedField || typedField->text.size() > maxLength()) {
        m_refused = true;
        m_typed = field;
        if (field.text != text())
            setText(field.text);
        setCursorPosition(field.caret);
        markIfNoDate();
        emit typingRefused();
        return;
    }
    m_typed = typedField;
    setText(typedField->text);
    setCursorPosition(typedField->caret);
}

// Typing replaces the whole date, wherever the click put the caret; a second
// click into the field places the caret for an edit in place.
void DatePicker::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    m_selectAllOnClick = event->reason() == Qt::MouseFocusReason;
}

void DatePicker::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (m_selectAllOnClick)
        selectAll();
    m_selectAllOnClick = false;
}

void DatePicker::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    m_selectAllOnClick = false;
    updateMark();
}

void DatePicker::markIfNoDate()
{
    showMark(!hasDate());
}

// While the person types, a date is marked only once it has all its parts;
// an empty field waits to be checked, as the second person's does at first.
void DatePicker::updateMark()
{
    showMark(!hasDate() &&
             (m_refused || (!hasFocus() && !text().isEmpty()) || DateLooksComplete(text())));
}

void DatePicker::showMark(bool noDate)
{
    setStyleSheet(noDate ? QStringLiteral("QLineEdit { border: 2px solid #d00000; }") : QString());
    setToolTip(!noDate ? QString() : m_refused ? kRefusedHint : kNoDateHint);
}

} // namespace zifarion
