// SPDX-License-Identifier: MIT

#pragma once

#include "calc/characteristic.hpp"

#include <QColor>
#include <QPen>
#include <QString>
#include <span>

class TChart;
namespace chart {
class ChartModel;
}
class TFastLineSeries;

// The load-characteristic chart as the window shows it, in one place for the window, the
// benchmarks and any peer drawn for comparison.

// Titles and pens.
struct LoadChartLook {
    QString title;
    QColor titleColour;
    QString bottomTitle;
    QString leftTitle;
    QPen referencePen; // Series1, the no-load voltage U2
    QPen loadedPen;    // Series2, the voltage under load
};
// In the installed language.
LoadChartLook loadChartLook();

// The two series the window draws, the reference line behind the loaded one.
struct LoadChartSeries {
    TFastLineSeries* reference = nullptr; // Series1
    TFastLineSeries* loaded = nullptr;    // Series2
};

// Adds both series to chart and gives it the look above.
LoadChartSeries dressLoadChart(TChart& chart);
// The titles again, after the language changed.
void retitleLoadChart(TChart& chart);

// Adds every point to both series, the loaded one first at each step; clearing them is the
// caller's, as is the order of that against its timer.
void addCharacteristic(const LoadChartSeries& series,
                       std::span<const calc::CharacteristicPoint> points);

// The same chart as a model, without a widget: dressed as the window's chart starts (3D,
// unzoomed), `points` added, the first `pointsPerPage` of them shown. What --pdf draws.
chart::ChartModel loadChartModel(std::span<const calc::CharacteristicPoint> points,
                                 int pointsPerPage);
