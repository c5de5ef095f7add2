#include "GeneratedLibrary.h"
#include "XServer.h"

#include "app/StartUp.h"
#include "forms/DatePicker.h"
#include "forms/EmbeddedResources.h"
#include "forms/FormSet.h"
#include "forms/Forms.h"
#include "forms/MemoView.h"
#include "forms/Unit1.h"
#include "forms/Unit13.h"
#include "forms/WindowLook.h"
#include "platform/DesktopPlatform.h"
#include "platform/RussianLanguage.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

// From Enter pressed in the main window's name field to the report's new
// text on screen, on the xcb platform under a window manager: the key goes
// through the X server, and the time ends when the report memo's paint has
// been flushed to the window and the server has taken it.
// Usage: zifarion-keypress-bench [--presses N] [--processes K]

using namespace std::chrono_literals;
using namespace zifarion;

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const QString& why)
{
    std::fprintf(stderr, "zifarion-keypress-bench: %s\n", qPrintable(why));
    std::exit(1);
}

double MillisecondsSince(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// Milliseconds after the press: the key reached the name field, the
// command's handler returned, the memo began its paint, the paint is on screen.
struct PressTimes {
    double delivered = 0, handled = 0, painted = 0, shown = 0;
};

// Lets events run, sleeping between them, for `time`.
void RunEventsFor(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

void RunEventsUntil(const std::function<bool()>& done, const QString& failure)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(10s, &loop, [&] { loop.exit(1); });
    if (loop.exec() != 0)
        Fail(failure);
}

// Follows one press: its Return in the name field, the end of the command,
// and the first paint of the report memo after its text changed.
class PressWatch : public QObject {
public:
    PressWatch(TForm1& main, MemoView& memo, Clock::time_point& start)
        : m_field(main.Edit1), m_viewport(memo.viewport()), m_start(start)
    {
        m_field->installEventFilter(this);
        m_viewport->installEventFilter(this);
        connect(main.Button1, &QPushButton::clicked, this,
                [this] { m_times.handled = MillisecondsSince(m_start, Clock::now()); });
        connect(&memo, &QPlainTextEdit::textChanged, this, [this] { m_textChanged = true; });
    }

    // Runs events until the paint has been done and flushed, and the server
    // has taken it; false if that takes longer than ten seconds.
    bool waitForReport()
    {
        QTimer::singleShot(10s, &m_loop, [this] { m_loop.exit(1); });
        if (m_loop.exec() != 0)
            return false;
        WaitForServer();
        m_times.shown = MillisecondsSince(m_start, Clock::now());
        return true;
    }
    const PressTimes& times() const { return m_times; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto now = Clock::now();
        if (watched == m_field && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return && m_times.delivered == 0)
            m_times.delivered = MillisecondsSince(m_start, now);
        // The loop ends once the paint event and the flush that follows it are done.
        if (watched == m_viewport && event->type() == QEvent::Paint && m_textChanged &&
            m_times.painted == 0) {
            m_times.painted = MillisecondsSince(m_start, now);
            m_loop.quit();
        }
        return false;
    }

private:
    QWidget* m_field;
    QWidget* m_viewport;
    Clock::time_point& m_start;
    QEventLoop m_loop;
    PressTimes m_times;
    bool m_textChanged = false;
};

// The program's windows over a generated text library, started as the
// program starts them, with no wait for the splash.
class Session {
public:
    Session() : m_platform(EmbeddedMusic())
    {
        QDir::setCurrent(m_library.zifarionFolder());
        m_windows = StartUp(m_forms, m_platform, 0ms);
        RunEventsUntil([this] { return m_forms.Form1->isActiveWindow(); },
                       QStringLiteral("the main window never became active: is a window "
                                      "manager running?"));
        // As long as a person takes to type a name at the least.
        RunEventsFor(300ms);
    }

    Forms& forms() { return m_forms; }

private:
    GeneratedLibrary m_library;
    DesktopPlatform m_platform;
    Forms m_forms;
    std::unique_ptr<FormSet> m_windows;
};

// Fills the main window and presses Enter in its name field, with the
// keyboard focus there and the program idle.
PressTimes PressEnter(Session& session, XKeyboard& keyboard, const QString& name)
{
    TForm1& main = *session.forms().Form1;
    main.Edit1->setText(name);
    main.DateTimePicker1->setDate(QDate(1984, 7, 23));
    main.raise();
    main.activateWindow();
    main.Edit1->setFocus(Qt::OtherFocusReason);
    RunEventsUntil([&] { return main.isActiveWindow() && main.Edit1->hasFocus(); },
                   QStringLiteral("the main window did not get the keyboard focus"));
    RunEventsFor(150ms);

    Clock::time_point start;
    PressWatch watch(main, *session.forms().Form13->Memo1, start);
    start = Clock::now();
    keyboard.pressReturn();
    if (!watch.waitForReport())
        Fail(QStringLiteral("the report was not painted within ten seconds of Enter"));
    return watch.times();
}

const QString kNames[] = {QStringLiteral("АЛЕКСАНДР"), QStringLiteral("МАРИЯ")};

void Print(const char* what, std::vector<PressTimes> runs)
{
    const auto median = [&runs](double PressTimes::*field) {
        std::vector<double> values;
        for (const PressTimes& run : runs)
            values.push_back(run.*field);
        std::sort(values.begin(), values.end());
        const std::size_t middle = values.size() / 2;
        return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    };
    const auto [least, most] =
        std::minmax_element(runs.begin(), runs.end(), [](const PressTimes& a, const PressTimes& b) {
            return a.shown < b.shown;
        });
    std::printf("%-30s %6.1f %6.1f %6.1f %6.1f   %6.1f-%-6.1f %3zu\n", what,
                median(&PressTimes::delivered), median(&PressTimes::handled),
                median(&PressTimes::painted), median(&PressTimes::shown), least->shown, most->shown,
                runs.size());
    std::fflush(stdout);
}

// One fresh process, one press: the times on one line of standard output.
int FirstPressOfAProcess(XKeyboard& keyboard)
{
    Session session;
    const PressTimes times = PressEnter(session, keyboard, kNames[0]);
    std::printf("%f %f %f %f\n", times.delivered, times.handled, times.painted, times.shown);
    return 0;
}

PressTimes RunFreshProcess()
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first-press")});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        Fail(QStringLiteral("a fresh process for the first press failed"));
    const QList<QByteArray> fields = child.readAllStandardOutput().simplified().split(' ');
    if (fields.size() != 4)
        Fail(QStringLiteral("a fresh process printed no times"));
    return {fields[0].toDouble(), fields[1].toDouble(), fields[2].toDouble(), fields[3].toDouble()};
}

int Measure(XKeyboard& keyboard, int presses, int processes)
{
    std::printf("ms after the press (medians)       key handled  paint   shown   shown "
                "range  runs\n");
    std::vector<PressTimes> first;
    for (int i = 0; i < processes; ++i)
        first.push_back(RunFreshProcess());
    Print("first press, fresh process", first);

    // Closed and open in turn, so that both meet the same load.
    // The names take turns, so that each press brings a new report.
    Session session;
    PressEnter(session, keyboard, kNames[1]);
    std::vector<PressTimes> closed, open;
    for (int i = 0; i < presses; ++i) {
        session.forms().Form13->close();
        closed.push_back(PressEnter(session, keyboard, kNames[0]));
        open.push_back(PressEnter(session, keyboard, kNames[1]));
    }
    Print("report window closed", closed);
    Print("report window open", open);
    return 0;
}

int Option(const QStringList& arguments, const QString& name, int fallback)
{
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1].toInt() : fallback;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "zifarion-keypress-bench: DISPLAY is not set; it needs an X server "
                             "with a window manager (bench/keypress.sh starts Xvfb and "
                             "openbox)\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zifarion"));
    UseRussianLanguage(application);
    LoadEmbeddedResources();
    RegisterFontSubstitutes();

    QString error;
    const std::unique_ptr<XKeyboard> keyboard = XKeyboard::Open(error);
    if (!keyboard)
        Fail(error);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.contains(QStringLiteral("--first-press")))
        return FirstPressOfAProcess(*keyboard);
    return Measure(*keyboard, Option(arguments, QStringLiteral("--presses"), 20),
                   Option(arguments, QStringLiteral("--processes"), 10));
}
