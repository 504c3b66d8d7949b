// SPDX-License-Identifier: MIT

#pragma once

#include <QPointF>
#include <QRectF>

namespace chart {

// Trims the segment a→b to rect (Liang–Barsky). False when no part of it lies inside; a and
// b are then left as they were.
bool clipSegment(QPointF& a, QPointF& b, const QRectF& rect);

} // namespace chart
