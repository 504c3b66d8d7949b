// SPDX-License-Identifier: MIT

#include "calc/characteristic.hpp"
#include "calc/core_calc.hpp"
#include "calc/design_state.hpp"
#include "calc/load_calc.hpp"
#include "chart/tchart.hpp"
#include "readouts/readout_texts.hpp"
#include "tests/fixtures/starting_design.hpp"
#include "window/load_chart.hpp"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr int chartWidthPx = 537;
constexpr int chartHeightPx = 273;
constexpr int pointsPerPage = 20; // Pz slider maximum 200 % / 10

// The chart as the main window dresses it: two series, titles, pens.
struct DressedChart {
    explicit DressedChart(bool view3D) {
        chart.resize(chartWidthPx, chartHeightPx);
        series = dressLoadChart(chart);
        chart.SetView3D(view3D);
        chart.SetMaxPointsPerPage(pointsPerPage);
    }

    // Clear and refill both series from the characteristic, as the chart timer does.
    void rebuild(const calc::DesignState& s) {
        series.reference->Clear();
        series.loaded->Clear();
        const auto points = calc::characteristicPoints(
            s, pointsPerPage, [](int i) { return readouts::chartPointLabel(i, ","); });
        addCharacteristic(series, points);
        // The chart's queued change check is part of what a rebuild costs.
        QCoreApplication::sendPostedEvents(&chart);
    }

    void paint(QImage& image) const {
        QPainter painter(&image);
        chart.Render(painter, image.rect());
    }

    TChart chart;
    LoadChartSeries series;
};

// 2D and 3D, medians of ten repetitions.
void inBothViews(benchmark::internal::Benchmark* b) {
    b->ArgName("view3D")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
    b->Repetitions(10)->ReportAggregatesOnly(true);
}

void BM_ChartRebuildAndPaint(benchmark::State& state) {
    const calc::DesignState s = fixtures::computedDesign();
    DressedChart dressed(state.range(0) != 0);
    QImage image(chartWidthPx, chartHeightPx, QImage::Format_RGB32);
    for (auto _ : state) {
        dressed.rebuild(s);
        dressed.paint(image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ChartRebuildAndPaint)->Apply(inBothViews);

void BM_ChartPaint(benchmark::State& state) {
    const calc::DesignState s = fixtures::computedDesign();
    DressedChart dressed(state.range(0) != 0);
    dressed.rebuild(s);
    QImage image(chartWidthPx, chartHeightPx, QImage::Format_RGB32);
    for (auto _ : state) {
        dressed.paint(image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ChartPaint)->Apply(inBothViews);

} // namespace
