// SPDX-License-Identifier: MIT

#include "window/load_chart.hpp"

#include "chart/tchart.hpp"

LoadChartSeries dressLoadChart(TChart& chart) {
    const LoadChartLook look = loadChartLook();
    const LoadChartSeries series{chart.AddSeries(), chart.AddSeries()};
    chart.SetTitleColor(look.titleColour);
    retitleLoadChart(chart);
    series.reference->SetPen(look.referencePen);
    series.loaded->SetPen(look.loadedPen);
    return series;
}

void retitleLoadChart(TChart& chart) {
    const LoadChartLook look = loadChartLook();
    chart.SetTitle(look.title);
    chart.SetBottomAxisTitle(look.bottomTitle);
    chart.SetLeftAxisTitle(look.leftTitle);
}

void addCharacteristic(const LoadChartSeries& series,
                       std::span<const calc::CharacteristicPoint> points) {
    for (const calc::CharacteristicPoint& pt : points) {
        const QString label = QString::fromStdString(pt.label);
        series.loaded->AddXY(static_cast<double>(pt.x), static_cast<double>(pt.y), label,
                             loadedPointColour());
        series.reference->AddXY(static_cast<double>(pt.x), static_cast<double>(pt.reference), label,
                                referencePointColour());
    }
}
