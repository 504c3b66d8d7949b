// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

namespace chart {

// The colours the chart paints in, chosen against its background at paint time so that a
// dark or high-contrast palette keeps them legible. On the light default face all three are
// the colours asked for.

// Text: at least 4.5 : 1.
QColor legibleTitleColour(const QColor& wanted, const QColor& background);

// Series lines: at least 3 : 1 where lightening gets there, as on dark faces.
QColor legibleLineColour(const QColor& wanted, const QColor& background);

// A mid grey, moved away from a face where it would blend in.
QColor legibleGridColour(const QColor& background);

} // namespace chart
