#include "QtPrinters.h"
#include "forms/DatePicker.h"
#include "forms/FormSet.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "platform/FakePlatform.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace zifarion;

namespace {

// QTest::keyClicks knows only ASCII; other letters arrive as key events with text.
void Type(QWidget* widget, const QString& text)
{
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &press);
    }
}

// Clicks and keys as a person gives them: '<' is Backspace, everything else is typed.
void Keys(QWidget* widget, const char* keys)
{
    for (const char* key = keys; *key != '\0'; ++key) {
        if (*key == '<')
            QTest::keyClick(widget, Qt::Key_Backspace);
        else
            QTest::keyClick(widget, *key);
    }
}

class MainWindowInput : public testing::Test {
protected:
    MainWindowInput() : set(CreateForms(forms, platform)), window(*forms.Form1)
    {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    bool warned(const QString& text) const
    {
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

const QDate kInitialDate(1979, 2, 28);

TEST_F(MainWindowInput, DateIsTakenAsTypedWhereverTheClickWent)
{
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
        {"0x5.03.1980", {1980, 3, 5}}, // a letter is not taken
        {"05.03.19801", {1980, 3, 5}}, // nor a fifth digit of the year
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
    const int clickPlaces[] = {2, 45, 85};
    for (const auto& c : cases) {
        for (const int x : clickPlaces) {
            SCOPED_TRACE(QStringLiteral("%1 after a click at %2").arg(c.keys).arg(x).toStdString());
            window.DateTimePicker1->setDate(kInitialDate);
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
    window.DateTimePicker1->setCursorPosition(0);
    Keys(window.DateTimePicker1, "31121999");
    EXPECT_EQ(window.DateTimePicker1->date(), QDate(1999, 12, 31));
    window.DateTimePicker1->setCursorPosition(3);
    Keys(window.DateTimePicker1, "06");
    EXPECT_EQ(window.DateTimePicker1->text(), QStringLiteral("31.06.1999"));
    EXPECT_EQ(window.DateTimePicker1->cursorPosition(), 6);
}

TEST_F(MainWindowInput, ANonexistentDateIsMarkedAndCalculateWarnsAndComputesNothing)
{
    window.Button1->click();
    const QString destiny = window.Edit2->text();
    ASSERT_FALSE(destiny.isEmpty());
    window.DateTimePicker1->setFocus();
    window.DateTimePicker1->selectAll();
    Keys(window.DateTimePicker1, "31.02.1999");
    EXPECT_FALSE(window.DateTimePicker1->toolTip().isEmpty()) << "marked as soon as it is whole";

    window.Button1->setFocus();
    platform.calls.clear();
    window.Button1->click();
    EXPECT_EQ(platform.calls,
              (QStringList{"beep", QStringLiteral("warning: Введите правильную дату рождения!")}));
    EXPECT_TRUE(window.DateTimePicker1->hasFocus());
    EXPECT_EQ(window.Edit2->text(), destiny) << "nothing computed, nothing emptied";
    EXPECT_EQ(window.DateTimePicker1->text(), QStringLiteral("31.02.1999"));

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
    window.Edit1->setFocus();
    EXPECT_FALSE(window.DateTimePicker1->toolTip().isEmpty());
}

TEST_F(MainWindowInput, ADateLeftAsTypedIsShownInFull)
{
    window.DateTimePicker1->setFocus();
    window.DateTimePicker1->selectAll();
    Keys(window.DateTimePicker1, "5.3.1980");
    window.Edit1->setFocus();
    EXPECT_EQ(window.DateTimePicker1->text(), QStringLiteral("05.03.1980"));
}

TEST_F(MainWindowInput, PastedDateIsTakenInEveryWrittenForm)
{
    const struct {
        const char* pasted;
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
    QTest::keyClick(calendar->findChild<QAbstractItemView*>(), Qt::Key_Escape);
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(window.DateTimePicker1->date(), QDate(1980, 3, 5));

    window.DateTimePicker1->showCalendar();
    calendar->setSelectedDate(QDate(1980, 3, 20));
    QTest::keyClick(calendar->findChild<QAbstractItemView*>(), Qt::Key_Return);
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(window.DateTimePicker1->date(), QDate(1980, 3, 20));
}

TEST_F(MainWindowInput, TabGoesThroughTheControlsInTheirOrderPassingTheGroupBox)
{
    const QStringList chain = {"Edit1", "Edit2",   "Edit3", "DateTimePicker1", "Edit4", "Edit5",
                               "Edit6", "Button1", "Edit1"};
    window.Edit1->setFocus();
    for (qsizetype i = 1; i < chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), chain[i]) << "Tab number " << i;
    }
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
        window.Edit2->clear();
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(window.Edit2->text(), QStringLiteral("4"));
    }
    window.DateTimePicker1->setFocus();
    window.DateTimePicker1->selectAll();
    Keys(window.DateTimePicker1, "30.02.1960\r");
    EXPECT_TRUE(warned(QStringLiteral("Введите правильную дату рождения!")));
}

} // namespace
