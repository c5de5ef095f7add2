/*
 * Checks how the program starts and ends: the order in which splash, music and windows appear,
 * that closing the main window ends the event loop, that a hung sound server delays neither, and
 * that settings which are no regular file are refused. The first test watches start-up through an
 * event filter on the application, since the order can be seen only while StartUp runs. The tests
 * that enter the event loop arm a watchdog first, so a loop that does not end becomes a failure
 * instead of a hang.
 */
#include "app/StartUp.h"
#include "QtPrinters.h"
#include "forms/EmbeddedResources.h"
#include "forms/FormSet.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "forms/Unit11.h"
#include "platform/DesktopPlatform.h"
#include "platform/FakePlatform.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

#ifndef Q_OS_WIN
#include "HungAudioOutput.h"
#include "platform/MusicPlayer.h"
#endif

using namespace std::chrono_literals;
using namespace zifarion;

namespace {

constexpr auto kShortSplash = 150ms;

// Goes through all top-level widgets, hidden ones included, so a splash that was hidden but not
// destroyed still counts.
int SplashWindows()
{
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        count += window->inherits("zifarion::TForm15");
    return count;
}

// Watches the windows come and go during start-up and notes, as each one is
// shown or hidden, what has happened by then.
class StartUpLog : public QObject {
public:
    // The clock starts here, so the log must be made before StartUp is called; the forms and the
    // platform must outlive it.
    StartUpLog(const Forms& forms, const FakePlatform& platform)
        : m_forms(forms), m_platform(platform)
    {
        m_clock.start();
        qApp->installEventFilter(this);
    }
    ~StartUpLog() override { qApp->removeEventFilter(this); }

    QStringList events;
    // These five start at values the test rejects, so a splash or main window that is never shown
    // fails the test instead of passing unnoticed.
    bool windowsExistedAtSplash = true;
    bool musicBeforeSplash = true;
    int splashesAtMainWindow = -1;
    qint64 mainWindowShownAfter = -1;
    bool musicBeforeMainWindow = false;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        const bool shown = event->type() == QEvent::Show;
        // An application-wide filter receives the events of all objects, child widgets too; the
        // type test comes before the cast, and isWindow() leaves buttons and the like out of the
        // log.
        if (!(shown || event->type() == QEvent::Hide) || !object->isWidgetType() ||
            !static_cast<QWidget*>(object)->isWindow())
            return false;
        events << QStringLiteral("%1 %2").arg(shown ? "show" : "hide", object->objectName());
        if (shown && object->objectName() == QStringLiteral("Form15")) {
            windowsExistedAtSplash = m_forms.Form1 != nullptr;
            // Any call of the platform counts here, not just the one that plays music.
            musicBeforeSplash = !m_platform.calls.isEmpty();
        }
        if (shown && object->objectName() == QStringLiteral("Form1")) {
            splashesAtMainWindow = SplashWindows();
            mainWindowShownAfter = m_clock.elapsed();
            musicBeforeMainWindow = m_platform.calls.contains(QStringLiteral("play music"));
        }
        // False lets the event go on to its receiver; true would swallow it and change the
        // start-up being watched.
        return false;
    }

private:
    const Forms& m_forms;
    const FakePlatform& m_platform;
    QElapsedTimer m_clock;
};

TEST(StartUp, SplashFirstThenTheWindowsInOrderThenOnlyTheMainWindow)
{
    FakePlatform platform;
    Forms forms;
    std::unique_ptr<FormSet> windows;
    {
        // The inner block ends the log, and with it the filter, before the windows are destroyed
        // further down.
        StartUpLog log(forms, platform);
        windows = StartUp(forms, platform, kShortSplash);

        EXPECT_EQ(log.events, (QStringList{"show Form15", "hide Form15", "show Form1"}));
        EXPECT_FALSE(log.windowsExistedAtSplash);
        EXPECT_FALSE(log.musicBeforeSplash);
        // The clock began before StartUp, so a splash held for its 150 ms puts the main window at
        // 150 or later.
        EXPECT_GE(log.mainWindowShownAfter, kShortSplash.count());
        EXPECT_EQ(log.splashesAtMainWindow, 0) << "no splash, visible or hidden";
        EXPECT_TRUE(log.musicBeforeMainWindow);
    }

    const std::vector<TForm*> made = windows->windows();
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(made.front(), static_cast<TForm*>(forms.Form1));
    int previous = 0;
    for (TForm* window : made) {
        SCOPED_TRACE(window->objectName().toStdString());
        // Drops the four letters of "Form": "Form11" gives 11. A name without a number gives 0,
        // which fails the comparison with the previous one.
        const int number = window->objectName().mid(4).toInt();
        EXPECT_GT(number, previous) << "made in the order of their numbers";
        previous = number;
        const bool main = window == made.front();
        EXPECT_EQ(window->isVisible(), main);
        // With this attribute on the main window alone, the other windows neither end the program
        // when closed nor keep it running.
        EXPECT_EQ(window->testAttribute(Qt::WA_QuitOnClose), main);
    }
    // The last window made is Form14, so the splash, Form15, is not in the set.
    EXPECT_EQ(previous, 14);

    windows.reset();
    EXPECT_EQ(forms.Form1, nullptr) << "no reference outlives its window";
}

TEST(StartUp, ClosingTheMainWindowEndsTheLoopWhileOtherWindowsAreOpen)
{
    FakePlatform platform;
    Forms forms;
    const std::unique_ptr<FormSet> windows = StartUp(forms, platform, 1ms);
    // The windows a user can open from the menu stay open behind it.
    int open = 0;
    for (TForm* window : windows->windows()) {
        if (window->inherits("zifarion::MenuWindow")) {
            window->show();
            ++open;
        }
    }
    ASSERT_EQ(open, 3);

    // The zero timer fires once exec() runs; closing the window before that would leave the loop
    // nothing to react to.
    QTimer::singleShot(0, forms.Form1, [&forms] { forms.Form1->close(); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Exit code 1 differs from the 0 of a normal end, so the check on exec() tells the two apart.
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { QApplication::exit(1); });
    watchdog.start(5000);
    EXPECT_EQ(QApplication::exec(), 0) << "the loop went on after the main window closed";
}

#ifndef Q_OS_WIN
// The music's sound server never answers: the windows come up, the music
// buttons answer and the program ends as if there were no sound at all.
TEST(StartUp, AHungSoundServerHoldsUpNeitherTheWindowsNorTheEnd)
{
    const auto gate = std::make_shared<Gate>();
    QElapsedTimer clock;
    clock.start();
    // Held by pointer so that its destruction can be timed at the end of the test.
    auto platform =
        std::make_unique<DesktopPlatform>(EmbeddedMusic(), std::make_unique<HungAudioOutput>(gate));
    Forms forms;
    std::unique_ptr<FormSet> windows = StartUp(forms, *platform, 1ms);
    ASSERT_TRUE(forms.Form1->isVisible());
    EXPECT_LT(clock.elapsed(), 3000);

    clock.restart();
    // click() runs the connected slots before it returns, so the time measured includes whatever
    // the handlers wait for.
    forms.Form11->BitBtn2->click();
    forms.Form11->BitBtn1->click();
    EXPECT_LT(clock.elapsed(), 100);

    QTimer::singleShot(0, forms.Form1, [&forms] { forms.Form1->close(); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { QApplication::exit(1); });
    watchdog.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    // The end waits for the music's thread only its short while.
    clock.restart();
    // The windows were started with this platform, so they go before it.
    windows.reset();
    platform.reset();
    EXPECT_LT(clock.elapsed(), MusicPlayer::kLongestWaitAtTheEnd.count() + 100);
    // Opened after the last measurement, so the timed parts all run against the closed gate.
    gate->open();
}
#endif

} // namespace

// Something else than a file where the settings are kept (a FIFO would hold
// QSettings' reading for ever): the program starts with the defaults.
TEST(StartUp, SettingsThatAreNoFileAreNeverOpened)
{
    // Points the user's settings at an empty temporary folder, so the result does not depend on
    // the settings of whoever runs the test.
    QTemporaryDir config;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
    ASSERT_TRUE(QDir(config.path()).mkpath(QStringLiteral("Zifarion")));
    const QString own = config.filePath(QStringLiteral("Zifarion/Zifarion.ini"));
    // QSettings also falls back to the organisation's file, so a FIFO there would block reading
    // just as the program's own would.
    const QString organisation = config.filePath(QStringLiteral("Zifarion.ini"));
    // With neither file present settings are still given: a missing file is no reason to refuse.
    EXPECT_NE(UserSettings(), nullptr);
    for (const QString& path : {own, organisation}) {
        SCOPED_TRACE(path.toStdString());
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        EXPECT_EQ(UserSettings(), nullptr);
        ASSERT_TRUE(QFile::remove(path));
        // A link to a device that never ends: the refusal has to look at what the link leads to,
        // not at the link.
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
        EXPECT_EQ(UserSettings(), nullptr);
        ASSERT_TRUE(QFile::remove(path));
    }
    // A regular file at the path refused before is accepted, so the refusal depends on the kind of
    // file and not on its place.
    QFile file(own);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[report]\ncolor=#008000\n");
    file.close();
    const std::unique_ptr<QSettings> settings = UserSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->value(QStringLiteral("report/color")).toString(),
              QStringLiteral("#008000"));
}
