/*
 * Drives the report window through its buttons and checks the files, dialogs, messages and memo
 * text that result. FakePlatform stands between the window and the desktop: a test queues answers
 * such as saveNames or confirmAnswers, clicks, then reads what was recorded in calls, printJobs or
 * the dialog lists. ReportWindow starts each test with a calculated report, while ReportRoads
 * leaves the first calculation to the test, to follow how the memo is emptied, assembled and
 * scrolled. The report's text is that of nine topic windows, joined in order from Form2 to Form10.
 */
#include "FixtureLibrary.h"
#include "QtPrinters.h"
#include "SmallDisk.h"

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
#include "textlib/SavedReport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using namespace zifarion;

namespace {

// Members are built in the order they are declared: the texts and the platform first, then the
// forms, and `report` last, since Form13 is set only once CreateForms has run.
class ReportWindow : public testing::Test {
protected:
    ReportWindow() : set(CreateForms(forms, platform)), report(*forms.Form13)
    {
        // Calculates with the name and date the main window starts with, so each test finds a
        // filled, visible report.
        forms.Form1->Button1->click();
    }

    // A file that can't be opened gives empty bytes, so callers compare with content that isn't
    // empty.
    QByteArray fileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A failed ASSERT here ends this helper only; the calling test goes on.
    void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    FixtureLibrary library;
    FakePlatform platform;
    Forms forms;
    std::unique_ptr<FormSet> set;
    TForm13& report;
    QTemporaryDir folder;
};

TEST_F(ReportWindow, SaveWritesTheReportAsCrLfWindows1251)
{
    // An empty report is refused by Save, so the rest needs text to work on.
    ASSERT_FALSE(report.memoText().isEmpty());
    const QString path = folder.filePath("отчёт.txt");
    // The queued name is what the fake save dialog returns on the next click.
    platform.saveNames = {path};
    report.BitBtn1->click();
    // The recorded call carries the whole filter list and the default suffix, so a change to
    // either shows here.
    EXPECT_TRUE(platform.calls.contains(
        QStringLiteral("save dialog: Text File (*.txt);;Документ PDF (*.pdf) [txt]")));
    EXPECT_EQ(fileBytes(path), SavedReportBytes(report.memoText().text()));
    // The file is new, so there is nothing to ask about.
    EXPECT_TRUE(platform.calls.filter("confirm").isEmpty());
}

TEST_F(ReportWindow, APdfNameSavesTheReportAsAPdfHeadedByTheCalculation)
{
    // The PDF's heading must keep the name that was calculated, not the one now in the field.
    forms.Form1->Edit1->setText(QStringLiteral("ИВАН")); // typed after the calculation
    // The suffix is in capitals: choosing the PDF form must not depend on case.
    const QString path = folder.filePath("отчёт.PDF");
    writeFile(path, "keep me");
    // Two clicks use one name each. The first meets "no" and leaves the file alone, the second
    // meets "yes" and replaces it.
    platform.saveNames = {path, path};
    platform.confirmAnswers = {false, true};
    report.BitBtn1->click();
    EXPECT_EQ(fileBytes(path), "keep me");
    report.BitBtn1->click();
    ASSERT_TRUE(fileBytes(path).startsWith("%PDF-"));
    // The skip comes after the checks on the bytes, so those run even without the tool.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is missing (Debian package poppler-utils)";
    QProcess text;
    // The final "-" makes pdftotext write to standard output instead of a file.
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QStringList lines = QString::fromUtf8(text.readAllStandardOutput()).split(u'\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("АЛЕКСАНДР, 10.01.1960"));
    // A fixture text holds its own file name, so the first topic's text shows up as this line.
    EXPECT_EQ(lines[1], QStringLiteral("ShSud(4).txt"));
}

// A calculation that failed («Введите имя!») after an earlier report leaves
// the report window with empty blocks only: neither form of Save writes them.
TEST_F(ReportWindow, AfterAFailedCalculationThereIsNoReportToSave)
{
    // With no name the calculation is refused, which leaves the nine topic memos empty.
    forms.Form1->Edit1->clear();
    forms.Form1->Button1->click();
    report.FormActivate(&report);
    // Each empty topic still adds its line end, so nine blocks give nine "\r\n". The memo's text
    // is therefore not empty, and Save can't tell a missing report by its length alone.
    ASSERT_EQ(report.memoText().text(), QStringLiteral("\r\n").repeated(9));
    for (const char* name : {"report.txt", "report.pdf"}) {
        SCOPED_TRACE(name);
        // Cleared for each name, so the second pass counts its own warning and not the first one's
        // too.
        platform.calls.clear();
        // A name is queued although no dialog may open: if one did, a file would be written and
        // the last check would find it.
        platform.saveNames = {folder.filePath(QString::fromUtf8(name))};
        report.BitBtn1->click();
        EXPECT_EQ(platform.calls.filter("warning: "),
                  QStringList({QStringLiteral(
                      "warning: Нет отчёта для сохранения: сначала выполните расчёт.")}));
        EXPECT_TRUE(platform.calls.filter("save dialog").isEmpty());
    }
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(ReportWindow, CancellingTheDialogWritesNothing)
{
    // No name is queued, which the fake dialog answers as a cancel.
    report.BitBtn1->click();
    // A folder that was never created would also look empty, so its existence is checked first.
    EXPECT_TRUE(folder.isValid());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(ReportWindow, AnExistingFileIsReplacedOnlyAfterYes)
{
    const QString path = folder.filePath("report.txt");
    writeFile(path, "keep me");
    platform.saveNames = {path, path};
    platform.confirmAnswers = {false, true};
    report.BitBtn1->click();
    EXPECT_EQ(fileBytes(path), "keep me");
    // One click asks one question, and the question names the file at stake.
    ASSERT_EQ(platform.calls.filter("confirm").size(), 1);
    EXPECT_TRUE(platform.calls.filter("confirm").first().contains(path));
    report.BitBtn1->click();
    EXPECT_EQ(fileBytes(path), SavedReportBytes(report.memoText().text()));
}

TEST_F(ReportWindow, AFailedSaveShowsTheErrorAndKeepsTheText)
{
    const QString text = report.memoText().text();
    // The parent folder doesn't exist, so creating the file fails.
    const QString path = folder.filePath("missing/report.txt");
    platform.saveNames = {path};
    report.BitBtn1->click();
    const QStringList errors = platform.calls.filter("error: ");
    ASSERT_EQ(errors.size(), 1);
    // Only the start and the final full stop are compared; what lies between is the reason for the
    // failure.
    EXPECT_TRUE(
        errors.first().startsWith(QStringLiteral("error: Cannot create file \"%1\". ").arg(path)));
    EXPECT_TRUE(errors.first().endsWith('.'));
    EXPECT_EQ(report.memoText().text(), text);
}

TEST_F(ReportWindow, TheChosenNameIsWrittenAsItIs)
{
    const QString folderName = folder.filePath(QStringLiteral("Téléchargements"));
    ASSERT_TRUE(QDir().mkpath(folderName));
    // Windows-1251 has neither "é" nor the emoji, so the file name must not pass through the
    // encoding used for the text.
    platform.saveNames = {folderName + QStringLiteral("/Zoë 😀.txt")};
    report.BitBtn1->click();
    EXPECT_TRUE(platform.calls.filter("error").isEmpty())
        << platform.calls.join('\n').toStdString();
    // The full listing also shows that no second file is left beside the saved one.
    EXPECT_EQ(QDir(folderName).entryList(QDir::Files), QStringList({QStringLiteral("Zoë 😀.txt")}));
}

TEST_F(ReportWindow, TheSaveDialogOpensInDocumentsThenWhereTheLastSaveWent)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Where the Documents folder doesn't exist, the dialog is expected to open in the home folder.
    const QString first = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    const QString elsewhere = folder.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    // Three clicks follow: a cancel, a save into `elsewhere`, and one with the queue used up. The
    // cancel must not move the starting folder, so the second dialog opens where the first did;
    // the third follows the save.
    platform.saveNames = {std::nullopt, elsewhere + QStringLiteral("/report.txt")};
    report.BitBtn1->click();
    report.BitBtn1->click();
    report.BitBtn1->click();
    EXPECT_EQ(platform.saveDialogFolders, QStringList({first, first, elsewhere}));
}

TEST_F(ReportWindow, AFullDiskShowsWhyAndKeepsTheOldFile)
{
    const SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    const QString path = disk.filePath(QStringLiteral("report.txt"));
    // Written while there is still room; fill() then takes the space the new report would need.
    writeFile(path, "old");
    disk.fill();
    platform.saveNames = {path};
    platform.confirmAnswers = {true};
    report.BitBtn1->click();
    // The reason is the system's own text, in the language the program speaks.
    const QString reason = QString::fromLocal8Bit(std::strerror(ENOSPC));
    EXPECT_EQ(
        platform.calls.filter("error: "),
        QStringList({QStringLiteral("error: Cannot write file \"%1\". %2.").arg(path, reason)}));
    // The old bytes survive only if the failed write never cut the existing file short.
    EXPECT_EQ(fileBytes(path), "old");
}

TEST_F(ReportWindow, TheFontDialogStartsFromItsOwnLastChoiceAndTheMemoTakesIt)
{
    QFont chosen(QStringLiteral("Times New Roman"));
    chosen.setPixelSize(22);
    chosen.setStrikeOut(true);
    // One answer for two clicks: the first takes this choice, the second finds none and counts as
    // cancelled.
    platform.fontAnswers = {FontChoice{chosen, QColor(0x800000)}};
    report.BitBtn3->click();
    // Guards the index below, which would otherwise read past an empty list.
    ASSERT_EQ(platform.fontDialogStarts.size(), 1);
    EXPECT_EQ(platform.fontDialogStarts[0].font.family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(platform.fontDialogStarts[0].font.pixelSize(), 11);
    EXPECT_EQ(platform.fontDialogStarts[0].color, QColor(Qt::black));
    EXPECT_EQ(report.Memo1->font().pixelSize(), 22);
    EXPECT_TRUE(report.Memo1->font().strikeOut());
    EXPECT_EQ(report.Memo1->palette().color(QPalette::Text), QColor(0x800000));

    report.BitBtn3->click(); // cancelled
    // The cancelled dialog still opened with the earlier choice, so font and colour are remembered
    // together.
    EXPECT_EQ(platform.fontDialogStarts[1], (FontChoice{chosen, QColor(0x800000)}));
    EXPECT_EQ(report.Memo1->font().pixelSize(), 22);
    EXPECT_EQ(report.Memo1->palette().color(QPalette::Text), QColor(0x800000));
}

TEST_F(ReportWindow, TypingStaysWhereTheUserTypes)
{
    // Appending at the end shows the caret's handling best: a memo that went back to its top after
    // each letter would put the next one at the front.
    report.Memo1->moveCursor(QTextCursor::End);
    for (const QChar character : QStringLiteral("Итог")) {
        // The key code is 0, so the memo has just the event's text to go by.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(report.Memo1, &press);
    }
    // The report ends with a line end, so the typed word stands on a line of its own.
    EXPECT_TRUE(report.memoText().text().endsWith(QStringLiteral("\r\nИтог")));
    EXPECT_TRUE(report.memoText().text().contains(QStringLiteral("\r\n")));
    EXPECT_FALSE(report.memoText().text().contains(QStringLiteral("\r\r\n\r\n")));
}

TEST_F(ReportWindow, TheUserEmptyingTheReportGetsItAssembledAgain)
{
    const QString assembled = report.memoText().text();
    report.Memo1->selectAll();
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // Deletes through a key press, as a user would, so the memo sees an edit and not a change by
    // the program.
    QApplication::sendEvent(report.Memo1, &erase);
    EXPECT_TRUE(report.memoText().isEmpty());
    // Activation assembles the report when the memo is empty, whoever emptied it.
    report.FormActivate(&report);
    EXPECT_EQ(report.memoText().text(), assembled);
}

TEST_F(ReportWindow, ShowsTheAssembledTextAsAWholeTextWouldShow)
{
    // The report is shown block by block as it is assembled.
    QPlainTextEdit whole;
    // The memo shows line ends as "\n", while memoText() gives them as "\r\n".
    whole.setPlainText(QString(report.memoText().text()).replace("\r\n", "\n"));
    EXPECT_EQ(report.Memo1->toPlainText(), whole.toPlainText());
    // Block counts are compared too, since a block break that differs need not show in the plain
    // text.
    EXPECT_EQ(report.Memo1->document()->blockCount(), whole.document()->blockCount());
    // With an undo step left over, the user could undo the assembling and lose the report.
    EXPECT_FALSE(report.Memo1->document()->isUndoAvailable());
}

TEST_F(ReportWindow, PrintSendsTheShownLinesAndSaysWhenThePrinterFails)
{
    const QString text = report.memoText().text();
    report.BitBtn2->click(); // the button is hidden, but its command works
    ASSERT_EQ(platform.printJobs.size(), 1);
    // The printer gets one string per shown line, in the memo's order.
    EXPECT_EQ(platform.printJobs[0], report.Memo1->toPlainText().split(u'\n'));
    EXPECT_TRUE(platform.calls.filter("error: ").isEmpty());

    platform.printerFails = true;
    report.BitBtn2->click();
    // The fake records the job even when it fails, so a second entry shows that printing was
    // tried.
    EXPECT_EQ(platform.printJobs.size(), 2);
    EXPECT_EQ(platform.calls.filter("error: "), QStringList("error: Error Printing text."));
    EXPECT_EQ(report.memoText().text(), text);
}

TEST_F(ReportWindow, ButtonsShowTheirHintsAndPrintStaysHidden)
{
    EXPECT_EQ(report.BitBtn1->toolTip(), QStringLiteral("Сохранить..."));
    EXPECT_EQ(report.BitBtn3->toolTip(), QStringLiteral("Шрифт..."));
    EXPECT_EQ(report.BitBtn2->toolTip(), QStringLiteral("Печать..."));
    EXPECT_FALSE(report.BitBtn2->isVisible());
    // A child of a hidden window counts as not visible, so this also proves that Print is hidden
    // by itself and not along with its window.
    EXPECT_TRUE(report.BitBtn1->isVisible());
    EXPECT_EQ(report.windowTitle(), QStringLiteral("Интерпретация..."));
}

// What a person sees of a memo: the lines shown, where the caret is, what is
// selected and how far the view is scrolled.
struct Seen {
    QString lines;
    int caret = -1;
    bool selection = true;
    int scroll = -1;

    // Copies the values out of the memo, so one Seen can be kept and compared after the memo has
    // changed.
    explicit Seen(MemoView* memo)
        : lines(memo->toPlainText()), caret(memo->textCursor().position()),
          selection(memo->textCursor().hasSelection()), scroll(memo->verticalScrollBar()->value())
    {}
};

// The report takes the program's changes one block at a time and returns to
// its top after each; whatever the road, it ends as a whole text shown from
// its first line with the caret before its first character.
class ReportRoads : public testing::Test {
protected:
    ReportRoads() : set(CreateForms(forms, platform)), report(*forms.Form13)
    {
        // A destiny text long enough for the report to scroll.
        QByteArray longText;
        // Without enough lines the scroll bar would stay at 0, and a test of the scroll position
        // would prove nothing.
        for (int line = 0; line < 200; ++line)
            longText += "A line of the destiny text.\r\n";
        library.write("ShSud(4).txt", longText);
    }

    void press() { forms.Form1->Button1->click(); }
    // sendEvent delivers at once and needs no window system, so the memo is up to date on return.
    void activate()
    {
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(&report, &activation);
    }
    // The list's order is the order of the blocks, and each block gets a line end after it, even
    // an empty one. The casts give the different form classes the common type the list needs.
    QString joinedTopics() const
    {
        QString text;
        for (TopicWindow* window :
             {static_cast<TopicWindow*>(forms.Form2), static_cast<TopicWindow*>(forms.Form3),
              static_cast<TopicWindow*>(forms.Form4), static_cast<TopicWindow*>(forms.Form5),
              static_cast<TopicWindow*>(forms.Form6), static_cast<TopicWindow*>(forms.Form7),
              static_cast<TopicWindow*>(forms.Form8), static_cast<TopicWindow*>(forms.Form9),
              static_cast<TopicWindow*>(forms.Form10)})
            text += window->memoText().text() + "\r\n";
        return text;
    }
    // Compares with a plain editor given the whole text in one go, then checks that nothing of the
    // block-by-block road remains in caret, selection or scrolling.
    void expectAtTheTopShowing(MemoView* memo, const QString& text)
    {
        const Seen seen(memo);
        QPlainTextEdit whole; // the text shown in one piece
        whole.setPlainText(QString(text).replace("\r\n", "\n"));
        EXPECT_EQ(seen.lines, whole.toPlainText());
        EXPECT_EQ(seen.caret, 0);
        EXPECT_FALSE(seen.selection);
        EXPECT_EQ(seen.scroll, 0);
    }
    // The user goes to the end of the text, which scrolls the view down.
    void goToTheEnd()
    {
        report.Memo1->moveCursor(QTextCursor::End);
        report.Memo1->ensureCursorVisible();
        // Stops the helper if the text fits the window, as there would be no scroll position to
        // lose.
        ASSERT_GT(report.Memo1->verticalScrollBar()->value(), 0);
    }

    FixtureLibrary library;
    FakePlatform platform;
    Forms forms;
    std::unique_ptr<FormSet> set;
    TForm13& report;
};

TEST_F(ReportRoads, FirstPressShowsTheWholeReportFromItsTop)
{
    // Made before the press, so it counts from the first change.
    QSignalSpy changes(report.Memo1, &MemoView::programChanged);
    press();
    ASSERT_TRUE(report.isVisible());
    EXPECT_EQ(report.memoText().text(), joinedTopics());
    expectAtTheTopShowing(report.Memo1, joinedTopics());
    EXPECT_EQ(changes.size(), 9); // one change per block; it was empty already
}

TEST_F(ReportRoads, PressWithTheReportOpenEmptiesItUntilItIsActivated)
{
    press();
    goToTheEnd();
    // Made after the first press, so that one's nine changes are left out.
    QSignalSpy changes(report.Memo1, &MemoView::programChanged);
    press();
    EXPECT_TRUE(report.memoText().isEmpty());
    // Emptying must reset caret and scrolling as well, or the old position could carry over into
    // the next text.
    expectAtTheTopShowing(report.Memo1, QString());
    activate();
    EXPECT_EQ(report.memoText().text(), joinedTopics());
    expectAtTheTopShowing(report.Memo1, joinedTopics());
    // One change for emptying, then one for each of the nine blocks: 10.
    EXPECT_EQ(changes.size(), 1 + 9);
}

TEST_F(ReportRoads, ActivatingAFilledReportLeavesCaretAndViewWhereTheUserPutThem)
{
    press();
    // Caret and scroll move away from 0, so a needless reassembly would show as a jump back to the
    // top.
    goToTheEnd();
    const Seen before(report.Memo1);
    activate();
    const Seen after(report.Memo1);
    EXPECT_EQ(after.lines, before.lines);
    EXPECT_EQ(after.caret, before.caret);
    EXPECT_EQ(after.scroll, before.scroll);
}

TEST_F(ReportRoads, ReopenedAfterClosingItComesBackWholeFromItsTop)
{
    press();
    goToTheEnd();
    report.close();
    // No activate() here: showing the closed window again must be enough to fill it.
    press();
    ASSERT_TRUE(report.isVisible());
    expectAtTheTopShowing(report.Memo1, joinedTopics());
}

TEST_F(ReportRoads, AHiddenTopicMemoShowsFromItsTopWhenShown)
{
    press();
    // Form2 holds the long text, Form7 several texts one after another. Both were filled by the
    // press, before being shown here.
    for (TopicWindow* window :
         {static_cast<TopicWindow*>(forms.Form2), static_cast<TopicWindow*>(forms.Form7)}) {
        window->show();
        expectAtTheTopShowing(window->Memo1, window->memoText().text());
        window->hide();
    }
}

} // namespace
