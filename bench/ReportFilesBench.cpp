#include "GeneratedLibrary.h"
#include "GeneratedPeople.h"

#include "cli/FreedMemory.h"
#include "cli/ReportCommand.h"
#include "cli/Request.h"
#include "cli/RequestReport.h"
#include "textlib/PreparedReports.h"
#include "textlib/TextLibrary.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace zifarion;

namespace {

constexpr int kPeople = 500;

// zifarion-report --batch FILE --out-dir DIR: every report saved as a file.
void BM_ReportFilesBatch(benchmark::State& state)
{
    GeneratedLibrary library;
    QTemporaryDir folder;
    const QString batch = folder.filePath(QStringLiteral("people.txt"));
    QFile file(batch);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(GeneratedPeople(kPeople).join('\n') + '\n') < 0) {
        state.SkipWithError("cannot write the batch");
        return;
    }
    file.close();
    const QString reports = folder.filePath(QStringLiteral("reports"));
    QDir().mkpath(reports);
    const QStringList arguments = {"zifarion-report", "--batch", batch,
                                   "--out-dir",       reports,   "--library",
                                   library.root(),    "--today", "14.12.2025"};
    std::FILE* const nowhere = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        if (cli::RunReportCommand(arguments, nowhere, nowhere) != cli::kExitOk)
            state.SkipWithError("a line failed");
    }
    std::fclose(nowhere);
    state.SetItemsProcessed(state.iterations() * kPeople);
}
// Wall-clock time: the files are saved on threads of their own.
BENCHMARK(BM_ReportFilesBatch)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same reports, read from the same library once and made into the bytes
// a file would hold, without writing them.
void BM_ReportsInMemory(benchmark::State& state)
{
    GeneratedLibrary library;
    const QList<QByteArray> people = GeneratedPeople(kPeople);
    const TextLibrary texts(library.root());
    const QString today = QStringLiteral("14.12.2025");
    // As the command does, so that both keep their memory alike.
    cli::KeepFreedMemory();
    for (auto _ : state) {
        PreparedReports reports(texts, ReportEncoding::Windows1251);
        for (const QByteArray& line : people) {
            const cli::Request request = cli::ParseBatchLine(line, false);
            benchmark::DoNotOptimize(cli::RequestReportBytes(request, today, reports).size());
        }
    }
    state.SetItemsProcessed(state.iterations() * kPeople);
}
BENCHMARK(BM_ReportsInMemory)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
