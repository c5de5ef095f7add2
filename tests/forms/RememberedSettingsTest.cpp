/*
 * Takes two runs of the windows through one ini file and checks what the second gets back from the
 * first. SaveSettings writes after windows were moved and a look and a folder were set;
 * RestoreSettings then works on a newly created set of forms. The file is what links the runs, as
 * each ProgramRun owns its platform and forms. The second test feeds RestoreSettings damaged files
 * and compares the result with a run that restored nothing.
 */
#include "forms/RememberedSettings.h"
#include "forms/FormSet.h"
#include "forms/Forms.h"
#include "forms/MemoView.h"
#include "forms/PeopleWindow.h"
#include "forms/Unit1.h"
#include "forms/Unit13.h"
#include "forms/Unit14.h"
#include "forms/WorkingWindow.h"
#include "platform/FakePlatform.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>

using namespace zifarion;

namespace {

// One run of the program's windows, with its settings in a file of the test.
struct ProgramRun {
    // CreateForms fills `forms` and uses `platform`, so `set` must stay the last member: it is
    // then built after both and destroyed before them.
    ProgramRun() : set(CreateForms(forms, platform)) {}

    FakePlatform platform;
    Forms forms;
    std::unique_ptr<FormSet> set;
};

class RememberedSettings : public testing::Test {
protected:
    // Names the path only; the file appears once a QSettings object on it writes.
    QString file() const { return m_dir.filePath(QStringLiteral("Zifarion.ini")); }
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

TEST_F(RememberedSettings, TheReportsLookTheSaveFolderAndMovedWindowsComeBack)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSize(15);
    font.setItalic(true);
    const FontChoice look{font, QColor(0x008000)};
    {
        // The block ends this run before the next one starts. `settings` is destroyed first at its
        // end, which writes pending values to the file.
        ProgramRun first;
        first.forms.Form1->show();
        first.forms.Form1->move(10, 20);
        first.forms.Form13->setLook(look);
        first.forms.Form13->setSaveFolder(folder());
        first.forms.Form1->findChild<QAction*>(QStringLiteral("N8"))->trigger();
        first.forms.Form14->move(30, 40); // the help window moved
        first.forms.Form1->showWorking();
        first.forms.Form1->findChild<WorkingWindow*>()->move(50, 60);
        PeopleWindow& people = *first.forms.Form1->peopleWindow();
        // The register lies in the test's folder, so both runs open the same file.
        people.setRegisterPath(QDir(folder()).filePath(QStringLiteral("people.sqlite")));
        people.showRegister();
        people.move(70, 80);
        people.PeopleList->header()->resizeSection(0, 217);
        QSettings settings(file(), QSettings::IniFormat);
        SaveSettings(settings, first.forms, first.set->windows());
    }
    ProgramRun second;
    const QSettings settings(file(), QSettings::IniFormat);
    // Restoring comes before any window is shown; places of windows opened later are checked after
    // they open.
    RestoreSettings(settings, second.forms, second.set->windows());
    EXPECT_EQ(second.forms.Form13->look(), look);
    // The look has to reach the memo itself, not just the value look() returns.
    EXPECT_EQ(second.forms.Form13->Memo1->font(), font);
    EXPECT_EQ(second.forms.Form13->saveFolder(), folder());
    EXPECT_EQ(second.forms.Form1->frameGeometry().topLeft(), QPoint(10, 20));
    second.forms.Form1->show();
    second.forms.Form1->findChild<QAction*>(QStringLiteral("N8"))->trigger();
    EXPECT_EQ(second.forms.Form14->frameGeometry().topLeft(), QPoint(30, 40));
    second.forms.Form1->showWorking();
    // As near to where it was as the screen lets a window of its width be.
    const QRect area = second.forms.Form1->screen()->availableGeometry();
    const QRect working = second.forms.Form1->findChild<WorkingWindow*>()->frameGeometry();
    // right() + 1 is the first column past the screen. On an area from 0 to 799 a window 780 wide
    // can start no further right than 800 - 780 = 20, so 20 is expected, not 50.
    EXPECT_EQ(working.topLeft(), QPoint(std::min(50, area.right() + 1 - working.width()), 60));
    PeopleWindow& people = *second.forms.Form1->peopleWindow();
    // Read before showRegister, so the width must be back without an open register.
    EXPECT_EQ(people.columnWidths().first(), 217);
    people.setRegisterPath(QDir(folder()).filePath(QStringLiteral("people.sqlite")));
    people.showRegister();
    const QRect peoplePlace = people.frameGeometry();
    EXPECT_EQ(peoplePlace.topLeft(),
              QPoint(std::min(70, area.right() + 1 - peoplePlace.width()), 80));
    EXPECT_FALSE(settings.contains(QStringLiteral("windows/Form13")))
        << "a window left where the program put it follows the main window";
}

TEST_F(RememberedSettings, ADamagedOrUnreadableFileLeavesTheDefaults)
{
    // The expected values come from an untouched run, so changed defaults need no change here.
    ProgramRun defaults;
    const FontChoice look = defaults.forms.Form13->look();
    const QPoint mainPlace = defaults.forms.Form1->frameGeometry().topLeft();
    // A font's text starts with family, point size and pixel size, with -1 for the size not used.
    // An eight-digit colour starts with its alpha, so #00000000 is fully transparent.
    const struct {
        const char* label;
        QByteArray content; // empty: the file is a folder
    } cases[] = {
        {"binary noise", QByteArray::fromHex("00fffe5b017265706f7274003dff0a")},
        {"values of the wrong kind",
         "[report]\nfont=@Variant(\\0\\0\\0\\x7f)\ncolor=not a colour\nsaveFolder=/no/such/"
         "folder\n[windows]\nForm1=a point\n"},
        {"half a section", "[report\nfont=\ncolor=#12\n"},
        // Values out of a readable range are damage too, and are not saved back.
        {"a font of 100000 pt and a clear colour",
         "[report]\nfont=\"Liberation Serif,100000,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n"
         "color=#00000000\n"},
        {"a font of 2147483647 px",
         "[report]\nfont=\"Liberation Serif,-1,2147483647,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n"},
        {"a font of 2 pt",
         "[report]\nfont=\"Liberation Serif,2,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n"},
        {"a folder in place of the file", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QString path = QDir(folder()).filePath(QString::fromLatin1(c.label) + ".ini");
        if (c.content.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(path));
        } else {
            // Closed at the end of this branch, so the bytes are on disk before QSettings reads
            // them.
            QFile damaged(path);
            ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
            damaged.write(c.content);
        }
        // New windows for each case keep one case's values from reaching the next.
        ProgramRun run;
        const QSettings settings(path, QSettings::IniFormat);
        RestoreSettings(settings, run.forms, run.set->windows());
        EXPECT_EQ(run.forms.Form13->look(), look);
        EXPECT_TRUE(run.forms.Form13->saveFolder().isEmpty());
        EXPECT_EQ(run.forms.Form1->frameGeometry().topLeft(), mainPlace);
    }
}

} // namespace
