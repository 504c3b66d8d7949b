// SPDX-License-Identifier: MIT

#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>
#include <span>
#include <vector>

namespace chart {

// A label to set beside its point: where the point is drawn, how far from it (px, along
// each axis) a label keeps at the least, clear of the marker, and the label's size (px).
struct LabelRequest {
    QPointF anchor;
    double clearance = 0.0;
    QSizeF size;
};

struct PlacedLabel {
    QRectF box;
    // From the marker's edge to the box, when the box stands off its point; none beside it.
    std::optional<QLineF> leader;
};

// Each label in turn at the first free one of the places around its point, nearest first
// (above right, above left, below right, below left, right, left, above, below, then the same
// a step further out, and so on): free is inside bounds, off every obstacle (the markers) and
// off the labels and leader lines placed before it. A label with no free place takes the
// place inside bounds that covers least.
std::vector<PlacedLabel> placeLabels(std::span<const LabelRequest> labels,
                                     std::span<const QRectF> obstacles, const QRectF& bounds);

} // namespace chart
