// SPDX-License-Identifier: MIT

#include "calc/characteristic.hpp"
#include "tests/fixtures/starting_design.hpp"
#include "window/load_chart.hpp"

#include <QChart>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QPalette>
#include <QValueAxis>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <string>

// The peer for the chart's rebuild and paint: Qt Charts drawing the same two 21-point
// lines, smoothed, into an image of the same size. Its setup favours it a little: the
// series are refilled with one replace() each and the axes are plain value axes.

namespace {

constexpr int chartWidthPx = 537;
constexpr int chartHeightPx = 273;
constexpr int pointsPerPage = 20;
constexpr double lastOnPage = 190.0; // % of Sn, x of the twentieth point

struct QtChartsPeer {
    QtChartsPeer() {
        const LoadChartLook& look = loadChartLook();
        chart->setTitle(look.title);
        chart->setTitleBrush(look.titleColour);
        chart->setTitleFont(QFont(QStringLiteral("Arial"), 8));
        chart->legend()->hide();
        chart->setAnimationOptions(QChart::NoAnimation);
        chart->setBackgroundRoundness(0);
        chart->setDropShadowEnabled(false);
        reference->setPen(look.referencePen);
        loaded->setPen(look.loadedPen);
        chart->addSeries(reference);
        chart->addSeries(loaded);
        x->setTitleText(look.bottomTitle);
        y->setTitleText(look.leftTitle);
        x->setTickCount(11);
        y->setTickCount(8);
        for (QValueAxis* axis : {x, y}) {
            axis->setLabelsFont(QFont(QStringLiteral("Arial"), 8));
            axis->setTitleFont(QFont(QStringLiteral("Arial"), 8));
        }
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        for (QLineSeries* series : {reference, loaded}) {
            series->attachAxis(x);
            series->attachAxis(y);
        }
        // As a chart view would, the scene paints the background around the chart.
        scene.setBackgroundBrush(QGuiApplication::palette().color(QPalette::Button));
        chart->setBackgroundBrush(QGuiApplication::palette().color(QPalette::Button));
        scene.addItem(chart); // the scene owns the chart, the chart its series and axes
        chart->setGeometry(0, 0, chartWidthPx, chartHeightPx);
        QCoreApplication::sendPostedEvents();
    }

    // Refill both lines and scale the axes as the chart does automatically.
    void rebuild(const calc::DesignState& s) {
        const auto points =
            calc::characteristicPoints(s, pointsPerPage, [](int) { return std::string(); });
        QList<QPointF> under;
        QList<QPointF> noLoad;
        double low = static_cast<double>(points.front().y);
        double high = low;
        for (const calc::CharacteristicPoint& pt : points) {
            const double px = static_cast<double>(pt.x);
            const double py = static_cast<double>(pt.y);
            const double ref = static_cast<double>(pt.reference);
            under.append({px, py});
            noLoad.append({px, ref});
            low = std::min({low, py, ref});
            high = std::max({high, py, ref});
        }
        loaded->replace(under);
        reference->replace(noLoad);
        x->setRange(0.0, lastOnPage);
        y->setRange(low, high);
        QCoreApplication::sendPostedEvents();
    }

    void paint(QImage& image) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(image.rect()), QRectF(0, 0, chartWidthPx, chartHeightPx));
    }

    QGraphicsScene scene;
    QChart* chart = new QChart;
    QLineSeries* reference = new QLineSeries;
    QLineSeries* loaded = new QLineSeries;
    QValueAxis* x = new QValueAxis;
    QValueAxis* y = new QValueAxis;
};

void BM_QtChartsRebuildAndPaint(benchmark::State& state) {
    const calc::DesignState s = fixtures::computedDesign();
    QtChartsPeer peer;
    QImage image(chartWidthPx, chartHeightPx, QImage::Format_RGB32);
    for (auto _ : state) {
        peer.rebuild(s);
        peer.paint(image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_QtChartsRebuildAndPaint)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

} // namespace
