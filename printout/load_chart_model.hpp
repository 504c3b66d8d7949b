// SPDX-License-Identifier: MIT

#pragma once

#include "calc/characteristic.hpp"

#include <QColor>
#include <QPen>
#include <QString>
#include <span>

namespace chart {
class ChartModel;
}

// The load-characteristic chart as the window shows it, in one place for the window, the
// printed sheet, the benchmarks and any peer drawn for comparison.

// Titles and pens.
struct LoadChartLook {
    QString title;
    QColor titleColour;
    QString bottomTitle;
    QString leftTitle;
    QPen referencePen; // Series1, the no-load voltage U2
    QPen loadedPen;    // Series2, the voltage under load
};

// The colours stored with the points, as the classic chart keeps them; the lines are drawn in
// the pens.
inline QColor referencePointColour() {
    return {255, 255, 0};
}
inline QColor loadedPointColour() {
    return {255, 0, 0};
}

// In the installed language.
LoadChartLook loadChartLook();

// The same chart as a model, without a widget: dressed as the window's chart starts (3D,
// unzoomed), `points` added, the first `pointsPerPage` of them shown. What --pdf draws.
chart::ChartModel loadChartModel(std::span<const calc::CharacteristicPoint> points,
                                 int pointsPerPage);
