#include "GeneratedLibrary.h"

#include "app/StartUp.h"
#include "forms/FormSet.h"
#include "forms/Forms.h"
#include "forms/MemoView.h"
#include "forms/Unit1.h"
#include "forms/Unit13.h"
#include "platform/FakePlatform.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEvent>
#include <QPushButton>

#include <benchmark/benchmark.h>

using namespace std::chrono_literals;
using namespace zifarion;

namespace {

// Lets events run until `widget` has been painted once more.
void WaitForPaint(QWidget* widget)
{
    struct PaintWatch : QObject {
        QWidget* watched = nullptr;
        bool painted = false;
        bool eventFilter(QObject* object, QEvent* event) override
        {
            painted = painted || (object == watched && event->type() == QEvent::Paint);
            return false;
        }
    } watch;
    watch.watched = widget;
    widget->installEventFilter(&watch);
    const QDeadlineTimer deadline(5s);
    while (!watch.painted && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    widget->removeEventFilter(&watch);
}

// The program as a person finds it after start-up: the main window shown and
// painted, and whatever was waiting for the idle time after it done.
std::unique_ptr<FormSet> StartedAndIdle(Forms& forms, Platform& platform)
{
    std::unique_ptr<FormSet> windows = StartUp(forms, platform, 0ms);
    WaitForPaint(forms.Form1);
    const QDeadlineTimer idle(200ms);
    while (!idle.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return windows;
}

// From the press of "Расчёт" to the report window's memo painted.
void PressAndSeeTheReport(Forms& forms)
{
    forms.Form1->Button1->click();
    WaitForPaint(forms.Form13->Memo1->viewport());
}

// The first press after start-up, each time in a fresh set of windows, the
// report window's first show and first paint included. Run it alone with
// --benchmark_min_time=0 for the very first press of a fresh process.
void BM_FirstCalculateCommand(benchmark::State& state)
{
    GeneratedLibrary library;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(library.zifarionFolder());
    FakePlatform platform;
    for (auto _ : state) {
        state.PauseTiming();
        Forms forms;
        std::unique_ptr<FormSet> windows = StartedAndIdle(forms, platform);
        state.ResumeTiming();
        PressAndSeeTheReport(forms);
        state.PauseTiming();
        windows.reset();
        state.ResumeTiming();
    }
    QDir::setCurrent(previous);
}
BENCHMARK(BM_FirstCalculateCommand)->Unit(benchmark::kMillisecond);

// A later press, after the user closed the report window: the same road.
void BM_LaterCalculateCommand(benchmark::State& state)
{
    GeneratedLibrary library;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(library.zifarionFolder());
    FakePlatform platform;
    Forms forms;
    std::unique_ptr<FormSet> windows = StartedAndIdle(forms, platform);
    PressAndSeeTheReport(forms);
    for (auto _ : state) {
        state.PauseTiming();
        forms.Form13->close();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        PressAndSeeTheReport(forms);
    }
    QDir::setCurrent(previous);
}
BENCHMARK(BM_LaterCalculateCommand)->Unit(benchmark::kMillisecond);

} // namespace
