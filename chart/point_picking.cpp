// SPDX-License-Identifier: MIT

#include "chart/chart_model.hpp"

#include <QRectF>
#include <cmath>
#include <cstddef>
#include <limits>

// Finding points: under the mouse through the chart's mapping, and from point to point for
// the arrow keys.

namespace chart {

namespace {

// How far beyond its marker a point still counts as hit.
constexpr double kHitSlack = 3.0; // px

bool isFinite(const ChartPoint& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Distances of `to` from `from` along the direction and across it, in data units.
struct Step {
    double along = 0.0;
    double across = 0.0;
};

Step stepBetween(const ChartPoint& from, const ChartPoint& to, ChartModel::Direction direction) {
    switch (direction) {
    case ChartModel::Direction::Left:
        return {from.x - to.x, std::abs(to.y - from.y)};
    case ChartModel::Direction::Right:
        return {to.x - from.x, std::abs(to.y - from.y)};
    case ChartModel::Direction::Up:
        return {to.y - from.y, std::abs(to.x - from.x)};
    case ChartModel::Direction::Down:
        return {from.y - to.y, std::abs(to.x - from.x)};
    }
    return {};
}

} // namespace

std::optional<QPointF> ChartModel::pixelOf(const ChartMapping& mapping, PointRef at) const {
    const ChartPoint* p = point(at);
    if (p == nullptr || !pointSeries(at.series).visible() || !isFinite(*p)) {
        return std::nullopt;
    }
    const int depth = depthIndexOfPoints(at.series);
    const QPointF pixel = mapping.toPixel(p->x, p->y, depth);
    // The extremes of automatic scaling lie on the edges; a pixel's slack keeps them in.
    if (!QRectF(mapping.seriesPlane(depth)).adjusted(-1.0, -1.0, 1.0, 1.0).contains(pixel)) {
        return std::nullopt;
    }
    return pixel;
}

std::optional<PointRef> ChartModel::pointAt(const ChartMapping& mapping, QPointF pixel) const {
    std::optional<PointRef> nearest;
    double best = std::numeric_limits<double>::infinity();
    for (int series = 0; series < pointSeriesCount(); ++series) {
        const double reach = pointSeries(series).markerSize() / 2.0 + kHitSlack;
        for (int index = 0; index < pointSeries(series).count(); ++index) {
            const std::optional<QPointF> at = pixelOf(mapping, {series, index});
            if (!at) {
                continue;
            }
            const double distance = std::hypot(at->x() - pixel.x(), at->y() - pixel.y());
            if (distance <= reach && distance <= best) {
                best = distance;
                nearest = PointRef{series, index};
            }
        }
    }
    return nearest;
}

std::optional<PointRef> ChartModel::nextPoint(std::optional<PointRef> from,
                                              Direction direction) const {
    const ChartPoint* start = from ? point(*from) : nullptr;
    int series = from ? from->series : -1;
    if (!from) {
        for (int s = 0; s < pointSeriesCount() && series < 0; ++s) {
            if (pointSeries(s).visible() && pointSeries(s).count() > 0) {
                series = s;
            }
        }
    } else if (start == nullptr || !isFinite(*start)) {
        return std::nullopt;
    }
    if (series < 0 || !pointSeries(series).visible()) {
        return std::nullopt;
    }
    std::optional<PointRef> next;
    Step best{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    const auto points = pointSeries(series).points();
    for (int index = 0; index < static_cast<int>(points.size()); ++index) {
        const ChartPoint& candidate = points[static_cast<std::size_t>(index)];
        if (!isFinite(candidate) || (from && index == from->index)) {
            continue;
        }
        // From no point, every point lies ahead and the one furthest back comes first.
        const Step step = start != nullptr
                              ? stepBetween(*start, candidate, direction)
                              : Step{stepBetween(ChartPoint{}, candidate, direction).along, 0.0};
        if (start != nullptr && !(step.along > 0.0)) {
            continue;
        }
        if (step.along < best.along || (step.along == best.along && step.across < best.across)) {
            best = step;
            next = PointRef{series, index};
        }
    }
    return next;
}

} // namespace chart
