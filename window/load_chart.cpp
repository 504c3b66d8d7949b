// SPDX-License-Identifier: MIT

#include "window/load_chart.hpp"

#include "chart/chart_model.hpp"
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

namespace {

// The colours are stored with the points, as the classic chart keeps them; the lines are
// drawn in the series pens.
const QColor loadedColour(255, 0, 0);
const QColor referenceColour(255, 255, 0);

} // namespace

void addCharacteristic(const LoadChartSeries& series,
                       std::span<const calc::CharacteristicPoint> points) {
    for (const calc::CharacteristicPoint& pt : points) {
        const QString label = QString::fromStdString(pt.label);
        series.loaded->AddXY(static_cast<double>(pt.x), static_cast<double>(pt.y), label,
                             loadedColour);
        series.reference->AddXY(static_cast<double>(pt.x), static_cast<double>(pt.reference), label,
                                referenceColour);
    }
}

chart::ChartModel loadChartModel(std::span<const calc::CharacteristicPoint> points,
                                 int pointsPerPage) {
    const LoadChartLook look = loadChartLook();
    chart::ChartModel model;
    chart::LineSeries& reference = model.lineSeries(model.addLineSeries());
    reference.setPen(look.referencePen);
    chart::LineSeries& loaded = model.lineSeries(model.addLineSeries());
    loaded.setPen(look.loadedPen);
    model.setTitleColour(look.titleColour);
    model.setTitle(look.title);
    model.setBottomAxisTitle(look.bottomTitle);
    model.setLeftAxisTitle(look.leftTitle);
    model.setView3D(true);
    model.setMaxPointsPerPage(pointsPerPage);
    for (const calc::CharacteristicPoint& pt : points) {
        const QString label = QString::fromStdString(pt.label);
        loaded.addXY(static_cast<double>(pt.x), static_cast<double>(pt.y), label, loadedColour);
        reference.addXY(static_cast<double>(pt.x), static_cast<double>(pt.reference), label,
                        referenceColour);
    }
    return model;
}
