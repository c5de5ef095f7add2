#include "forms/EmbeddedResources.h"
#include "forms/WindowLook.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

// The Calculate command runs the real windows, so the benchmarks need an
// application; the offscreen platform keeps them off the screen.
int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    zifarion::LoadEmbeddedResources();
    zifarion::RegisterFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
