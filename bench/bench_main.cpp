#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

// The chart benchmarks paint with QPainter and need a GUI application; offscreen keeps
// them independent of any display.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
