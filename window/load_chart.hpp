// SPDX-License-Identifier: MIT

#pragma once

#include "calc/characteristic.hpp"
#include "printout/load_chart_model.hpp"

#include <span>

class TChart;
class TFastLineSeries;

// The window's load-characteristic chart: the widget dressed in the look the printed sheet
// shares (printout/load_chart_model.hpp).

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
