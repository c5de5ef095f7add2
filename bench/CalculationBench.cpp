/*
 * Times one calculation at three depths: the number profile alone, the whole Calculate command
 * through the real forms on a fake platform, and the reading and decoding of the selected files.
 * The two that need texts build a generated library before their timed loop, so making it is not
 * counted.
 */
#include "GeneratedLibrary.h"

#include "core/AnsiCodec.h"
#include "core/Calculation.h"
#include "core/DateText.h"
#include "core/NumberProfile.h"
#include "forms/FormSet.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "forms/Unit13.h"
#include "platform/FakePlatform.h"
#include "textlib/MemoText.h"
#include "textlib/TextLibrary.h"
#include "textlib/TextReading.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

using namespace zifarion;

namespace {

void BM_NumberProfile(benchmark::State& state)
{
    const QString name = QStringLiteral("АЛЕКСАНДР");
    const QString date = QStringLiteral("10.01.1960");
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculateNumberProfile(name, date));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NumberProfile);

// The Calculate command of the main window, from the press of the button to
// the assembled report, with every text read from a library of real size.
void BM_CalculateCommand(benchmark::State& state)
{
    GeneratedLibrary library;
    const QString previous = QDir::currentPath();
    // The working directory belongs to the whole process, so the old one is kept and put back at
    // the end for whatever benchmark runs next.
    QDir::setCurrent(library.zifarionFolder());
    FakePlatform platform;
    Forms forms;
    // Must come before the loop, which reaches the windows through forms.
    const auto windows = CreateForms(forms, platform);
    for (auto _ : state) {
        // A hidden report window assembles the whole report on every command.
        forms.Form13->hide();
        forms.Form1->Button1Click(forms.Form1);
        benchmark::DoNotOptimize(forms.Form13->memoText().text().size());
    }
    // A failed command would still yield a time, so the platform's recorded calls are searched
    // after the loop, and the first one containing "error" marks the run as failed.
    const QStringList errors = platform.calls.filter(QStringLiteral("error"));
    if (!errors.isEmpty())
        state.SkipWithError(errors.first().toUtf8().constData());
    state.counters["reportChars"] = static_cast<double>(forms.Form13->memoText().text().size());
    QDir::setCurrent(previous);
}
BENCHMARK(BM_CalculateCommand)->Unit(benchmark::kMicrosecond);

// Only reading and decoding the texts the same command selects.
void BM_ReadSelectedFiles(benchmark::State& state)
{
    GeneratedLibrary library;
    const QString date = QStringLiteral("10.01.1960");
    const QString name = QStringLiteral("АЛЕКСАНДР");
    // The selection is made once, outside the timing, and with a fixed current date, so it does
    // not change with the day of the run.
    const LibrarySelection files =
        Calculate({name, date, DateText(QDate(2025, 12, 14))}).value().files;
    const TextLibrary texts(library.root());
    for (auto _ : state) {
        qsizetype characters = 0;
        for (const LibraryFile& file : files) {
            QFile input(texts.pathOf(file));
            if (!input.open(QIODevice::ReadOnly)) {
                state.SkipWithError("a generated file is missing");
                return;
            }
            characters += FromAnsi(input.readAll()).size();
        }
        // Using the total keeps the compiler from dropping the decoding as unused work.
        benchmark::DoNotOptimize(characters);
    }
    state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_ReadSelectedFiles)->Unit(benchmark::kMicrosecond);

} // namespace
