/*
 * Drives the main window as a user would, by filling fields, clicking and triggering menu entries,
 * and checks both what it shows and what it asks of the system. Each test gets fresh windows from
 * CreateForms, wired to a FakePlatform that records requests such as beeps, warnings, questions
 * and music as strings in one list. Input goes in through Edit1 and DateTimePicker1, Button1
 * calculates, and the results are read back from five fields and fourteen labels by the fixture's
 * helpers. Creating the windows already records a call, so a test that later compares the whole
 * list empties it first.
 */
#include "QtPrinters.h"
#include "RealActivation.h"

#include "forms/DatePicker.h"
#include "forms/FormSet.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "forms/Unit13.h"
#include "forms/Unit2.h"
#include "platform/FakePlatform.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRawFont>
#include <QTest>

#include <gtest/gtest.h>

using namespace zifarion;

namespace {

class MainWindow : public testing::Test {
protected:
    // The initialisers run in the order of the member declarations, so CreateForms has filled
    // forms before Form1 is dereferenced. Declaring window above set would bind the reference too
    // early.
    MainWindow() : set(CreateForms(forms, platform)), window(*forms.Form1) {}

    // Reads the fields in the fixed order Edit2 to Edit6, so one comparison covers the five
    // results and index 0 means Edit2.
    QStringList shown()
    {
        QStringList texts;
        for (QLineEdit* field :
             {window.Edit2, window.Edit3, window.Edit4, window.Edit5, window.Edit6})
            texts << field->text();
        return texts;
    }
    // The texts come back in the order of the names. Each name must belong to a QLabel of the
    // window, because the pointer found is used without a check.
    QStringList labels(const QStringList& names)
    {
        QStringList texts;
        for (const QString& name : names)
            texts << window.findChild<QLabel*>(name)->text();
        return texts;
    }
    // Gives null for a name the window does not have; the tests trigger the result directly, so a
    // renamed action stops them here.
    QAction* menuItem(const char* name)
    {
        return window.findChild<QAction*>(QString::fromLatin1(name));
    }

    FakePlatform platform;
    Forms forms;
    // Comes after platform and forms, so it is destroyed before them, while the objects handed to
    // CreateForms still exist.
    std::unique_ptr<FormSet> set;
    TForm1& window;
    // These nine names and the five of planeLabels make up the 14 empty strings expected once the
    // results are cleared.
    const QStringList countLabels = {"Label10", "Label11", "Label12", "Label13", "Label14",
                                     "Label15", "Label16", "Label17", "Label18"};
    const QStringList planeLabels = {"Label20", "Label22", "Label24", "Label26", "Label28"};
};

TEST_F(MainWindow, CreationClearsTheResultsAndStartsTheMusic)
{
    // Comparing the whole list also proves that creation makes no other request, such as a warning
    // about the initial input.
    EXPECT_EQ(platform.calls, QStringList{"play music"});
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Zifarion v1.0"));
    EXPECT_EQ(window.Edit1->text(), QStringLiteral("АЛЕКСАНДР"));
    EXPECT_EQ(window.DateTimePicker1->text(), QStringLiteral("10.01.1960"));
    // A null QString compares equal to an empty one, so this holds for fields that were cleared as
    // well as for fields never filled.
    EXPECT_EQ(shown(), QStringList(5, QString()));
    EXPECT_EQ(window.client()->size(), QSize(470, 414));
}

TEST_F(MainWindow, CalculateShowsTheInitialExample)
{
    window.Button1->click();
    EXPECT_EQ(shown(), (QStringList{"4", "9", "8", "5", "4"}));
    // The nine counts add up to 9, which is also the number of letters in the initial name:
    // 2+1+1+0+2+1+0+1+1.
    EXPECT_EQ(labels(countLabels), (QStringList{"2", "1", "1", "0", "2", "1", "0", "1", "1"}));
    EXPECT_EQ(labels(planeLabels), (QStringList{"1", "1", "2", "9", "4"}));
    EXPECT_EQ(window.Edit2->size(), QSize(17, 27));
    // Joining the calls first lets a plain substring search find a warning with whatever text it
    // carries.
    EXPECT_FALSE(platform.calls.join(';').contains("warning"));
    EXPECT_FALSE(platform.calls.join(';').contains("error"));
}

TEST_F(MainWindow, AWarningLeavesNoResultOfTheLastCalculation)
{
    const struct {
        const char* label;
        const char* name;
        const char* date;
        const char* warning;
    } cases[] = {
        {"empty name", "", "10.01.1960", "Введите имя!"},
        {"no such date", "АННА", "31.02.1999", "Введите правильную дату рождения!"},
        {"half a date", "АННА", "05.03", "Введите правильную дату рождения!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Every round first puts back valid input and calculates, so the fields are known to be
        // full before the bad input comes. Otherwise empty fields would not show that the warning
        // cleared them. It also replaces the bad text the round before left behind.
        window.Edit1->setText(QStringLiteral("АЛЕКСАНДР"));
        window.DateTimePicker1->setDate(QDate(1960, 1, 10));
        window.Button1->click();
        ASSERT_EQ(shown(), (QStringList{"4", "9", "8", "5", "4"}));
        window.Edit1->setText(QString::fromUtf8(c.name));
        // The date is set as text because a QDate cannot carry what is tested here: February 1999
        // has 28 days, and "05.03" has no year.
        window.DateTimePicker1->setText(QString::fromLatin1(c.date));
        platform.calls.clear();
        window.Button1->click();
        // The exact list fixes the order, beep before message, and allows one warning per click.
        EXPECT_EQ(platform.calls,
                  (QStringList{"beep", "warning: " + QString::fromUtf8(c.warning)}));
        EXPECT_EQ(shown(), QStringList(5, QString()));
        EXPECT_EQ(labels(countLabels + planeLabels), QStringList(14, QString()));
        // The two other windows with a text of the calculation must be emptied too, or they would
        // still describe the person before.
        EXPECT_TRUE(forms.Form2->memoText().isEmpty());
        EXPECT_TRUE(forms.Form13->memoText().isEmpty());
    }
}

// A name with no letter that has a value warns as an empty name does and
// computes nothing; one letter that counts is enough.
TEST_F(MainWindow, ANameWithoutRussianLettersWarnsAndComputesNothing)
{
    const struct {
        const char* typed;
        bool computed;
    } cases[] = {
        {"JOHN", false}, {"STRAßE", false},    {"123", false}, {"-!?", false},
        {"😀😀", false},   {"АННА-MARIA", true}, {"J.Я", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        platform.calls.clear();
        window.Edit1->setText(QString::fromUtf8(c.typed));
        window.Button1->click();
        const bool warned =
            platform.calls.contains(QStringLiteral("warning: Введите имя русскими буквами!"));
        EXPECT_EQ(warned, !c.computed);
        // The first result field stands for the calculation as a whole: it is empty exactly when
        // the warning was given. "J.Я" is computed because of its single Я, although the other
        // characters have no value.
        EXPECT_EQ(shown()[0].isEmpty(), !c.computed);
    }
}

// Pasted text may bring what the keyboard cannot type: a control character or
// one that turns the text around is refused; spaces round the name are not part of it.
TEST_F(MainWindow, ControlCharactersAreRefusedAndSpacesRoundTheNameDropped)
{
    // U+202E reverses the direction of the text after it; the tab stands in the middle of the
    // name, where dropping the outer spaces would not remove it.
    for (const QString& pasted : {QStringLiteral("\u202eАННА"), QStringLiteral("АН\tНА")}) {
        platform.calls.clear();
        window.Edit1->setText(pasted);
        window.Button1->click();
        EXPECT_TRUE(platform.calls.contains(
            QStringLiteral("warning: Введите имя без управляющих знаков!")));
        EXPECT_TRUE(shown()[0].isEmpty());
    }
    window.Edit1->setText(QStringLiteral(" анна "));
    window.Button1->click();
    // The field itself is rewritten with the name as it was used: without the outer spaces and in
    // capitals.
    EXPECT_EQ(window.Edit1->text(), QStringLiteral("АННА"));
    EXPECT_FALSE(shown()[0].isEmpty());
}

// A letter typed as a base and a combining mark is the letter itself.
TEST_F(MainWindow, ADecomposedLetterIsTheComposedOne)
{
    window.Edit1->setText(QStringLiteral("ЙОЖ"));
    window.Button1->click();
    // Keeps all 19 results of the composed spelling, five fields and fourteen labels, for the
    // comparison at the end.
    const QStringList composed = shown() + labels(countLabels + planeLabels);
    // U+0306 after И makes Й and U+0308 after Е makes Ё. This name has one letter more than the
    // first, so just its text is checked; the next one spells ЙОЖ again and must give the same
    // numbers.
    window.Edit1->setText(QStringLiteral("И\u0306ОЕ\u0308Ж"));
    window.Button1->click();
    EXPECT_EQ(window.Edit1->text(), QStringLiteral("ЙОЁЖ"));
    window.Edit1->setText(QStringLiteral("И\u0306ОЖ"));
    window.Button1->click();
    EXPECT_EQ(window.Edit1->text(), QStringLiteral("ЙОЖ"));
    EXPECT_EQ(shown() + labels(countLabels + planeLabels), composed);
}

// A clock beyond the years the program computes with is said to be so.
TEST_F(MainWindow, TodayBeyondTheYearsComputedIsRefused)
{
    // These are the two days next to the accepted range: the day after 31.12.9999 and, as QDate
    // has no year 0, the day before 01.01.0001.
    for (const QDate today : {QDate(10000, 1, 1), QDate(-1, 12, 31)}) {
        SCOPED_TRACE(today.toString(QStringLiteral("dd.MM.yyyy")).toStdString());
        platform.calls.clear();
        platform.todayDate = today;
        window.Button1->click();
        // The filter leaves other calls aside but still demands exactly one error, with the date
        // in the form the user reads.
        EXPECT_EQ(platform.calls.filter("error: "),
                  QStringList(QStringLiteral("error: Часы компьютера показывают %1: программа "
                                             "считает только для годов от 1 до 9999.")
                                  .arg(today.toString(QStringLiteral("dd.MM.yyyy")))));
        EXPECT_EQ(shown(), QStringList(5, QString()));
    }
    // The last accepted day calculates normally and gives the same five numbers as the initial
    // example does under the fake's own date.
    platform.todayDate = QDate(9999, 12, 31);
    window.Button1->click();
    EXPECT_EQ(shown(), (QStringList{"4", "9", "8", "5", "4"}));
}

TEST_F(MainWindow, NewCalculationEmptiesNameAndResultsButKeepsTheDate)
{
    ASSERT_TRUE(ActivateForReal(window));
    window.DateTimePicker1->setDate(QDate(1999, 12, 29));
    window.Button1->click();
    // QApplication::focusWidget() can name Edit1 only while this window is the active one, so it
    // is activated again after the calculation. The focus is then put on the button, which makes
    // the last check prove that the menu command moved it.
    ASSERT_TRUE(ActivateForReal(window));
    window.Button1->setFocus();
    menuItem("N2")->trigger();
    EXPECT_TRUE(window.Edit1->text().isEmpty());
    EXPECT_EQ(shown(), QStringList(5, QString()));
    EXPECT_EQ(labels(countLabels + planeLabels), QStringList(14, QString()));
    EXPECT_EQ(window.DateTimePicker1->date(), QDate(1999, 12, 29));
    EXPECT_EQ(QApplication::focusWidget(), window.Edit1) << "ready for the next name";
}

TEST_F(MainWindow, ExitAsksAndClosesOnlyOnYes)
{
    // The window has to be shown first, or the check after the refused exit would fail and the one
    // after the accepted exit would prove nothing.
    window.show();
    platform.confirmAnswers = {false};
    menuItem("N3")->trigger();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(platform.calls.contains(
        QStringLiteral("confirm: Вы действительно хотите закрыть программу?")));
    platform.confirmAnswers = {true};
    menuItem("N3")->trigger();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindow, EveryActivationSwitchesToTheRussianLayout)
{
    ASSERT_TRUE(ActivateForReal(window));
    EXPECT_EQ(platform.calls.count("russian layout"), 1);
    // A second window takes the activation away, so that coming back is a new activation. The
    // calls are not cleared in between, hence the count goes from 1 to 2.
    QWidget elsewhere;
    ASSERT_TRUE(ActivateForReal(elsewhere));
    ASSERT_TRUE(ActivateForReal(window));
    EXPECT_EQ(platform.calls.count("russian layout"), 2);
}

TEST_F(MainWindow, ControlsCarryTheirNamesAndAccessibleNames)
{
    for (const char* name :
         {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "DateTimePicker1", "Button1",
          "GroupBox1", "sLabelFX1", "sLabelFX8", "Label9"}) {
        SCOPED_TRACE(name);
        auto* widget = window.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(widget, nullptr);
        // A label is read out by its text; any other control needs a name of its own.
        const auto* label = qobject_cast<QLabel*>(widget);
        if (!label) {
            EXPECT_FALSE(widget->accessibleName().isEmpty());
        }
        // Asks through the interface that screen readers use, which shows that the name really
        // arrives there and is not just stored as a property.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr);
        const QString readOut = accessible->text(QAccessible::Name);
        EXPECT_FALSE(readOut.isEmpty());
        EXPECT_EQ(readOut, label ? label->text() : widget->accessibleName());
    }
    EXPECT_EQ(window.Edit2->accessibleName(), QStringLiteral("Ваше число судьбы:"));
    EXPECT_TRUE(window.Edit2->isReadOnly());
}

TEST_F(MainWindow, CaptionFontsHaveCyrillicLetters)
{
    for (const QString& family :
         {QStringLiteral("Comic Sans MS"), QStringLiteral("Times New Roman"),
          QStringLiteral("MS Sans Serif")}) {
        SCOPED_TRACE(family.toStdString());
        QFont font(family);
        font.setPixelSize(15);
        // A QRawFont is one physical font, without the letters QFont borrows from others when a
        // glyph is missing. It therefore tells whether the font chosen for this family has
        // Cyrillic itself.
        const QRawFont raw = QRawFont::fromFont(font);
        EXPECT_TRUE(raw.supportsCharacter(QChar(u'Ж')));
        EXPECT_TRUE(raw.supportsCharacter(QChar(u'ё')));
    }
}

TEST_F(MainWindow, CaptionsFitTheirControls)
{
    const QList<QWidget*> widgets = window.client()->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        auto* label = qobject_cast<QLabel*>(widget);
        if (!label || label->text().isEmpty())
            continue;
        SCOPED_TRACE(label->objectName().toStdString());
        // Compares the drawn width of the text with the width of its label; a wider font would cut
        // the caption off at the edge.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    }
}

} // namespace
