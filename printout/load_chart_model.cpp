// SPDX-License-Identifier: MIT

#include "printout/load_chart_model.hpp"

#include "chart/chart_model.hpp"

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
        loaded.addXY(static_cast<double>(pt.x), static_cast<double>(pt.y), label,
                     loadedPointColour());
        reference.addXY(static_cast<double>(pt.x), static_cast<double>(pt.reference), label,
                        referencePointColour());
    }
    return model;
}
