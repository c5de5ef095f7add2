#include "CountingAllocator.h"
#include "GeneratedPeople.h"

#include "cli/ExitStatus.h"
#include "cli/ReportCommand.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace zifarion;

namespace {

constexpr int kLines = 100000;

// A batch file of `count` generated lines in `folder`; empty if it could not be written.
QString BatchFile(const QTemporaryDir& folder, int count)
{
    const QString path = folder.filePath(QStringLiteral("people-%1.txt").arg(count));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(GeneratedPeople(count).join('\n') + '\n') < 0)
        return QString();
    return path;
}

// zifarion-report --batch FILE --format json into /dev/null; the allocations
// a run makes, or -1 when it failed.
long long RunJsonBatch(const QString& batch, std::FILE* nowhere)
{
    const long long before = AllocationCount();
    const int status = cli::RunReportCommand(
        {"zifarion-report", "--batch", batch, "--format", "json", "--today", "14.12.2025"}, nowhere,
        nowhere);
    return status == cli::kExitOk ? AllocationCount() - before : -1;
}

// The JSON batch of generated lines. allocationsPerLine counts what a line
// allocates once the batch runs: the difference between a run of twice the
// lines and a run of the lines, per line; 0 means none.
void BM_JsonBatch(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString lines = BatchFile(folder, kLines);
    const QString twice = BatchFile(folder, 2 * kLines);
    std::FILE* const nowhere = std::fopen("/dev/null", "w");
    if (lines.isEmpty() || twice.isEmpty() || !nowhere) {
        state.SkipWithError("cannot write the batch");
        return;
    }
    // The first run also makes what the program makes once (the catalogue, its paths).
    RunJsonBatch(lines, nowhere);
    const long long once = RunJsonBatch(lines, nowhere);
    const long long doubled = RunJsonBatch(twice, nowhere);
    for (auto _ : state) {
        if (RunJsonBatch(lines, nowhere) < 0)
            state.SkipWithError("the batch failed");
    }
    std::fclose(nowhere);
    state.SetItemsProcessed(state.iterations() * kLines);
    state.counters["allocationsPerLine"] = static_cast<double>(doubled - once) / kLines;
}
BENCHMARK(BM_JsonBatch)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
