// SPDX-License-Identifier: MIT

#include "window/load_chart.hpp"

#include "chart/tchart.hpp"

#include <QCoreApplication>

LoadChartLook loadChartLook() {
    // Flat caps keep the dots dots; square ones would stretch them into dashes.
    return {QCoreApplication::translate("LoadChart", "Usek=f(Pz,cos(fi))"),
            QColor(Qt::blue),
            QCoreApplication::translate("LoadChart", "Pz [W]"),
            QCoreApplication::translate("LoadChart", "Usek [V]"),
            QPen(QColor(0, 255, 0), 2, Qt::DotLine, Qt::FlatCap),
            QPen(QColor(255, 0, 0), 2, Qt::SolidLine)};
}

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
    // The colours are stored with the points, as the classic chart keeps them; the lines
    // are drawn in the series pens.
    const QColor red(255, 0, 0);
    const QColor yellow(255, 255, 0);
    for (const calc::CharacteristicPoint& pt : points) {
        const QString label = QString::fromStdString(pt.label);
        series.loaded->AddXY(static_cast<double>(pt.x), static_cast<double>(pt.y), label, red);
        series.reference->AddXY(static_cast<double>(pt.x), static_cast<double>(pt.reference), label,
                                yellow);
    }
}
