// SPDX-License-Identifier: MIT

#include "bench/median_ratio.hpp"

#include <QApplication>
#include <array>
#include <benchmark/benchmark.h>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string>
#if defined(__unix__)
#include <unistd.h>
#endif

namespace {

// The chart's rebuild and paint in 2D against Qt Charts doing the same, in one run.
constexpr const char* oursIn2D = "BM_ChartRebuildAndPaint/view3D:0";
constexpr const char* qtCharts = "BM_QtChartsRebuildAndPaint";
constexpr double ratioTarget = 0.8;

std::string fixed(double value, int decimals) {
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, decimals);
    return error == std::errc{} ? std::string(buffer.data(), end) : std::string("?");
}

void reportChartRatio(const MedianRecorder& medians) {
    const auto ratio = medians.ratio(oursIn2D, qtCharts);
    if (!ratio) {
#ifndef MAVEK_QT_CHARTS_PEER
        std::cout << "\nNo Qt Charts peer in this build (qt6-charts-dev missing): no ratio.\n";
#endif
        return;
    }
    std::cout << "\nChart rebuild and paint, 2D: " << fixed(*ratio, 2) << " x Qt Charts ("
              << fixed(*medians.median(oursIn2D), 1) << " us against "
              << fixed(*medians.median(qtCharts), 1)
              << " us, medians of CPU time); target <= " << fixed(ratioTarget, 1) << ", "
              << (*ratio <= ratioTarget ? "met" : "MISSED") << "\n";
}

// Colours only on a terminal, as the library's own reporter does by default.
benchmark::ConsoleReporter::OutputOptions consoleOptions() {
#if defined(__unix__)
    if (isatty(STDOUT_FILENO) != 0) {
        return benchmark::ConsoleReporter::OO_Color;
    }
#endif
    return benchmark::ConsoleReporter::OO_None;
}

} // namespace

// The chart benchmarks paint with QPainter and need a GUI application; offscreen keeps
// them independent of any display.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    MedianRecorder medians(consoleOptions());
    benchmark::RunSpecifiedBenchmarks(&medians);
    benchmark::Shutdown();
    reportChartRatio(medians);
    return 0;
}
