/*
 * Tests the window that shows a calculation step by step, working it through the main form as a
 * user would. The fixture opens it from the menu, and the tests then read its text field and press
 * its buttons. A calculation made in the main form must reach the window whether it is opened
 * afterwards or is already open. The forms share one FakePlatform, which supplies the day and
 * receives the copied text.
 */
#include "forms/WorkingWindow.h"
#include "QtPrinters.h"

#include "forms/FormSet.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "platform/FakePlatform.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace zifarion;

namespace {

class WorkingWindowTest : public testing::Test {
protected:
    // window is declared last, so forms.Form1 is dereferenced only after CreateForms has run.
    WorkingWindowTest() : set(CreateForms(forms, platform)), window(*forms.Form1)
    {
        platform.todayDate = QDate(2026, 12, 16);
    }

    // Looks the window up by its object name after triggering the menu item, and gives null if the
    // main form has no such child.
    WorkingWindow* open()
    {
        window.findChild<QAction*>(QStringLiteral("WorkingItem"))->trigger();
        return window.findChild<WorkingWindow*>(QStringLiteral("WorkingWindow"));
    }

    FakePlatform platform;
    Forms forms;
    std::unique_ptr<FormSet> set;
    TForm1& window;
};

// Gives an empty string if the file cannot be opened, so the comparison with a filled window then
// fails.
QString Golden()
{
    QFile file(QStringLiteral(ZIFARION_SOURCE_DIR "/tests/core/data/working-aleksandr.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

TEST_F(WorkingWindowTest, TheFileMenuOffersItAfterNewCalculation)
{
    const QMenu* file = window.findChild<QMenu*>(QStringLiteral("N1"));
    QStringList items;
    // The ampersands mark keyboard shortcuts. A separator is an action as well and would add an
    // empty string, so the list below also states that there is none.
    for (const QAction* action : file->actions())
        items << action->text().remove(u'&');
    EXPECT_EQ(items,
              (QStringList{"Новый расчёт...", "Ход расчёта...", "Картотека...", "Совместимость...",
                           "Прогноз...", "Печать отчёта...", "Выход..."}));
}

TEST_F(WorkingWindowTest, BeforeAnyCalculationItSaysThereIsNone)
{
    WorkingWindow* working = open();
    ASSERT_NE(working, nullptr);
    EXPECT_TRUE(working->isVisible());
    EXPECT_EQ(working->windowTitle(), QStringLiteral("Ход расчёта"));
    EXPECT_TRUE(
        working->WorkingText->toPlainText().startsWith(QStringLiteral("Расчёта ещё не было.")));
    EXPECT_FALSE(working->CopyButton->isEnabled());
    EXPECT_TRUE(working->WorkingText->isReadOnly());
    // Every word in sight: the sentence wraps inside the field.
    const QPlainTextEdit& text = *working->WorkingText;
    EXPECT_EQ(text.horizontalScrollBar()->maximum(), 0);
}

TEST_F(WorkingWindowTest, ShowsTheLastCalculationStepByStepAndCopiesIt)
{
    // Nothing is typed first: the form's initial name and date must give the stored text.
    window.Button1->click();
    WorkingWindow* working = open();
    EXPECT_EQ(working->WorkingText->toPlainText(), Golden());
    ASSERT_TRUE(working->CopyButton->isEnabled());
    working->CopyButton->click();
    EXPECT_EQ(platform.clipboard, working->WorkingText->toPlainText());
}

TEST_F(WorkingWindowTest, FollowsEachCalculationWhileOpenKeepsTheLastOnAnEmptyNameAndCloses)
{
    // Opened before the calculation, so the text must change in a window already on show.
    WorkingWindow* working = open();
    window.Edit1->setText(QStringLiteral("ОЛЬГА"));
    window.Button1->click();
    EXPECT_TRUE(working->WorkingText->toPlainText().startsWith(
        QStringLiteral("Ход расчёта для имени ОЛЬГА, дата рождения 10.01.1960")));

    // The click with an empty name must leave ОЛЬГА's steps standing.
    window.Edit1->clear();
    window.Button1->click();
    EXPECT_TRUE(working->WorkingText->toPlainText().contains(QStringLiteral("ОЛЬГА")));

    working->CloseButton->click();
    EXPECT_FALSE(working->isVisible());
    // The test keeps using its first pointer, so it relies on the window outliving its closing.
    open();
    // The key goes to the text field, not the window, so the field must not keep Escape to itself.
    QTest::keyClick(working->WorkingText, Qt::Key_Escape);
    EXPECT_FALSE(working->isVisible());
}
