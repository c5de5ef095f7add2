/*
 * Drives the compatibility window through key events, buttons and menus, and compares what it
 * shows and saves with results composed straight from the calculation and the text library. The
 * fixture fixes today's date and opens the window by the main window's menu action. A fake
 * platform stands in for the dialogs: a test queues file names and answers before a click and
 * reads the recorded calls afterwards. The report program is run with the same pair, which holds
 * window and command line to one reading.
 */
#include "forms/CompatibilityWindow.h"
#include "CommandRun.h"
#include "FixtureLibrary.h"
#include "PdfText.h"

#include "core/CompatibilityWorking.h"
#include "forms/DatePicker.h"
#include "forms/FormSet.h"
#include "forms/Forms.h"
#include "forms/NameEdit.h"
#include "forms/PeopleWindow.h"
#include "forms/PersonBox.h"
#include "forms/Unit1.h"
#include "people/PeopleRegister.h"
#include "platform/FakePlatform.h"
#include "textlib/LibraryReader.h"
#include "textlib/PairReading.h"
#include "textlib/ReportLines.h"
#include "textlib/SavedReport.h"
#include "textlib/TextLibrary.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace zifarion;

namespace {

class CompatibilityWindowTest : public testing::Test {
protected:
    CompatibilityWindowTest() : set(CreateForms(forms, platform))
    {
        // Set before the window opens. The personal years depend on it, and ExpectedReading and
        // the command line use the same day.
        platform.todayDate = QDate(2026, 12, 16);
        forms.Form1->findChild<QAction*>(QStringLiteral("CompatibilityItem"))->trigger();
        window = forms.Form1->compatibilityWindow();
    }

    // Types the second person as a person would and presses Enter. QTest
    // knows only ASCII keys; other letters arrive as key events with text.
    void typeSecond(const QString& name, const QString& date)
    {
        // sendEvent delivers at once and does not take the event over, so one on the stack is
        // enough. The letters go to Name directly, whether or not it has the focus.
        for (const QChar character : name) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
            QApplication::sendEvent(window->SecondPerson->Name, &press);
        }
        window->SecondPerson->Date->setFocus();
        window->SecondPerson->Date->selectAll();
        QTest::keyClicks(window->SecondPerson->Date, date);
        QTest::keyClick(window->SecondPerson->Date, Qt::Key_Return);
    }

    QString cell(int row, int column) const
    {
        // Columns are the first person, the second and the pair. A cell without an item reads as
        // empty, so an empty result does not tell a blank item from a missing one.
        const QTableWidgetItem* item = window->ProfilesTable->item(row, column);
        return item ? item->text() : QString();
    }

    static QByteArray fileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The pair the window should show, composed as zifarion-report composes it.
    static QString ExpectedReading()
    {
        const QString today = QStringLiteral("16.12.2026");
        const Compatibility pair =
            Compare(*Calculate({QStringLiteral("АЛЕКСАНДР"), "10.01.1960", today}),
                    *Calculate({QStringLiteral("МАРИЯ"), "29.09.1999", today}));
        const TextLibrary library;
        FolderReader reader(library);
        return ComposePairReading(pair, reader);
    }

    // Members are built in this order: set is made from forms and platform, so both must stand
    // above it, and they outlive it when the fixture is torn down.
    FixtureLibrary library;
    FakePlatform platform;
    Forms forms;
    std::unique_ptr<FormSet> set;
    CompatibilityWindow* window = nullptr;
    QTemporaryDir folder;
};

TEST_F(CompatibilityWindowTest, OpensWithTheMainWindowsPersonFirstAndNothingCompared)
{
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Совместимость"));
    EXPECT_EQ(window->FirstPerson->Name->text(), QStringLiteral("АЛЕКСАНДР"));
    EXPECT_EQ(window->FirstPerson->Date->text(), QStringLiteral("10.01.1960"));
    EXPECT_TRUE(window->SecondPerson->Name->text().isEmpty());
    EXPECT_TRUE(window->SecondPerson->Date->text().isEmpty());
    EXPECT_TRUE(window->SecondPerson->Date->styleSheet().isEmpty()) << "not marked before a check";
    EXPECT_FALSE(window->SaveButton->isEnabled());
    EXPECT_EQ(cell(0, 2), QString());
}

TEST_F(CompatibilityWindowTest, ATypedPairShowsBothProfilesThePairAndTheReading)
{
    typeSecond(QStringLiteral("мария"), QStringLiteral("29.09.1999"));
    ASSERT_EQ(platform.calls.filter(QStringLiteral("error")), QStringList());
    ASSERT_TRUE(window->pair().has_value());
    EXPECT_EQ(window->SecondPerson->Name->text(), QStringLiteral("МАРИЯ"));
    EXPECT_EQ(window->ProfilesTable->horizontalHeaderItem(1)->text(), QStringLiteral("МАРИЯ"));
    // Rows: destiny, birth force, heart, appearance, reality, personal year, the planes.
    const QStringList expected[] = {{"4", "9", "4"}, {"9", "3", "3"}, {"8", "6", "5"},
                                    {"5", "3", "8"}, {"4", "3", "7"}, {"3", "3", "6"}};
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ((QStringList{cell(row, 0), cell(row, 1), cell(row, 2)}),
                  expected[static_cast<std::size_t>(row)]);
    }
    // The planes of each alone, as the main window shows them, and no pair's number.
    forms.Form1->Button1->click();
    EXPECT_EQ(cell(6, 0), forms.Form1->Label20->text());
    EXPECT_EQ(cell(10, 0), forms.Form1->Label28->text());
    EXPECT_EQ(cell(6, 2), QString());

    EXPECT_EQ(window->ReadingText->toPlainText(), ReportLines(ExpectedReading()).join(u'\n'));
    EXPECT_EQ(window->WorkingText->toPlainText(), CompatibilityWorkingText(*window->pair()));
    EXPECT_TRUE(window->SaveButton->isEnabled());
}

TEST_F(CompatibilityWindowTest, SavesTheReadingAsTheReportIsSaved)
{
    typeSecond(QStringLiteral("МАРИЯ"), QStringLiteral("29.09.1999"));
    const QString text = folder.filePath(QStringLiteral("пара.txt"));
    const QString pdf = folder.filePath(QStringLiteral("пара.pdf"));
    platform.saveNames = {text, pdf};
    // Each click takes the next name from saveNames, so the order of that list decides that the
    // text is saved first and the PDF second.
    window->SaveButton->click();
    EXPECT_EQ(fileBytes(text), SavedReportBytes(ExpectedReading()));
    // Looks for the bytes themselves, one for each letter, so a wrong encoding inside
    // SavedReportBytes would show even though the line above would still agree.
    EXPECT_TRUE(fileBytes(text).contains("\xd1\xce\xc2\xcc")) << "Windows-1251: СОВМ";

    window->SaveButton->click();
    ASSERT_TRUE(fileBytes(pdf).startsWith("%PDF-"));
    ASSERT_EQ(platform.calls.filter(QStringLiteral("error")), QStringList());
    // Without a way to read the PDF the test ends as skipped; the file's signature and the absence
    // of errors have been checked by then.
    const std::optional<QString> pdfText = PdfText(pdf);
    if (!pdfText)
        GTEST_SKIP() << kNoPdfToText;
    const QStringList lines = pdfText->split(u'\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("АЛЕКСАНДР, 10.01.1960 и МАРИЯ, 29.09.1999"));
    EXPECT_EQ(lines[1], QStringLiteral("СОВМЕСТИМОСТЬ: АЛЕКСАНДР И МАРИЯ"));
}

TEST_F(CompatibilityWindowTest, AFailedSaveIsSaidAndLeavesTheFileAsItWas)
{
    typeSecond(QStringLiteral("МАРИЯ"), QStringLiteral("29.09.1999"));
    const QString path = folder.filePath(QStringLiteral("old.txt"));
    {
        // The inner scope closes the file, so its content is on disk before the window is asked to
        // save over it.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("keep me");
    }
    platform.saveNames = {path, folder.filePath(QStringLiteral("missing/pair.txt"))};
    // The one answer refuses to replace old.txt. The second save fails because its folder does not
    // exist, and only that failure counts as an error.
    platform.confirmAnswers = {false};
    window->SaveButton->click();
    window->SaveButton->click();
    EXPECT_EQ(fileBytes(path), "keep me");
    EXPECT_EQ(platform.calls.filter(QStringLiteral("error: ")).size(), 1);
}

TEST_F(CompatibilityWindowTest, APersonWhoCannotBeCalculatedIsNamed)
{
    typeSecond(QStringLiteral("МАРИЯ"), QStringLiteral("29.09.1999"));
    ASSERT_TRUE(window->pair().has_value());
    // Each case sets both the first name and the second date, so none depends on the one before;
    // the second name stays МАРИЯ throughout.
    const struct {
        const char* what;
        QString firstName;
        QString secondDate;
        QString warning;
        QWidget* focused;
    } cases[] = {
        {"a day that does not exist", QStringLiteral("АЛЕКСАНДР"), QStringLiteral("31.02.1999"),
         QStringLiteral("warning: Второй человек: Введите правильную дату рождения!"),
         window->SecondPerson->Date},
        {"no first name", QString(), QStringLiteral("29.09.1999"),
         QStringLiteral("warning: Первый человек: Введите имя!"), window->FirstPerson->Name},
        {"a name without Russian letters", QStringLiteral("JOHN"), QStringLiteral("29.09.1999"),
         QStringLiteral("warning: Первый человек: Введите имя русскими буквами!"),
         window->FirstPerson->Name},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so that a warning or beep from the case before cannot satisfy this one.
        platform.calls.clear();
        window->FirstPerson->Name->setText(c.firstName);
        window->SecondPerson->Date->setText(c.secondDate);
        window->CompareButton->click();
        EXPECT_TRUE(platform.calls.contains(c.warning)) << platform.calls.join(u'\n').toStdString();
        EXPECT_TRUE(platform.calls.contains(QStringLiteral("beep")));
        // focusWidget names the child that has or would get the focus, so this holds even when the
        // window is not active.
        EXPECT_EQ(window->focusWidget(), c.focused);
        // Nothing of the earlier pair stays in sight.
        EXPECT_FALSE(window->pair().has_value());
        EXPECT_EQ(cell(0, 2), QString());
        EXPECT_FALSE(window->SaveButton->isEnabled());
    }
}

TEST_F(CompatibilityWindowTest, AMissingPairTextIsSaidAndTheNumbersStay)
{
    // The birth forces are 9 and 3, and the file name has the smaller first. It has to go before
    // the pair is typed, because Enter already composes the reading.
    library.remove(QStringLiteral("Pair/Pair(3-9).txt"));
    typeSecond(QStringLiteral("МАРИЯ"), QStringLiteral("29.09.1999"));
    ASSERT_EQ(platform.calls.filter(QStringLiteral("error: ")).size(), 1);
    EXPECT_TRUE(platform.calls.filter(QStringLiteral("error: "))
                    .constFirst()
                    .contains(QStringLiteral("Pair(3-9).txt")));
    EXPECT_EQ(cell(0, 2), QStringLiteral("4"));
    EXPECT_FALSE(window->SaveButton->isEnabled());
}

// zifarion-report --pair prints the reading the window shows, and its JSON
// the window's numbers.
TEST_F(CompatibilityWindowTest, TheCommandLineGivesTheSameReadingAndNumbers)
{
    typeSecond(QStringLiteral("МАРИЯ"), QStringLiteral("29.09.1999"));
    // The day is given so that the personal years match the window's, whose platform is set to the
    // same date.
    const QStringList pair = {QStringLiteral("--pair"), QStringLiteral("АЛЕКСАНДР;10.01.1960"),
                              QStringLiteral("МАРИЯ;29.09.1999"), QStringLiteral("--today"),
                              QStringLiteral("16.12.2026")};
    const cli::Outcome text = cli::RunWith(pair);
    ASSERT_EQ(text.status, 0) << text.err.toStdString();
    EXPECT_EQ(ReportLines(QString::fromUtf8(text.out)).join(u'\n'),
              window->ReadingText->toPlainText());

    const cli::Outcome json = cli::RunWith(pair + QStringList{"--format", "json"});
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    const QJsonObject object = QJsonDocument::fromJson(json.out).object();
    const QJsonObject numbers = object.value("compatibility").toObject();
    for (int row = 0; row < kPairedNumberCount; ++row) {
        const char* key = kPairedNumbers[static_cast<std::size_t>(row)].jsonKey;
        SCOPED_TRACE(key);
        // A missing key reads as -1, which no cell shows, so it fails instead of passing for a 0.
        EXPECT_EQ(QString::number(numbers.value(QLatin1String(key)).toInt(-1)), cell(row, 2));
        const QJsonObject second = object.value("second").toObject();
        // Row 5 is the personal year, which a person's object keeps under personal.year; the other
        // keys stand at its top level.
        const QJsonValue own = row == 5 ? second.value("personal").toObject().value("year")
                                        : second.value(QLatin1String(key));
        EXPECT_EQ(QString::number(own.toInt(-1)), cell(row, 1));
    }
    EXPECT_EQ(object.value("files").toArray(), QJsonArray{"Pair/Pair(3-9).txt"});
}

TEST_F(CompatibilityWindowTest, APersonComesFromTheRegisterOfPeople)
{
    const QString path = folder.filePath(QStringLiteral("people.sqlite"));
    forms.Form1->peopleWindow()->setRegisterPath(path);
    QMenu* menu = window->SecondPerson->FromRegister->menu();
    // Emitting the signal by hand fills the menu without opening it on screen.
    menu->aboutToShow();
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Картотека пуста"));
    EXPECT_FALSE(menu->actions()[0]->isEnabled());

    PeopleRegister::Open(path)->add({QStringLiteral("МАРИЯ"), QDate(1999, 9, 29), QString()});
    PeopleRegister::Open(path)->add({QStringLiteral("АННА"), QDate(1980, 3, 5), QString()});
    menu->aboutToShow();
    QStringList offered;
    for (const QAction* action : menu->actions())
        offered << action->text();
    // АННА comes first though added last, so the list does not follow the order of adding. The
    // trigger below relies on МАРИЯ being at index 1.
    EXPECT_EQ(offered, (QStringList{"АННА, 05.03.1980", "МАРИЯ, 29.09.1999"}));
    menu->actions()[1]->trigger();
    EXPECT_EQ(window->SecondPerson->Name->text(), QStringLiteral("МАРИЯ"));
    EXPECT_EQ(window->SecondPerson->Date->text(), QStringLiteral("29.09.1999"));
    window->CompareButton->click();
    EXPECT_EQ(window->ReadingText->toPlainText(), ReportLines(ExpectedReading()).join(u'\n'));
}

TEST_F(CompatibilityWindowTest, EscapeClosesIt)
{
    QTest::keyClick(window, Qt::Key_Escape);
    // The window object must survive being closed, as it is still asked here.
    EXPECT_FALSE(window->isVisible());
}

} // namespace
