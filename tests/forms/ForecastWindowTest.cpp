/*
 * Opens the forecast window from the main form's menu, as the program does, and checks what it
 * shows, how dates are chosen and how a month is saved or printed. The fixture fixes today's date,
 * the name and the birth date before a test starts, so expected numbers can be written out by
 * hand. Tests then press keys, click buttons and calendar cells, and compare the labels, the text
 * and the calls recorded by the fake platform. Dialog answers go into that same fake before the
 * button that asks for them is clicked. Numbers are also compared with the calculating function
 * and with the command line's JSON.
 */
#include "forms/ForecastWindow.h"
#include "CommandRun.h"
#include "FixtureLibrary.h"
#include "QtPrinters.h"
#include "SmallDisk.h"

#include "core/DateText.h"
#include "forms/DatePicker.h"
#include "forms/ForecastCalendar.h"
#include "forms/FormSet.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"

#include "platform/FakePlatform.h"

#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <cstring>

using namespace zifarion;

namespace {

class ForecastWindowTest : public testing::Test {
protected:
    // The form pointers in forms are filled by CreateForms, so the body may use Form1 only because
    // the initializer list has already run.
    ForecastWindowTest() : set(CreateForms(forms, platform))
    {
        platform.todayDate = QDate(2025, 12, 14);
        forms.Form1->Edit1->setText(QStringLiteral("АННА"));
        forms.Form1->DateTimePicker1->setDate(QDate(1980, 3, 5));
    }

    // Goes through the menu action so that the main form's own checks run too. The ASSERT macros
    // return without a value, which a function returning a reference can't do, hence EXPECT_NE.
    ForecastWindow& open()
    {
        forms.Form1->findChild<QAction*>(QStringLiteral("ForecastItem"))->trigger();
        ForecastWindow* window = forms.Form1->forecastWindow();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    // Joins year, month and day in that order. Three empty labels therefore give two spaces, not
    // an empty string, and tests of dates without numbers compare with exactly that.
    QString numbers(const ForecastWindow& window) const
    {
        return window.YearNumber->text() + u' ' + window.MonthNumber->text() + u' ' +
               window.DayNumber->text();
    }

    // The day's month must already be on display, because an empty cell rectangle fails the check.
    // That ASSERT leaves just this helper; the calling test runs on and its next expectation
    // reports the wrong day.
    void click(ForecastWindow& window, QDate day)
    {
        const QRect cell = window.Calendar->cellOf(day);
        ASSERT_FALSE(cell.isEmpty()) << DateText(day).toStdString();
        QTest::mouseClick(window.Calendar, Qt::LeftButton, {}, cell.center());
    }

    void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(widget, key, modifiers);
    }

    // A file that can't be opened gives empty bytes, so the caller's comparison with "%PDF-" or
    // "old" fails plainly.
    QByteArray fileBytes(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    FixtureLibrary library;
    FakePlatform platform;
    Forms forms;
    // Declared last on purpose: members are built in this order and destroyed in reverse, so the
    // set is created after the forms and platform it is given and goes before them.
    std::unique_ptr<FormSet> set;
};

TEST_F(ForecastWindowTest, OpensOnTodayWithTheNumbersAndTheirTexts)
{
    ForecastWindow& window = open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Прогноз"));
    EXPECT_EQ(window.chosen(), QDate(2025, 12, 14));
    EXPECT_EQ(window.ForecastDate->date(), QDate(2025, 12, 14));
    EXPECT_EQ(window.PersonLabel->text(), QStringLiteral("АННА, 05.03.1980"));
    EXPECT_EQ(window.MonthLabel->text(), QStringLiteral("Декабрь 2025"));
    // The values fit repeated digit sums: 5+3+2+0+2+5 = 17 gives 8 for the year, 8+12 = 20 gives 2
    // for the month, and 2+14 = 16 gives 7 for the day.
    EXPECT_EQ(numbers(window), QStringLiteral("8 2 7"));
    // The day's text first, as a click on the calendar chooses it.
    const QString text = window.ForecastText->toPlainText();
    const qsizetype day = text.indexOf(QStringLiteral("PersonNumber/PersonNumberDay(7).txt"));
    const qsizetype month = text.indexOf(QStringLiteral("PersonNumber/PersonNumberMonth(2).txt"));
    const qsizetype year = text.indexOf(QStringLiteral("PersonNumber/PersonNumberYear(8).txt"));
    // A missing text gives index -1. With day at 0 or more, the two comparisons below prove both
    // the order and that the other texts are present.
    EXPECT_GE(day, 0);
    EXPECT_GT(month, day);
    EXPECT_GT(year, month);
    EXPECT_TRUE(text.startsWith(QStringLiteral("14 декабря 2025, воскресенье — число дня 7")));
    EXPECT_EQ(platform.calls.filter(QStringLiteral("error")), QStringList());
}

TEST_F(ForecastWindowTest, WithoutABirthDateItSaysSoAndStaysClosed)
{
    // February has no 31st, so the field holds text but no date. The action is triggered directly
    // because open() expects a window to appear.
    forms.Form1->DateTimePicker1->setText(QStringLiteral("31.02.1980"));
    forms.Form1->findChild<QAction*>(QStringLiteral("ForecastItem"))->trigger();
    EXPECT_EQ(forms.Form1->forecastWindow(), nullptr);
    EXPECT_EQ(platform.calls.filter(QStringLiteral("warning")).size(), 1);
}

TEST_F(ForecastWindowTest, KeysAndButtonsMoveByMonthYearAndBackToToday)
{
    ForecastWindow& window = open();
    // The steps form one walk: each starts from the date the previous one reached, so moving or
    // removing a row changes the expected dates after it. From 14.12.2025, Page Down gives
    // 14.01.2026 and Ctrl+Page Up then gives 14.01.2025.
    const struct {
        const char* step;
        std::function<void()> act;
        QDate expected;
    } steps[] = {
        {"Page Down", [&] { press(&window, Qt::Key_PageDown); }, {2026, 1, 14}},
        {"Ctrl+Page Up",
         [&] { press(&window, Qt::Key_PageUp, Qt::ControlModifier); },
         {2025, 1, 14}},
        {"next year button",
         [&] { window.findChild<QPushButton*>("NextYearButton")->click(); },
         {2026, 1, 14}},
        {"Home", [&] { press(&window, Qt::Key_Home); }, {2025, 12, 14}},
        {"Page Up", [&] { press(&window, Qt::Key_PageUp); }, {2025, 11, 14}},
        {"today button",
         [&] { window.findChild<QPushButton*>("TodayButton")->click(); },
         {2025, 12, 14}},
        {"typed date",
         [&] { window.ForecastDate->setText(QStringLiteral("31.01.2024")); },
         {2024, 1, 31}},
        // The last of January goes on to the last of a leap February.
        {"next month button",
         [&] { window.findChild<QPushButton*>("NextMonthButton")->click(); },
         {2024, 2, 29}},
        {"previous year button",
         [&] { window.findChild<QPushButton*>("PreviousYearButton")->click(); },
         {2023, 2, 28}},
        {"arrow right in the calendar",
         [&] { press(window.Calendar, Qt::Key_Right); },
         {2023, 3, 1}},
        {"arrow up in the calendar", [&] { press(window.Calendar, Qt::Key_Up); }, {2023, 2, 22}},
        {"previous month button",
         [&] { window.findChild<QPushButton*>("PreviousMonthButton")->click(); },
         {2023, 1, 22}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        EXPECT_EQ(window.chosen(), step.expected);
        EXPECT_EQ(window.ForecastDate->date(), step.expected);
        EXPECT_EQ(window.monthForecast().month, step.expected.month());
        // Shows that the window agrees with the calculating function for this date; the function's
        // own results are pinned by the literal numbers in the first test.
        const PersonalNumbers expected =
            PersonalNumbersOn(QStringLiteral("05.03.1980"), step.expected);
        EXPECT_EQ(
            numbers(window),
            QStringLiteral("%1 %2 %3").arg(expected.year).arg(expected.month).arg(expected.day));
    }
}

// Each day of the month clicked shows the number the command line gives it.
TEST_F(ForecastWindowTest, ClickedDaysShowTheNumbersOfTheCommandLinesJson)
{
    ForecastWindow& window = open();
    // The route is 14.12.2024, 14.01.2025, 14.02.2025, then three years on to 14.02.2028. Day 14
    // exists in each month passed, so no step shortens the date.
    press(&window, Qt::Key_PageUp, Qt::ControlModifier);
    press(&window, Qt::Key_PageDown);
    press(&window, Qt::Key_PageDown);
    ASSERT_EQ(window.chosen(), QDate(2025, 2, 14));
    press(&window, Qt::Key_PageDown, Qt::ControlModifier);
    press(&window, Qt::Key_PageDown, Qt::ControlModifier);
    press(&window, Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_EQ(window.chosen(), QDate(2028, 2, 14));

    // Name and birth date have to repeat those set in the fixture's constructor, or the two sides
    // would describe different people.
    const cli::Outcome run = cli::RunWith(
        {"--name", "АННА", "--date", "05.03.1980", "--forecast", "02.2028", "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(json["year"].toInt(), window.YearNumber->text().toInt());
    EXPECT_EQ(json["month"].toInt(), window.MonthNumber->text().toInt());
    const QJsonArray days = json["days"].toArray();
    // 2028 is a leap year, hence 29 days. Output that isn't JSON parses to an empty object, so
    // this also stops the test before the loop could pass without checking a day.
    ASSERT_EQ(days.size(), 29);
    for (const QJsonValue& value : days) {
        const QJsonObject day = value.toObject();
        const QDate date = QDate::fromString(day["date"].toString(), QStringLiteral("dd.MM.yyyy"));
        SCOPED_TRACE(day["date"].toString().toStdString());
        click(window, date);
        EXPECT_EQ(window.chosen(), date);
        EXPECT_EQ(window.DayNumber->text().toInt(), day["number"].toInt());
        EXPECT_TRUE(window.ForecastText->toPlainText().startsWith(
            QStringLiteral("%1 февраля 2028").arg(date.day())));
        EXPECT_TRUE(window.ForecastText->toPlainText().contains(day["file"].toString()));
    }
}

TEST_F(ForecastWindowTest, TheCycleStripMarksTheChosenYearAndGoesToAnother)
{
    ForecastWindow& window = open();
    // 2025 is personal year 8: its cycle runs from 2018.
    for (int i = 0; i < 9; ++i) {
        // A button carries the calendar year above its place in the cycle: i = 7 gives "2025" over
        // "8".
        EXPECT_EQ(window.CycleYears[static_cast<std::size_t>(i)]->text(),
                  QStringLiteral("%1\n%2").arg(2018 + i).arg(i + 1));
    }
    EXPECT_TRUE(window.CycleYears[7]->toolTip().endsWith(QStringLiteral("(выбран)")));
    EXPECT_FALSE(window.CycleYears[6]->toolTip().endsWith(QStringLiteral("(выбран)")));
    // Going to another year keeps day and month. For 2018 the sum is 5+3+2+0+1+8 = 19, then 10,
    // then 1, the start of the cycle.
    window.CycleYears[0]->click();
    EXPECT_EQ(window.chosen(), QDate(2018, 12, 14));
    EXPECT_EQ(window.YearNumber->text(), QStringLiteral("1"));
}

// Born on 10.12.2026 and looked at from 14.12.2025: the days before the birth
// have no number, and the window says why.
TEST_F(ForecastWindowTest, DaysBeforeTheBirthHaveNoNumberAndSayWhy)
{
    forms.Form1->DateTimePicker1->setDate(QDate(2026, 12, 10));
    ForecastWindow& window = open();
    EXPECT_EQ(numbers(window), QStringLiteral("  "));
    EXPECT_TRUE(window.ForecastText->toPlainText().startsWith(
        QStringLiteral("14 декабря 2025, воскресенье — до рождения\nЛичные числа считаются со дня "
                       "рождения, 10.12.2026")))
        << window.ForecastText->toPlainText().toStdString();
    EXPECT_FALSE(window.ForecastText->toPlainText().contains(QStringLiteral("PersonNumber")));
    EXPECT_TRUE(window.CycleYears[0]->text().endsWith(QStringLiteral("\n—")));
    EXPECT_EQ(platform.calls.filter(QStringLiteral("error")), QStringList());

    // One year on brings up December 2026, which has the last day before the birth and the birth
    // date itself in the same month, so both cells can be clicked.
    press(&window, Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_EQ(window.chosen(), QDate(2026, 12, 14));
    click(window, QDate(2026, 12, 9));
    EXPECT_EQ(numbers(window), QStringLiteral("  "));
    EXPECT_TRUE(window.ForecastText->toPlainText().contains(QStringLiteral("до рождения")));
    // The birth date is the first day with numbers: the limit includes it, while the 9th is still
    // without them.
    click(window, QDate(2026, 12, 10));
    const PersonalNumbers born =
        PersonalNumbersOn(QStringLiteral("10.12.2026"), QDate(2026, 12, 10));
    EXPECT_EQ(numbers(window),
              QStringLiteral("%1 %2 %3").arg(born.year).arg(born.month).arg(born.day));
    EXPECT_TRUE(window.ForecastText->toPlainText().contains(
        QStringLiteral("PersonNumber/PersonNumberDay(%1).txt").arg(born.day)));
}

TEST_F(ForecastWindowTest, SavesAndPrintsTheMonthAsPdf)
{
    ForecastWindow& window = open();
    const QString path = library.pathOf(QStringLiteral("../forecast.pdf"));
    // Supplies the file name that the save dialog will hand back; it is set again before the
    // second save below.
    platform.saveNames = {path};
    window.findChild<QPushButton*>("PdfButton")->click();
    EXPECT_TRUE(fileBytes(path).startsWith("%PDF-"));
    EXPECT_EQ(platform.calls.filter(QStringLiteral("save dialog")),
              QStringList{QStringLiteral("save dialog: Документ PDF (*.pdf) [pdf]")});

    // Answered No: the file stays as it was.
    QFile(path).remove();
    // Puts known bytes in place that no PDF could equal, so an overwrite would show. This test
    // gives no confirmation answer, which counts as No.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    platform.saveNames = {path};
    window.findChild<QPushButton*>("PdfButton")->click();
    EXPECT_EQ(fileBytes(path), "old");

    window.findChild<QPushButton*>("PrintButton")->click();
    ASSERT_EQ(platform.previews.size(), 1);
    EXPECT_TRUE(platform.previews[0].startsWith("%PDF-"));
}

TEST_F(ForecastWindowTest, AFailedSaveSaysWhyAndKeepsTheOldFile)
{
    ForecastWindow& window = open();
    // The folder doesn't exist, so writing can't even begin. This part runs before the small disk
    // is needed and is checked even where the rest is skipped.
    platform.saveNames = {library.pathOf(QStringLiteral("no/such/folder/forecast.pdf"))};
    window.findChild<QPushButton*>("PdfButton")->click();
    EXPECT_EQ(platform.calls.filter(QStringLiteral("error: ")).size(), 1);

    const SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    const QString path = disk.filePath(QStringLiteral("forecast.pdf"));
    // The old file has to be written before the disk is filled, since afterwards there would be no
    // room for it.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    disk.fill();
    platform.saveNames = {path};
    // Agrees to replace the file, so that the save gets as far as writing and runs out of space.
    platform.confirmAnswers = {true};
    window.findChild<QPushButton*>("PdfButton")->click();
    const QString reason = QString::fromLocal8Bit(std::strerror(ENOSPC));
    // The error from the missing folder is still in the list, so the newest one is examined. The
    // reason comes from strerror, which keeps the check independent of the system's language.
    EXPECT_TRUE(platform.calls.filter(QStringLiteral("error: ")).last().contains(reason));
    EXPECT_EQ(fileBytes(path), "old");
}

} // namespace
