// SPDX-License-Identifier: MIT

#include "chart/label_placement.hpp"

#include "chart/segment_clip.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace chart {

namespace {

// Between a label and the labels placed before it.
constexpr double kLabelSpacing = 2.0; // px
// Rings of places beyond the first; each a step further from the point.
constexpr int kRings = 48;

// Where a box stands from its point: -1 left or above, 0 centred, +1 right or below.
struct Side {
    int x = 0;
    int y = 0;
};
constexpr std::array<Side, 8> kSides{
    {{1, -1}, {-1, -1}, {1, 1}, {-1, 1}, {1, 0}, {-1, 0}, {0, -1}, {0, 1}}};

QRectF boxAt(const LabelRequest& label, Side side, double distance) {
    const double w = label.size.width();
    const double h = label.size.height();
    const QPointF a = label.anchor;
    const double left = side.x > 0   ? a.x() + distance
                        : side.x < 0 ? a.x() - distance - w
                                     : a.x() - w / 2.0;
    const double top = side.y > 0   ? a.y() + distance
                       : side.y < 0 ? a.y() - distance - h
                                    : a.y() - h / 2.0;
    return {left, top, w, h};
}

// A box past the bounds slides back inside them along the edge it crosses, so a point near
// an edge still has places beside it.
QRectF slidInto(QRectF box, const QRectF& bounds) {
    box.moveLeft(std::clamp(box.left(), bounds.left(), bounds.right() - box.width()));
    box.moveTop(std::clamp(box.top(), bounds.top(), bounds.bottom() - box.height()));
    return box;
}

// The point of box nearest p.
QPointF nearestOn(const QRectF& box, QPointF p) {
    return {std::clamp(p.x(), box.left(), box.right()), std::clamp(p.y(), box.top(), box.bottom())};
}

// None for a box beside its point: no farther than the clearance along either axis.
std::optional<QLineF> leaderTo(const QRectF& box, const LabelRequest& label) {
    const QPointF end = nearestOn(box, label.anchor);
    const QLineF line(label.anchor, end);
    const double length = line.length();
    if (length <= label.clearance * std::numbers::sqrt2 + 0.01) {
        return std::nullopt;
    }
    // Starts where the marker ends, a little inside the clearance.
    return QLineF(line.pointAt((label.clearance - 1.0) / length), end);
}

bool crosses(const QLineF& line, const QRectF& box) {
    QPointF a = line.p1();
    QPointF b = line.p2();
    return clipSegment(a, b, box);
}

double shared(const QRectF& a, const QRectF& b) {
    const QRectF overlap = a & b;
    return overlap.isEmpty() ? 0.0 : overlap.width() * overlap.height();
}

struct Placing {
    std::span<const QRectF> obstacles;
    QRectF bounds;
    std::vector<PlacedLabel> placed;

    // How much a place covers of what it must not; 0 for a free place.
    double covered(const LabelRequest& label, const QRectF& box,
                   const std::optional<QLineF>& leader) const {
        double sum = 0.0;
        for (const QRectF& obstacle : obstacles) {
            sum += shared(box, obstacle);
            // A leader over another marker reads as pointing at it; markers crowding the
            // point's own may lie on every way out.
            if (leader && crosses(*leader, obstacle) &&
                QLineF(obstacle.center(), label.anchor).length() >= 2.0 * label.clearance) {
                sum += 1.0;
            }
        }
        for (const PlacedLabel& other : placed) {
            const QRectF spaced =
                other.box.adjusted(-kLabelSpacing, -kLabelSpacing, kLabelSpacing, kLabelSpacing);
            sum += shared(box, spaced);
            // A leader through a label, or a label over a leader, counts as a small overlap.
            if ((other.leader && crosses(*other.leader, box)) ||
                (leader && crosses(*leader, other.box))) {
                sum += 1.0;
            }
        }
        return sum;
    }

    PlacedLabel place(const LabelRequest& label) const {
        const double step = std::max(4.0, label.size.height() / 2.0);
        std::optional<PlacedLabel> best;
        double bestCovered = std::numeric_limits<double>::infinity();
        for (int ring = 0; ring <= kRings; ++ring) {
            const double distance = label.clearance + ring * step;
            for (const Side side : kSides) {
                const QRectF box = slidInto(boxAt(label, side, distance), bounds);
                if (!bounds.contains(box)) {
                    continue; // larger than the bounds
                }
                const std::optional<QLineF> leader = leaderTo(box, label);
                const double cover = covered(label, box, leader);
                if (cover == 0.0) {
                    return {box, leader};
                }
                if (cover < bestCovered) {
                    bestCovered = cover;
                    best = PlacedLabel{box, leader};
                }
            }
        }
        if (best) {
            return *best;
        }
        // Larger than the bounds, or no place inside them: beside the point, kept in as far
        // as it goes.
        QRectF box = boxAt(label, kSides.front(), label.clearance);
        box.moveLeft(std::max(bounds.left(), std::min(box.left(), bounds.right() - box.width())));
        box.moveTop(std::max(bounds.top(), std::min(box.top(), bounds.bottom() - box.height())));
        return {box, std::nullopt};
    }
};

} // namespace

std::vector<PlacedLabel> placeLabels(std::span<const LabelRequest> labels,
                                     std::span<const QRectF> obstacles, const QRectF& bounds) {
    Placing placing{obstacles, bounds, {}};
    placing.placed.reserve(labels.size());
    for (const LabelRequest& label : labels) {
        placing.placed.push_back(placing.place(label));
    }
    return std::move(placing.placed);
}

} // namespace chart
