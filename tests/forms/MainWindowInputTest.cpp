/*
 * Feeds the main window the keystrokes, clicks and pastes of a person and checks what its fields,
 * menu and Calculate button make of them. Much of it concerns the date field: what it takes as a
 * date, when it marks itself, and that a refused key leaves no date behind. Which part of the old
 * text typing replaces depends on how the field got the focus, so tests set focus and caret
 * deliberately before sending keys. Results are read from the fields and from the calls recorded
 * by the fake platform, which some tests clear first so that just the following action counts.
 */
#include "QtPrinters.h"
#include "forms/DatePicker.h"
#include "forms/FormSet.h"
#include "forms/Forms.h"
#include "forms/PeopleWindow.h"
#include "forms/Unit1.h"
#include "platform/FakePlatform.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace zifarion;

namespace {

// QTest::keyClicks knows only ASCII; other letters arrive as key events with text.
void Type(QWidget* widget, const QString& text)
{
    // Sends one event per UTF-16 unit, with key code 0 and the letter as text. sendEvent delivers
    // at once and straight to the widget, so the text is updated when this returns.
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &press);
    }
}

// Clicks and keys as a person gives them: '<' is Backspace, everything else is typed.
void Keys(QWidget* widget, const char* keys)
{
    // A '\r' in the string arrives as Enter, which the last test uses to type a date and confirm
    // it in one go.
    for (const char* key = keys; *key != '\0'; ++key) {
        if (*key == '<')
            QTest::keyClick(widget, Qt::Key_Backspace);
        else
            QTest::keyClick(widget, *key);
    }
}

class MainWindowInput : public testing::Test {
protected:
    // The reference is bound by dereferencing Form1, so it must be declared after set, whose
    // initializer creates the form.
    MainWindowInput() : set(CreateForms(forms, platform)), window(*forms.Form1)
    {
        window.show();
        window.activateWindow();
        // Focus changes and hasFocus() depend on an active window, and activation is asynchronous,
        // so the constructor waits for it. ASSERT can't be used in a constructor, hence EXPECT.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    bool warned(const QString& text) const
    {
        // Looks for a whole entry, not a part of one: the text must be the complete warning.
        return platform.calls.contains(QStringLiteral("warning: ") + text);
    }

    FakePlatform platform;
    Forms forms;
    std::unique_ptr<FormSet> set;
    TForm1& window;
};

TEST_F(MainWindowInput, NameKeepsEachCharacterWhereItWasTypedOrPasted)
{
    enum Way { Typed, Pasted };
    // Full Unicode uppercasing would turn ß into SS and the ligature into FI, lengthening the name
    // and shifting the caret. These cases require one character in, one character out. Pasting the
    // six letters of "straße" at caret 1 must therefore leave the caret at 7.
    const struct {
        const char* label;
        const char* before;
        int caret;
        Way way;
        const char* input;
        const char* after;
        int caretAfter;
    } cases[] = {
        {"cyrillic", "", 0, Typed, "мария-анна", "МАРИЯ-АННА", 10},
        {"sharp s stays one letter", "", 0, Typed, "straße", "STRAßE", 6},
        {"ligature stays one letter", "", 0, Typed, "ﬁx", "ﬁX", 2},
        {"typed in the middle", "АБ", 1, Typed, "ßв", "АßВБ", 3},
        {"pasted in the middle", "АБ", 1, Pasted, "straße", "АSTRAßEБ", 7},
        {"typing stops at twelve", "", 0, Typed, "ßßßßßßßßßßßßßß", "ßßßßßßßßßßßß", 12},
        {"paste is cut at twelve", "", 0, Pasted, "абвгдеёжзийклм", "АБВГДЕЁЖЗИЙК", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        window.Edit1->setText(QString::fromUtf8(c.before));
        // Comes after setText, which moves the caret to the end.
        window.Edit1->setCursorPosition(c.caret);
        if (c.way == Typed) {
            Type(window.Edit1, QString::fromUtf8(c.input));
        } else {
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.input));
            window.Edit1->paste();
        }
        EXPECT_EQ(window.Edit1->text(), QString::fromUtf8(c.after));
        EXPECT_EQ(window.Edit1->cursorPosition(), c.caretAfter);
    }
}

// A start date that none of the typed or pasted dates equals, so a field that ignored its input
// can't pass for one that took it.
const QDate kInitialDate(1979, 2, 28);

TEST_F(MainWindowInput, DateIsTakenAsTypedWhereverTheClickWent)
{
    // Points, commas, slashes, spaces or no separators at all are accepted. "05.03.1980<<<<<1999"
    // deletes back past the year and still ends as 05.03.1999. The rows for 1601 and 1600 show
    // that neither year is a lower limit, while year 0 doesn't exist for QDate. An empty pair of
    // braces is an invalid date, and two invalid dates compare equal.
    const struct {
        const char* keys;
        QDate held; // invalid: the field names no date
    } cases[] = {
        {"05.03.1980", {1980, 3, 5}},
        {"5.3.1980", {1980, 3, 5}},
        {"05031980", {1980, 3, 5}},
        {"31121999", {1999, 12, 31}},
        {"5,3,1980", {1980, 3, 5}},
        {"5/3/1980", {1980, 3, 5}},
        {"5 3 1980", {1980, 3, 5}},
        {"05..03..1980", {1980, 3, 5}},
        {"0x5.03.1980", {}}, // a letter is refused, and the date with it
        {"05.03.19801", {}}, // so is a fifth digit of the year
        {"05.03.1981<0", {1980, 3, 5}},
        {"05.03.1980<<<<<1999", {1999, 3, 5}},
        {"29.02.2000", {2000, 2, 29}},
        {"01.01.1601", {1601, 1, 1}},
        {"31.02.1999", {}},
        {"29.02.1999", {}},
        {"05.13.1980", {}},
        {"00.03.1980", {}},
        {"05.03.198", {}},
        {"05.03", {}},
        {"31.12.1600", {1600, 12, 31}},
        {"01.01.0000", {}},
        {"<", {}},
    };
    // Pixel positions near the start, in the middle and towards the end of the text, to show that
    // the place of the click has no influence.
    const int clickPlaces[] = {2, 45, 85};
    for (const auto& c : cases) {
        for (const int x : clickPlaces) {
            SCOPED_TRACE(QStringLiteral("%1 after a click at %2").arg(c.keys).arg(x).toStdString());
            window.DateTimePicker1->setDate(kInitialDate);
            // The focus has to be elsewhere first. A click that brings the focus lets typing
            // replace the whole date, whereas a click in an already focused field places the
            // caret.
            window.Edit1->setFocus();
            QTest::mouseClick(window.DateTimePicker1, Qt::LeftButton, {}, QPoint(x, 10));
            ASSERT_TRUE(window.DateTimePicker1->hasFocus());
            Keys(window.DateTimePicker1, c.keys);
            EXPECT_EQ(window.DateTimePicker1->date(), c.held)
                << window.DateTimePicker1->text().toStdString();
        }
    }
}

TEST_F(MainWindowInput, DateTypedOverInPlaceAfterASecondClick)
{
    window.DateTimePicker1->setDate(kInitialDate);
    QTest::mouseClick(window.DateTimePicker1, Qt::LeftButton, {}, QPoint(2, 10));
    // Typing now starts at the front with nothing selected, so the eight digits have to overwrite
    // the old ones and step over the dots.
    window.DateTimePicker1->setCursorPosition(0);
    Keys(window.DateTimePicker1, "31121999");
    EXPECT_EQ(window.DateTimePicker1->date(), QDate(1999, 12, 31));
    // Caret 3 is the first digit of the month. After "06" the caret stands at 6, past the dot and
    // ready for the year. June has 30 days, so the text stays as typed although it names no date.
    window.DateTimePicker1->setCursorPosition(3);
    Keys(window.DateTimePicker1, "06");
    EXPECT_EQ(window.DateTimePicker1->text(), QStringLiteral("31.06.1999"));
    EXPECT_EQ(window.DateTimePicker1->cursorPosition(), 6);
}

// Where a click puts the caret in the field: the middle of the stretch of x
// that gives each position.
QList<int> CaretPlaces(QLineEdit& field)
{
    // One entry per caret position, so ten characters need eleven; -1 marks a position not met
    // yet. The x values of a position lie side by side, so first and last are enough: 10 to 15
    // gives 12. A position no x reaches would yield -1, outside the field.
    QList<QPair<int, int>> stretches(field.text().size() + 1, {-1, -1});
    for (int x = 0; x < field.width(); ++x) {
        auto& stretch = stretches[field.cursorPositionAt(QPoint(x, field.height() / 2))];
        if (stretch.first < 0)
            stretch.first = x;
        stretch.second = x;
    }
    QList<int> places;
    for (const auto& [first, last] : stretches)
        places << (first + last) / 2;
    return places;
}

TEST_F(MainWindowInput, TypingIntoAFocusedDateGivesTheTypedDateOrAMarkNeverAnother)
{
    const struct {
        const char* keys;
        QDate typed;
    } dates[] = {
        {"5.3.1980", {1980, 3, 5}},   {"12.12.1990", {1990, 12, 12}}, {"05031980", {1980, 3, 5}},
        {"05.03.1980", {1980, 3, 5}}, {"1.1.2000", {2000, 1, 1}},     {"3/10/2001", {2001, 10, 3}},
    };
    DatePicker& field = *window.DateTimePicker1;
    field.setDate(kInitialDate);
    // With the focus already here, the clicks below place the caret instead of preparing the whole
    // date for replacement.
    field.setFocus();
    const auto length = field.text().size();
    for (const auto& d : dates) {
        for (int position = 0; position <= length; ++position) {
            SCOPED_TRACE(
                QStringLiteral("%1 after a click at %2").arg(d.keys).arg(position).toStdString());
            // Restores the full text and a valid date, undoing whatever the previous round left in
            // the field.
            field.setDate(kInitialDate);
            ASSERT_TRUE(field.hasFocus());
            QTest::mouseClick(&field, Qt::LeftButton, {},
                              QPoint(CaretPlaces(field)[position], field.height() / 2));
            ASSERT_EQ(field.cursorPosition(), position);
            // Beeps from earlier rounds would otherwise satisfy the check for a beep below.
            platform.calls.clear();
            Keys(&field, d.keys);
            // Two outcomes are allowed: the date that was typed, or no date together with a beep
            // and a mark. A third date, mixed from old and new digits, would reach the checks
            // below and fail. At position 0 just the first outcome will do.
            if (field.date() == d.typed)
                continue;
            EXPECT_FALSE(field.date().isValid()) << field.text().toStdString();
            EXPECT_TRUE(platform.calls.contains("beep"));
            EXPECT_FALSE(field.toolTip().isEmpty()) << "marked";
            EXPECT_NE(position, 0) << "from the start the whole date is taken";
        }
    }
}

TEST_F(MainWindowInput, ADateReachedWithTabOrShiftTabIsTypedWhole)
{
    // Edit3 and Edit4 are the date field's neighbours in the tab order, so one key press reaches
    // it from either side. The typed text must then replace the old date completely.
    const struct {
        const char* label;
        QLineEdit* from;
        Qt::Key key;
    } ways[] = {{"Tab", window.Edit3, Qt::Key_Tab}, {"Shift+Tab", window.Edit4, Qt::Key_Backtab}};
    for (const auto& way : ways) {
        for (const char* keys : {"5.3.1980", "05031980", "05.03.1980"}) {
            SCOPED_TRACE(QStringLiteral("%1 after %2").arg(keys, way.label).toStdString());
            window.DateTimePicker1->setDate(kInitialDate);
            way.from->setFocus();
            QTest::keyClick(way.from, way.key);
            ASSERT_TRUE(window.DateTimePicker1->hasFocus());
            Keys(window.DateTimePicker1, keys);
            EXPECT_EQ(window.DateTimePicker1->date(), QDate(1980, 3, 5));
        }
    }
}

TEST_F(MainWindowInput, ARefusedKeystrokeMakesCalculateWarnUntilTheDateIsRetyped)
{
    DatePicker& field = *window.DateTimePicker1;
    field.setDate(QDate(1980, 3, 5));
    field.setFocus();
    // Position 5 lies just before the second dot of "05.03.1980", where a whole new date can't
    // fit, so part of the typing is refused.
    field.setCursorPosition(5);
    Keys(&field, "5.3.1980");
    // Drops the beeps of the refused keys, so the one expected below comes from pressing the
    // button.
    platform.calls.clear();
    window.Button1->click();
    EXPECT_EQ(platform.calls,
              (QStringList{"beep", QStringLiteral("warning: Введите правильную дату рождения!")}));
    EXPECT_TRUE(window.Edit2->text().isEmpty());

    // Retyping from a full selection lifts the refusal: the date is valid again and the mark
    // disappears.
    field.selectAll();
    Keys(&field, "5.3.1985");
    EXPECT_EQ(field.date(), QDate(1985, 3, 5));
    EXPECT_TRUE(field.toolTip().isEmpty());
}

TEST_F(MainWindowInput, TheNameIsSelectedWhenReachedSoTypingReplacesIt)
{
    ASSERT_TRUE(window.Edit1->hasFocus()) << "tab order 0 has the focus at start";
    Type(window.Edit1, QStringLiteral("мария"));
    EXPECT_EQ(window.Edit1->text(), QStringLiteral("МАРИЯ"));

    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        window.Edit1->setText(QStringLiteral("АЛЕКСАНДР"));
        // Tab from the last control wraps round to the name, and Shift+Tab reaches it from the
        // next one. The casts give both branches of the conditional the same pointer type.
        QWidget* neighbour = key == Qt::Key_Tab ? static_cast<QWidget*>(window.Button1)
                                                : static_cast<QWidget*>(window.Edit2);
        neighbour->setFocus();
        QTest::keyClick(neighbour, key);
        ASSERT_TRUE(window.Edit1->hasFocus());
        Type(window.Edit1, QStringLiteral("ольга"));
        EXPECT_EQ(window.Edit1->text(), QStringLiteral("ОЛЬГА"));
    }

    window.Button1->setFocus();
    // Four pixels from the right edge lies beyond the short text, so the caret lands after its
    // last letter and the new one is appended.
    QTest::mouseClick(window.Edit1, Qt::LeftButton, {}, QPoint(window.Edit1->width() - 4, 10));
    Type(window.Edit1, QStringLiteral("н"));
    EXPECT_EQ(window.Edit1->text(), QStringLiteral("ОЛЬГАН")) << "a click places the caret";
}

TEST_F(MainWindowInput, AltWithAKeyTypesNothingIntoAnyField)
{
    QWidget* fields[] = {window.Edit1, window.DateTimePicker1};
    for (QWidget* field : fields) {
        for (const QString& typed :
             {QStringLiteral("f"), QStringLiteral("ф"), QStringLiteral("1")}) {
            SCOPED_TRACE((field->objectName() + " Alt+" + typed).toStdString());
            auto* edit = static_cast<QLineEdit*>(field);
            const QString before = edit->text();
            edit->setFocus();
            // Gives the caret a definite place and drops any selection, so a character that
            // slipped through would change the text.
            edit->setCursorPosition(3);
            // The event carries text that the field would normally insert; the Alt modifier alone
            // must stop it. The key code stays the same because the text is what varies, including
            // a digit for the date field.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_F, Qt::AltModifier, typed);
            QApplication::sendEvent(edit, &press);
            EXPECT_EQ(edit->text(), before);
        }
    }
}

TEST_F(MainWindowInput, F10ALoneAltAndAltLettersOpenTheMenuWhoseKeysReachEveryItem)
{
    QStringList triggered;
    // Logs every action of the window, so the final comparison proves both that the wanted item
    // fired and that no other did.
    for (QAction* action : window.findChildren<QAction*>())
        QObject::connect(action, &QAction::triggered, &window,
                         [&triggered, action] { triggered << action->objectName(); });
    const auto popup = [] { return QApplication::activePopupWidget(); };
    const QTemporaryDir registerFolder;
    // Points the register at a temporary folder before its menu item is chosen in one of the
    // cases.
    window.peopleWindow()->setRegisterPath(
        registerFolder.filePath(QStringLiteral("people.sqlite")));
    window.Button1->click(); // a report to print
    const struct {
        const char* label;
        std::function<void()> open; // leaves the File menu open
        // right counts the menus to move from File, and down is the item's place counted from 1: 2
        // and 1 mean the first item of the third menu.
        int right;
        int down;
        const char* item;
    } cases[] = {
        {"F10", [&] { QTest::keyClick(window.Edit1, Qt::Key_F10); }, 0, 1, "N2"},
        {"F10 to the working", [&] { QTest::keyClick(window.Edit1, Qt::Key_F10); }, 0, 2,
         "WorkingItem"},
        {"F10 to the register", [&] { QTest::keyClick(window.Edit1, Qt::Key_F10); }, 0, 3,
         "PeopleItem"},
        {"F10 to the forecast", [&] { QTest::keyClick(window.Edit1, Qt::Key_F10); }, 0, 4,
         "ForecastItem"},
        {"F10 to printing", [&] { QTest::keyClick(window.Edit1, Qt::Key_F10); }, 0, 5,
         "PrintReportItem"},
        {"F10 to exit", [&] { QTest::keyClick(window.Edit1, Qt::Key_F10); }, 0, 6, "N3"},
        {"F10 to music", [&] { QTest::keyClick(window.Edit1, Qt::Key_F10); }, 1, 1, "N5"},
        {"F10 to help", [&] { QTest::keyClick(window.Edit1, Qt::Key_F10); }, 2, 1, "N8"},
        {"F10 to the author", [&] { QTest::keyClick(window.Edit1, Qt::Key_F10); }, 2, 2, "N10"},
        {"lone Alt, then Enter",
         [&] {
             // Alt pressed alone moves the keyboard to the menu bar, so Enter has to be sent there
             // and not to the name field.
             QTest::keyClick(window.Edit1, Qt::Key_Alt);
             QTest::keyClick(window.menuBar(), Qt::Key_Return);
         },
         0, 1, "N2"},
        {"Alt+Ф",
         [&] {
             // sendKeyEvent accepts a key and its text separately, which a Cyrillic shortcut
             // needs; Qt's key code for a letter is its capital.
             QTest::sendKeyEvent(QTest::Click, window.Edit1, Qt::Key(u'Ф'), QStringLiteral("ф"),
                                 Qt::AltModifier);
         },
         2, 1, "N8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // An item chosen in the case before may have opened another window, such as the forecast,
        // which would leave this one inactive.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.Edit1->setText(QStringLiteral("АННА"));
        window.Edit1->setFocus();
        c.open();
        ASSERT_NE(popup(), nullptr);
        EXPECT_EQ(popup()->objectName(), QStringLiteral("N1"));
        EXPECT_EQ(window.Edit1->text(), QStringLiteral("АННА"));
        for (int i = 0; i < c.right; ++i)
            QTest::keyClick(popup(), Qt::Key_Right);
        auto* menu = qobject_cast<QMenu*>(popup());
        ASSERT_NE(menu, nullptr);
        const QAction* wanted = menu->actions().value(c.down - 1);
        // Presses Down until the wanted item is active instead of counting, so it doesn't matter
        // whether the menu opens with an item already highlighted. The limit of six is enough for
        // the sixth item and ends the loop if the item can't be reached.
        for (int presses = 0; menu->activeAction() != wanted && presses < 6; ++presses)
            QTest::keyClick(menu, Qt::Key_Down);
        ASSERT_EQ(menu->activeAction(), wanted) << "reached with the arrow keys";
        triggered.clear();
        QTest::keyClick(popup(), Qt::Key_Return);
        EXPECT_EQ(triggered, QStringList{QString::fromLatin1(c.item)});
    }
}

TEST_F(MainWindowInput, ANonexistentDateIsMarkedAndCalculateWarnsAndComputesNothing)
{
    // Produces a real result first; without it the later check for an empty field would prove
    // nothing.
    window.Button1->click();
    const QString destiny = window.Edit2->text();
    ASSERT_FALSE(destiny.isEmpty());
    window.DateTimePicker1->setFocus();
    window.DateTimePicker1->selectAll();
    Keys(window.DateTimePicker1, "31.02.1999");
    EXPECT_FALSE(window.DateTimePicker1->toolTip().isEmpty()) << "marked as soon as it is whole";

    // Moves the focus away so that its return to the date field can be put down to the failed
    // calculation.
    window.Button1->setFocus();
    platform.calls.clear();
    window.Button1->click();
    EXPECT_EQ(platform.calls,
              (QStringList{"beep", QStringLiteral("warning: Введите правильную дату рождения!")}));
    EXPECT_TRUE(window.DateTimePicker1->hasFocus());
    EXPECT_TRUE(window.Edit2->text().isEmpty()) << "no result of the last calculation left";
    EXPECT_EQ(window.DateTimePicker1->text(), QStringLiteral("31.02.1999"));

    // Overwriting just the day turns 31.02.1999 into 28.02.1999, so correcting the wrong part is
    // enough to clear both signs of the mark.
    window.DateTimePicker1->setCursorPosition(0);
    Keys(window.DateTimePicker1, "28");
    EXPECT_EQ(window.DateTimePicker1->date(), QDate(1999, 2, 28));
    EXPECT_TRUE(window.DateTimePicker1->toolTip().isEmpty());
    EXPECT_TRUE(window.DateTimePicker1->styleSheet().isEmpty());
}

TEST_F(MainWindowInput, HalfTypedDateIsMarkedWhenTheFieldIsLeft)
{
    window.DateTimePicker1->setFocus();
    window.DateTimePicker1->selectAll();
    Keys(window.DateTimePicker1, "05.03");
    EXPECT_TRUE(window.DateTimePicker1->toolTip().isEmpty()) << "not while still typing";
    // An incomplete date may still be finished, so it is marked on leaving the field, unlike a
    // complete but impossible one, which is marked while typing.
    window.Edit1->setFocus();
    EXPECT_FALSE(window.DateTimePicker1->toolTip().isEmpty());
}

TEST_F(MainWindowInput, ADateLeftAsTypedIsShownInFull)
{
    window.DateTimePicker1->setFocus();
    window.DateTimePicker1->selectAll();
    Keys(window.DateTimePicker1, "5.3.1980");
    // Leaving the field is what fills in the leading zeros; the value was already complete before.
    window.Edit1->setFocus();
    EXPECT_EQ(window.DateTimePicker1->text(), QStringLiteral("05.03.1980"));
}

TEST_F(MainWindowInput, PastedDateIsTakenInEveryWrittenForm)
{
    const struct {
        const char* pasted;
        // A refused paste differs from a refused key: the field falls back on its previous date
        // even though the whole text was selected. Blanks around a date are tolerated.
        QDate held;
    } cases[] =
        {
            {"05.03.1980", {1980, 3, 5}},    {" 5/3/1980 ", {1980, 3, 5}},
            {"05031980", {1980, 3, 5}},      {"5,3,1980", {1980, 3, 5}},
            {"March 5, 1980", kInitialDate}, // refused: the field keeps its date
            {"1.2.3.4", kInitialDate},
        };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        window.DateTimePicker1->setDate(kInitialDate);
        window.DateTimePicker1->selectAll();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        window.DateTimePicker1->paste();
        EXPECT_EQ(window.DateTimePicker1->date(), c.held);
    }
}

TEST_F(MainWindowInput, CalendarPicksTheDateAndSpeaksRussian)
{
    window.DateTimePicker1->setDate(QDate(1980, 3, 5));
    window.DateTimePicker1->showCalendar();
    QCalendarWidget* calendar = window.DateTimePicker1->calendar();
    ASSERT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->selectedDate(), QDate(1980, 3, 5));
    EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Monday);
    EXPECT_EQ(calendar->locale().standaloneMonthName(3), QStringLiteral("март"));
    // Keys go to the view inside the calendar, which handles them. Escape closes it and leaves the
    // field's date alone.
    QTest::keyClick(calendar->findChild<QAbstractItemView*>(), Qt::Key_Escape);
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(window.DateTimePicker1->date(), QDate(1980, 3, 5));

    window.DateTimePicker1->showCalendar();
    // Selecting a day is not yet a choice; Enter confirms it and passes it to the field.
    calendar->setSelectedDate(QDate(1980, 3, 20));
    QTest::keyClick(calendar->findChild<QAbstractItemView*>(), Qt::Key_Return);
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(window.DateTimePicker1->date(), QDate(1980, 3, 20));
}

TEST_F(MainWindowInput, TabGoesThroughTheControlsInTheirOrderPassingTheGroupBox)
{
    // Edit1 stands at both ends, so the walk also covers the wrap from the last control to the
    // first.
    const QStringList chain = {"Edit1", "Edit2",   "Edit3", "DateTimePicker1", "Edit4", "Edit5",
                               "Edit6", "Button1", "Edit1"};
    window.Edit1->setFocus();
    for (qsizetype i = 1; i < chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), chain[i]) << "Tab number " << i;
    }
    // The focus already rests on the final entry, so the way back starts one before it: of nine
    // entries, index 7 down to 0.
    for (qsizetype i = chain.size() - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), chain[i]) << "Backtab to " << i;
    }
}

TEST_F(MainWindowInput, EnterInTheNameOrTheDateCalculates)
{
    for (QWidget* field :
         {static_cast<QWidget*>(window.Edit1), static_cast<QWidget*>(window.DateTimePicker1)}) {
        SCOPED_TRACE(field->objectName().toStdString());
        // Without clearing, the result from the first field would still be there and the second
        // would pass without calculating.
        window.Edit2->clear();
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(window.Edit2->text(), QStringLiteral("4"));
    }
    window.DateTimePicker1->setFocus();
    window.DateTimePicker1->selectAll();
    // February has no 30th, and the closing '\r' is the Enter that asks for the calculation, so
    // the warning must come from the keyboard path as well.
    Keys(window.DateTimePicker1, "30.02.1960\r");
    EXPECT_TRUE(warned(QStringLiteral("Введите правильную дату рождения!")));
}

} // namespace
