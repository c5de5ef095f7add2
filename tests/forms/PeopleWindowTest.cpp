/*
 * Works through the window that keeps a register of people: adding, filtering, opening, deleting
 * and changing notes, then files that are damaged, read-only or on a full disk. Each test has its
 * own temporary folder and a fixed date for today, so ages are predictable. People are either
 * added from the main window's input or written to the file by keep() before open() shows the
 * window. Questions are answered from lists set on the fake platform beforehand, and its recorded
 * calls show what was asked. Several tests open the file again on their own to prove that a change
 * was saved and not merely displayed.
 */
#include "forms/PeopleWindow.h"
#include "SmallDisk.h"

#include "forms/DatePicker.h"
#include "forms/FormSet.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "forms/Unit13.h"
#include "people/PeopleRegister.h"
#include "platform/FakePlatform.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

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

class PeopleWindowTest : public testing::Test {
protected:
    PeopleWindowTest() : set(CreateForms(forms, platform)), main(*forms.Form1)
    {
        // Ages in the list are counted up to this day: someone born on 05.03.1980 is 46, someone
        // born on 29.02.2000 is 26.
        platform.todayDate = QDate(2026, 12, 16);
        // Points the window at the temporary folder before a test opens it, so the tests never
        // work on a register elsewhere.
        window().setRegisterPath(path());
        platform.calls.clear(); // the music the main window started
    }

    PeopleWindow& window() { return *main.peopleWindow(); }
    QString path() const { return folder.filePath(QStringLiteral("people.sqlite")); }

    void open() { main.findChild<QAction*>(QStringLiteral("PeopleItem"))->trigger(); }
    // Writes to the file directly, past the window. It is called before open(), so that the window
    // finds these people when it reads the register.
    void keep(std::initializer_list<PersonEntry> people)
    {
        const auto opened = PeopleRegister::Open(path());
        for (const PersonEntry& person : people)
            opened->add(person);
    }
    // The rows in sight, each as its texts joined by " | ".
    QStringList rows()
    {
        QStringList shown;
        const QTreeWidget& list = *window().PeopleList;
        for (int row = 0; row < list.topLevelItemCount(); ++row) {
            const QTreeWidgetItem* item = list.topLevelItem(row);
            if (item->isHidden())
                continue;
            QStringList texts;
            for (int column = 0; column < list.columnCount(); ++column)
                texts << item->text(column);
            shown << texts.join(QStringLiteral(" | "));
        }
        return shown;
    }
    // Gives an empty string when no row is current.
    QString chosenName() const
    {
        const QTreeWidgetItem* item = main.peopleWindow()->PeopleList->currentItem();
        return item ? item->text(0) : QString();
    }
    void typeInMainWindow(const QString& name, QDate date)
    {
        main.Edit1->setText(name);
        main.DateTimePicker1->setDate(date);
    }

    // Declared first and so removed last, after the windows that may still use the file in it are
    // gone.
    QTemporaryDir folder;
    FakePlatform platform;
    Forms forms;
    std::unique_ptr<FormSet> set;
    TForm1& main;
};

} // namespace

TEST_F(PeopleWindowTest, TheFileMenuOffersItAfterTheWorking)
{
    QStringList items;
    // The ampersands mark the keyboard shortcuts in the menu and are taken out to compare the
    // plain words.
    for (const QAction* action : main.findChild<QMenu*>(QStringLiteral("N1"))->actions())
        items << action->text().remove(u'&');
    EXPECT_EQ(items.mid(0, 3), (QStringList{"Новый расчёт...", "Ход расчёта...", "Картотека..."}));
    open();
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Картотека"));
    // The folder has no register yet, so opening the window on a missing file must give an empty
    // list and no error. With nobody in it there is no one to open, but adding is possible.
    EXPECT_EQ(window().CountLabel->text(), QStringLiteral("Людей в картотеке: 0"));
    EXPECT_TRUE(window().AddButton->isEnabled());
    EXPECT_FALSE(window().OpenButton->isEnabled());
}

// The numbers in the list are those «Расчёт» shows for the person.
TEST_F(PeopleWindowTest, AddsTheMainWindowsPersonWithANoteOnlyOnce)
{
    typeInMainWindow(QStringLiteral("анна"), QDate(1980, 3, 5));
    main.Button1->click();
    // Joined with the same separator as rows() uses, so the five numbers can be set into the
    // middle of the expected row.
    const QString numbers = QStringList{main.Edit2->text(), main.Edit3->text(), main.Edit4->text(),
                                        main.Edit5->text(), main.Edit6->text()}
                                .join(QStringLiteral(" | "));
    open();
    platform.calls.clear();
    platform.textAnswers = {QStringLiteral("сестра\nстаршая")};
    window().AddButton->click();
    EXPECT_EQ(platform.calls,
              QStringList{"ask: Заметка о «АННА, 05.03.1980» (её можно оставить пустой):"});
    // The name typed in small letters is kept in capitals, and of the two lines of the note the
    // list shows the first.
    EXPECT_EQ(rows(), QStringList{"АННА | 05.03.1980 | 46 | " + numbers + " | сестра"});
    EXPECT_EQ(chosenName(), QStringLiteral("АННА"));

    platform.calls.clear();
    window().AddButton->click();
    // The warning is the sole call, so a person already present is recognised before the question
    // about a note is asked.
    EXPECT_EQ(platform.calls, QStringList{"warning: «АННА, 05.03.1980» уже есть в картотеке."});
    EXPECT_EQ(rows().size(), 1);

    // Cancelling the note adds no one; a name the rule refuses is refused here too.
    typeInMainWindow(QStringLiteral("ИВАН"), QDate(1990, 1, 2));
    // No new answer was set for ИВАН, so the question about the note ends as cancelled and the
    // list keeps its one row.
    window().AddButton->click();
    typeInMainWindow(QStringLiteral("JOHN"), QDate(1990, 1, 2));
    window().AddButton->click();
    EXPECT_EQ(platform.calls.last(), QStringLiteral("warning: Введите имя русскими буквами!"));
    EXPECT_EQ(rows().size(), 1);
    EXPECT_EQ(PeopleRegister::Open(path())->people().size(), 1);
}

TEST_F(PeopleWindowTest, FiltersAsThePersonTypesAndOpensWithEnter)
{
    keep({{QStringLiteral("ОЛЬГА"), QDate(1985, 6, 7), QString()},
          {QStringLiteral("ИВАН"), QDate(1990, 1, 2), QStringLiteral("сосед по даче")},
          {QStringLiteral("ПЁТР"), QDate(1970, 12, 17), QString()},
          {QStringLiteral("ОЛЕГ"), QDate(2000, 2, 29), QString()}});
    open();
    ASSERT_EQ(rows().size(), 4);
    // The people were written in another order; the list sorts them by name. The text up to the
    // first bar is the name.
    EXPECT_EQ(rows().first().section(u'|', 0, 0).trimmed(), QStringLiteral("ИВАН"));

    Type(window().FilterEdit, QStringLiteral("ол"));
    // Small letters find the capitals: "ол" matches ОЛЬГА and ОЛЕГ, two of the four.
    EXPECT_EQ(window().CountLabel->text(), QStringLiteral("Показано: 2 из 4"));
    ASSERT_EQ(rows().size(), 2);
    EXPECT_TRUE(rows()[0].startsWith(QStringLiteral("ОЛЕГ | 29.02.2000 | 26 |")));
    EXPECT_TRUE(rows()[1].startsWith(QStringLiteral("ОЛЬГА")));
    // Type() appends, so the old filter has to go first; "олпетр" would find nobody.
    window().FilterEdit->clear();
    Type(window().FilterEdit, QStringLiteral("петр")); // Е finds Ё
    EXPECT_EQ(rows().size(), 1);
    window().FilterEdit->setText(QStringLiteral("Сосед")); // the note is searched too
    // The row that remains becomes the chosen one without a click, which is what lets Enter in the
    // filter field open it.
    EXPECT_EQ(chosenName(), QStringLiteral("ИВАН"));

    QTest::keyClick(window().FilterEdit, Qt::Key_Return);
    // Opening a person fills in name and date in the main window, calculates, and shows the window
    // of Form13.
    EXPECT_EQ(main.Edit1->text(), QStringLiteral("ИВАН"));
    EXPECT_EQ(main.DateTimePicker1->date(), QDate(1990, 1, 2));
    EXPECT_FALSE(main.Edit2->text().isEmpty()) << "«Расчёт» ran";
    EXPECT_TRUE(forms.Form13->isVisible());
}

// A note of megabytes is shown cut to the start of its first line, and its
// tooltip cut too; the filter still searches the whole of it.
TEST_F(PeopleWindowTest, AVeryLongNoteIsShownCutShort)
{
    // The note is one line of 10485760 letters with a word at its very end, far behind both cuts.
    // Finding the row by that word proves that the filter does not search the shortened text.
    const QString note = QString(10 * 1024 * 1024, u'ж') + QStringLiteral("конец");
    keep({{QStringLiteral("ИВАН"), QDate(1990, 1, 2), note}});
    open();
    const QTreeWidgetItem* item = window().PeopleList->topLevelItem(0);
    ASSERT_NE(item, nullptr);
    // The note is in the last column, whatever the number of columns before it.
    const int last = window().PeopleList->columnCount() - 1;
    EXPECT_EQ(item->text(last), QString(200, u'ж') + u'…');
    EXPECT_EQ(item->toolTip(last), QString(2000, u'ж') + u'…');
    window().FilterEdit->setText(QStringLiteral("конец"));
    EXPECT_EQ(rows().size(), 1);
}

TEST_F(PeopleWindowTest, DeletesOnlyAfterTheQuestionFromTheKeyboard)
{
    keep({{QStringLiteral("ИВАН"), QDate(1990, 1, 2), QString()},
          {QStringLiteral("ОЛЕГ"), QDate(2000, 2, 29), QString()}});
    open();
    // The Down key leads from the filter field to the first row, so the deletion can be done
    // without a mouse.
    QTest::keyClick(window().FilterEdit, Qt::Key_Down);
    EXPECT_EQ(chosenName(), QStringLiteral("ИВАН"));

    platform.confirmAnswers = {false};
    QTest::keyClick(window().PeopleList, Qt::Key_Delete);
    EXPECT_EQ(platform.calls.last(),
              QStringLiteral("confirm: Удалить «ИВАН, 02.01.1990» из картотеки?"));
    // Answering no must leave both people in place; the same key is then pressed again with yes.
    EXPECT_EQ(rows().size(), 2);

    platform.confirmAnswers = {true};
    QTest::keyClick(window().PeopleList, Qt::Key_Delete);
    ASSERT_EQ(rows().size(), 1);
    // After the deletion the neighbour becomes the chosen row, so the keyboard user can go on from
    // there.
    EXPECT_EQ(chosenName(), QStringLiteral("ОЛЕГ"));
    EXPECT_EQ(PeopleRegister::Open(path())->people().size(), 1);
}

TEST_F(PeopleWindowTest, ChangesTheNote)
{
    keep({{QStringLiteral("ИВАН"), QDate(1990, 1, 2), QStringLiteral("сосед")}});
    open();
    platform.textAnswers = {QStringLiteral("коллега")};
    // The test selects nobody: the button acts on the person the window has chosen by itself on
    // opening.
    window().ChangeButton->click();
    // Sections 0 to 7 are the eight texts before the note, taken from the row as it is now; this
    // pins the note and shows that the row is still the only one.
    EXPECT_EQ(rows(),
              QStringList{rows().first().section(u'|', 0, 7) + QStringLiteral("| коллега")});
    EXPECT_EQ(PeopleRegister::Open(path())->people().first().note, QStringLiteral("коллега"));
}

TEST_F(PeopleWindowTest, ADamagedFileIsMovedAsideOnlyWhenThePersonAgrees)
{
    QFile text(path());
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("не картотека\n");
    // Closed before the window opens the same file, so that the text is really on the disk by
    // then.
    text.close();

    platform.confirmAnswers = {false};
    open();
    ASSERT_EQ(platform.calls.size(), 1);
    EXPECT_TRUE(platform.calls.first().startsWith(
        QStringLiteral("confirm: Файл «%1» не является картотекой.").arg(path())));
    EXPECT_EQ(window().CountLabel->text(),
              QStringLiteral("Картотека не открыта: её файл оставлен, как был."));
    EXPECT_FALSE(window().AddButton->isEnabled());
    // Refusing must leave the folder as it was: the file under its own name, and no new register
    // or copy beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"people.sqlite"});

    window().close();
    window().setRegisterPath(path());
    platform.calls.clear();
    platform.confirmAnswers = {true};
    open();
    // The same file brings up the question again, and after the yes a message names where the old
    // file went.
    ASSERT_EQ(platform.calls.size(), 2);
    EXPECT_TRUE(
        platform.calls[1].startsWith(QStringLiteral("warning: Прежний файл сохранён под именем")));
    const QStringList files =
        QDir(folder.path()).entryList({"people-damaged-*.sqlite"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    QFile aside(folder.filePath(files.first()));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    // Moved aside means kept byte for byte, so the person can still rescue what was in it. A new
    // register is then in use, as adding is allowed again.
    EXPECT_EQ(aside.readAll(), QByteArray("не картотека\n"));
    EXPECT_TRUE(window().AddButton->isEnabled());
}

TEST_F(PeopleWindowTest, AReadOnlyFileIsShownAndOpenedButNotChanged)
{
    keep({{QStringLiteral("ИВАН"), QDate(1990, 1, 2), QString()}});
    // The person has to be saved before write permission is taken away.
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner));
    open();
    ASSERT_EQ(platform.calls.size(), 1);
    EXPECT_TRUE(platform.calls.first().contains(QStringLiteral("открыт только для чтения")));
    EXPECT_EQ(rows().size(), 1);
    EXPECT_FALSE(window().AddButton->isEnabled());
    EXPECT_FALSE(window().RemoveButton->isEnabled());
    EXPECT_TRUE(window().OpenButton->isEnabled());
    // Opening just reads the register and fills the main window, so it stays available when
    // nothing can be changed.
    window().OpenButton->click();
    EXPECT_EQ(main.Edit1->text(), QStringLiteral("ИВАН"));
}

// So full that SQLite cannot make its files beside the register: what was
// saved is shown, with the reason why nothing can be changed.
TEST_F(PeopleWindowTest, OnAFullDiskThePeopleAreShownButNoChangeIsOffered)
{
    SmallDisk disk;
    // Where such a disk cannot be set up the test is skipped with the reason, since that says
    // nothing about the window.
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    const QString full = disk.filePath(QStringLiteral("people.sqlite"));
    // Saved while there is still room; filling the disk first would leave no space for the
    // register itself.
    PeopleRegister::Open(full)->add({QStringLiteral("ИВАН"), QDate(1990, 1, 2), QString()});
    ASSERT_TRUE(disk.fill());
    window().setRegisterPath(full);
    open();
    ASSERT_EQ(platform.calls.size(), 1);
    // The expected text stops at the opening bracket because the reason that follows is not fixed
    // here. If it does not match, the whole message is printed.
    EXPECT_TRUE(platform.calls.first().startsWith(
        QStringLiteral("warning: Файл картотеки «%1» открыт только для чтения, потому что его "
                       "нельзя изменить (")
            .arg(full)))
        << platform.calls.first().toStdString();
    EXPECT_EQ(rows().size(), 1);
    EXPECT_FALSE(window().AddButton->isEnabled());
}
