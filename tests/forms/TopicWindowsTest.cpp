/*
 * Runs calculations from the main window and checks the nine topic windows and the report built
 * from them. The name and date go into Form1, a click on Button1 fills the topic memos in turn,
 * and the report joins them. A fixture text holds its own path, so a memo's content shows which
 * files were read and in what order. A new calculation empties a report that is still open, and
 * activating it assembles it again. Personal numbers also depend on the platform's date, which the
 * fixture fixes.
 */
#include "FixtureLibrary.h"
#include "QtPrinters.h"
#include "RealActivation.h"

#include "forms/DatePicker.h"
#include "forms/FormSet.h"
#include "forms/Forms.h"
#include "forms/MemoView.h"
#include "forms/Unit1.h"
#include "forms/Unit10.h"
#include "forms/Unit13.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"
#include "forms/Unit5.h"
#include "forms/Unit6.h"
#include "forms/Unit7.h"
#include "forms/Unit8.h"
#include "forms/Unit9.h"
#include "platform/FakePlatform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace zifarion;

namespace {

// `main` is declared last, because Form1 is set only when CreateForms has filled `forms`.
class TopicWindows : public testing::Test {
protected:
    TopicWindows() : set(CreateForms(forms, platform)), main(*forms.Form1)
    {
        // The day the personal numbers below are worked out for.
        platform.todayDate = QDate(2025, 12, 14);
    }

    // Sets both fields before the click, since the calculation reads them then.
    void calculate(const QString& name, QDate date)
    {
        main.Edit1->setText(name);
        main.DateTimePicker1->setDate(date);
        main.Button1->click();
    }
    QString memo(TopicWindow* window) { return window->memoText().text(); }
    QString report() { return forms.Form13->memoText().text(); }
    // The nine topic memos joined as the report joins them, each as one line.
    QString joinedMemos()
    {
        QString joined;
        for (TopicWindow* window :
             {static_cast<TopicWindow*>(forms.Form2), static_cast<TopicWindow*>(forms.Form3),
              static_cast<TopicWindow*>(forms.Form4), static_cast<TopicWindow*>(forms.Form5),
              static_cast<TopicWindow*>(forms.Form6), static_cast<TopicWindow*>(forms.Form7),
              static_cast<TopicWindow*>(forms.Form8), static_cast<TopicWindow*>(forms.Form9),
              static_cast<TopicWindow*>(forms.Form10)})
            joined += memo(window) + "\r\n";
        return joined;
    }
    // Picks out errors only; a refused name is recorded as a warning and doesn't count here.
    QStringList errors() const { return platform.calls.filter(QStringLiteral("error: ")); }

    FixtureLibrary library;
    FakePlatform platform;
    Forms forms;
    std::unique_ptr<FormSet> set;
    TForm1& main;
};

TEST_F(TopicWindows, CalculateFillsEveryTopicAndShowsTheAssembledReport)
{
    calculate(QStringLiteral("АЛЕКСАНДР"), QDate(1960, 1, 10));
    EXPECT_EQ(errors(), QStringList());
    EXPECT_EQ(memo(forms.Form2), "ShSud(4).txt\r\n");
    EXPECT_EQ(memo(forms.Form3), "SilaLife/SilaLife(9).txt\r\n");
    EXPECT_EQ(memo(forms.Form6), "ShReal/ShReal(4).txt\r\n");
    EXPECT_EQ(forms.Form5->windowTitle(), QStringLiteral("Число Вашего внешнего облика..."));
    // Only the start is compared, as more texts follow in this window.
    EXPECT_TRUE(
        memo(forms.Form7).startsWith("PlanV/Fuses/Fuses(1).txt\r\nPlanV/Mental/Mentel(1).txt"));
    ASSERT_TRUE(forms.Form13->isVisible());
    EXPECT_EQ(report(), joinedMemos());
    EXPECT_EQ(forms.Form13->Memo1->textCursor().position(), 0);
}

// A name without a letter that counts would give the numbers 0 and empty
// blocks; it is refused, and no topic window reads a text.
TEST_F(TopicWindows, ANameWithoutLettersThatCountFillsNoWindow)
{
    calculate(QStringLiteral("123"), QDate(1960, 1, 10));
    // The refusal is a warning to the user, not a failure to read a file.
    EXPECT_EQ(errors(), QStringList());
    EXPECT_TRUE(platform.calls.contains(QStringLiteral("warning: Введите имя русскими буквами!")));
    for (const QString& text : {memo(forms.Form2), memo(forms.Form3), memo(forms.Form10)})
        EXPECT_EQ(text, QString());
    EXPECT_FALSE(forms.Form13->isVisible());
}

TEST_F(TopicWindows, TwoCalculationsGiveEachTextOnce)
{
    calculate(QStringLiteral("МАРИЯ"), QDate(1980, 3, 5));
    const QString first = report();
    calculate(QStringLiteral("МАРИЯ"), QDate(1980, 3, 5));
    // The second calculation left the open report empty, and without this call there would be
    // nothing to compare.
    forms.Form13->FormActivate(forms.Form13); // the report stayed open: the user comes back to it
    EXPECT_EQ(report(), first);
    // Four challenge texts and one habit text, whose path also starts with "Challenge/", make 5.
    // Texts appended to the old ones would make 10.
    EXPECT_EQ(memo(forms.Form8).count("Challenge/"), 5);
}

TEST_F(TopicWindows, AMissingCoreTextStopsTheLaterWindowsAndTheReport)
{
    // Removed before the calculation, which is when the texts are read.
    library.remove("SilaLife/SilaLife(9).txt");
    calculate(QStringLiteral("АЛЕКСАНДР"), QDate(1960, 1, 10));
    EXPECT_EQ(
        errors(),
        QStringList(QStringLiteral("error: Cannot open file \"%1\". No such file or directory.")
                        .arg(library.pathOf("SilaLife/SilaLife(9).txt"))));
    // Form2 comes before the missing text and keeps its own. Form3, where reading fails, and the
    // windows after it stay empty, and the report isn't shown.
    EXPECT_EQ(memo(forms.Form2), "ShSud(4).txt\r\n");
    EXPECT_EQ(memo(forms.Form3), QString());
    EXPECT_EQ(memo(forms.Form4), QString());
    EXPECT_EQ(memo(forms.Form10), QString());
    EXPECT_FALSE(forms.Form13->isVisible());
}

TEST_F(TopicWindows, AMissingTextInTheMiddleOfAWindowStopsThere)
{
    // АННА, 05.03.1980, today 14.12.2025: planes 1 2 0 0, total 3; challenges
    // 2 4 2 6; stages 8 5 4 3; personal year 8.
    struct Row {
        const char* missing;
        TopicWindow* window;
        QString keptText;
    };
    const Row rows[] = {
        {"PlanV/SumPlan/SumPlan(3).txt", forms.Form7,
         "PlanV/Fuses/Fuses(1).txt\r\nPlanV/Mental/Mentel(2).txt\r\nPlanV/Emoc/Emoc(0).txt\r\n"
         "PlanV/Intuitc/Intuitc(0).txt\r\n"},
        {"Challenge/Challenge(4-2).txt", forms.Form8, "Challenge/Challenge(2).txt\r\n"},
        {"TimeStage/TimeStage(5).txt", forms.Form9,
         QStringLiteral("\r\nПервый жизненый этап:до 28 лет.\r\nTimeStage/TimeStage(8).txt\r\n"
                        "\r\r\nВторой жизненый этап:c 28 до 37 лет.\r\n")},
        {"PersonNumber/PersonNumberYear(8).txt", forms.Form10,
         QStringLiteral("\r\nВаше годичное число:8\r\n")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.missing);
        // A complete new library for each row, so the one text removed below is the only one
        // missing.
        const FixtureLibrary fresh;
        fresh.remove(QString::fromLatin1(row.missing));
        platform.calls.clear();
        calculate(QStringLiteral("АННА"), QDate(1980, 3, 5));
        // The windows that append several texts report a missing one without its path, unlike the
        // core-number windows.
        EXPECT_EQ(errors(), QStringList("error: File not found."));
        // What was appended before the failure stays, headings included: without TimeStage(5) the
        // second stage's heading is still there, but nothing after it.
        EXPECT_EQ(memo(row.window), row.keptText);
        // Form10 is filled last, so a failure in an earlier window leaves it empty. Its own row is
        // left out, since it keeps the heading checked above.
        if (row.window != forms.Form10) {
            EXPECT_EQ(memo(forms.Form10), QString());
        }
    }
}

TEST_F(TopicWindows, ChallengeLabelsShowTheDateValuesAndChallenges)
{
    calculate(QStringLiteral("АННА"), QDate(1980, 3, 5));
    QStringList shown;
    for (QLabel* label : forms.Form8->labels)
        shown << label->text();
    // Day 5, month 3 and year 1980 (1+9+8+0 = 18, 1+8 = 9) come first. Then the differences: 5-3 =
    // 2, 9-5 = 4, 4-2 = 2 and 9-3 = 6.
    EXPECT_EQ(shown, (QStringList{"5", "3", "9", "2", "4", "2", "6"}));
    // From the second challenge on, the file name holds the value and then the position: value 4
    // in second place reads Challenge(4-2).
    EXPECT_EQ(memo(forms.Form8), "Challenge/Challenge(2).txt\r\nChallenge/Challenge(4-2).txt\r\n"
                                 "Challenge/Challenge(2-3).txt\r\nChallenge/Challenge(6-4).txt\r\n"
                                 "Challenge/Habit/Habit(4).txt\r\n");
}

TEST_F(TopicWindows, LifeStagesHaveSeparatorsHeadingsAndAges)
{
    // 05.03.1980 gives the birth force 8.
    calculate(QStringLiteral("АННА"), QDate(1980, 3, 5));
    ASSERT_EQ(main.Edit3->text(), "8");
    // The first stage ends at 36 - 8 = 28 and the next two last nine years each, to 37 and 46. The
    // stage numbers are 5+3 = 8, 5+9 = 14 or 5, 8+5 = 13 or 4, and 3+9 = 12 or 3.
    EXPECT_EQ(memo(forms.Form9),
              QStringLiteral(
                  "\r\nПервый жизненый этап:до 28 лет.\r\nTimeStage/TimeStage(8).txt\r\n"
                  "\r\r\nВторой жизненый этап:c 28 до 37 лет.\r\nTimeStage/TimeStage(5).txt\r\n"
                  "\r\r\nТретий жизненый этап:c 37 до 46 лет.\r\nTimeStage/TimeStage(4).txt\r\n"
                  "\r\r\nЧетвёртый жизненый этап:c 46 лет.\r\nTimeStage/TimeStage(3).txt\r\n"));
    // Both label lists count from 0, so index 3 is the fourth stage and index 2 the third.
    EXPECT_EQ(forms.Form9->ageLabels[3]->text(), QStringLiteral("c 46 лет."));
    EXPECT_EQ(forms.Form9->stageLabels[2]->text(), "4");
}

TEST_F(TopicWindows, PersonalNumbersComeFromThePlatformsToday)
{
    calculate(QStringLiteral("АННА"), QDate(1980, 3, 5));
    // Year: 5 + 3 + 9 (from 2025) = 17, so 8. Month: 8 + 12 = 20, so 2, shown in Label4. Day: 2 +
    // 14 = 16, so 7.
    EXPECT_EQ(memo(forms.Form10),
              QStringLiteral("\r\nВаше годичное число:8\r\nPersonNumber/PersonNumberYear(8).txt\r\n"
                             "\r\r\nВАШЕ ЧИСЛО НА ДАННЫЙ ДЕНЬ: 7\r\n"));
    EXPECT_EQ(forms.Form10->Label4->text(), "2");
    // A second date shows that today is asked for at each calculation. Day 29 gives 2, month 12
    // gives 3 and 2010 gives 3, so the year is 8; the month is 8+1 = 9 and the day 9+1 = 10, so 1.
    platform.todayDate = QDate(2010, 1, 1);
    calculate(QStringLiteral("АННА"), QDate(1999, 12, 29));
    EXPECT_EQ((QStringList{forms.Form10->Label2->text(), forms.Form10->Label4->text(),
                           forms.Form10->Label6->text()}),
              (QStringList{"8", "9", "1"}));
}

TEST_F(TopicWindows, AGuardedMemoIsLeftAloneButItsLabelsAreComputedAgain)
{
    calculate(QStringLiteral("АННА"), QDate(1980, 3, 5));
    const QString before = memo(forms.Form8);
    // Changes the date without a calculation, so the memo still belongs to the old date when the
    // window is activated.
    main.DateTimePicker1->setDate(QDate(2000, 11, 11));
    forms.Form8->FormActivate(&main);
    EXPECT_EQ(memo(forms.Form8), before);
    // The day 11 reduces to 1+1 = 2, so the label follows the new date while the memo doesn't.
    EXPECT_EQ(forms.Form8->labels[0]->text(), "2");
    forms.Form2->FormActivate(&main);
    EXPECT_EQ(memo(forms.Form2), "ShSud(3).txt\r\n"); // reloaded, not doubled
}

// The window system's own activation, as when the user clicks into a window,
// runs each kind of window's FormActivate.
TEST_F(TopicWindows, EachKindOfWindowAnswersARealActivation)
{
    calculate(QStringLiteral("АННА"), QDate(1980, 3, 5));

    // A core-number window loads the text of the number its field shows now.
    main.Edit2->setText(QStringLiteral("7"));
    // Stops the test if the window system didn't activate the window, as the checks below would
    // then see the old text.
    ASSERT_TRUE(ActivateForReal(*forms.Form2));
    EXPECT_EQ(memo(forms.Form2), "ShSud(7).txt\r\n");

    // A window that appends computes its numbers again and keeps its texts.
    const QString challenges = memo(forms.Form8);
    main.DateTimePicker1->setDate(QDate(2000, 11, 11));
    ASSERT_TRUE(ActivateForReal(*forms.Form8));
    EXPECT_EQ(forms.Form8->labels[0]->text(), "2");
    EXPECT_EQ(memo(forms.Form8), challenges);

    // The report, emptied by a calculation while it stayed open, assembles
    // when the user comes back to it.
    calculate(QStringLiteral("МАРИЯ"), QDate(1980, 3, 5));
    // The report was open during the calculation, so it is empty until the activation below.
    EXPECT_EQ(report(), QString());
    ASSERT_TRUE(ActivateForReal(*forms.Form13));
    EXPECT_TRUE(report().startsWith("ShSud(9).txt"));
    EXPECT_EQ(report(), joinedMemos());
}

TEST_F(TopicWindows, AVisibleInactiveReportStaysEmptyUntilActivated)
{
    calculate(QStringLiteral("АННА"), QDate(1980, 3, 5));
    const QString first = report();
    calculate(QStringLiteral("МАРИЯ"), QDate(1980, 3, 5));
    EXPECT_EQ(report(), QString());
    forms.Form13->FormActivate(forms.Form13);
    EXPECT_NE(report(), QString());
    // The text must belong to the second name, not be the first report put back.
    EXPECT_NE(report(), first);
    const QString assembled = report();
    // A second activation finds the memo filled and must not append the blocks again.
    forms.Form13->FormActivate(forms.Form13);
    EXPECT_EQ(report(), assembled);
}

TEST_F(TopicWindows, AClosedReportComesBackFilled)
{
    calculate(QStringLiteral("АННА"), QDate(1980, 3, 5));
    // Closing is what differs from the test above: the next calculation has to show the window
    // again, and that fills it without a call to FormActivate here.
    forms.Form13->close();
    calculate(QStringLiteral("МАРИЯ"), QDate(1980, 3, 5));
    EXPECT_TRUE(forms.Form13->isVisible());
    EXPECT_TRUE(report().startsWith("ShSud(9).txt"));
}

} // namespace
