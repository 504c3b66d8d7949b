// SPDX-License-Identifier: MIT

#include "chart/chart_model.hpp"

#include <QFontMetricsF>

namespace chart {

namespace {

// Between a marker and its label.
constexpr double kMarkerGap = 2.0; // px

} // namespace

std::vector<PointLabel> ChartModel::pointLabels(const ChartMapping& mapping,
                                                const QFontMetricsF& metrics) const {
    std::vector<QRectF> markers;
    std::vector<LabelRequest> requests;
    std::vector<PointLabel> labels;
    QRectF bounds;
    for (int series = 0; series < pointSeriesCount(); ++series) {
        const PointSeries& points = pointSeries(series);
        const double radius = points.markerSize() / 2.0;
        bounds = bounds.united(QRectF(mapping.seriesPlane(depthIndexOfPoints(series))));
        for (int index = 0; index < points.count(); ++index) {
            const std::optional<QPointF> at = pixelOf(mapping, {series, index});
            if (!at) {
                continue;
            }
            markers.emplace_back(at->x() - radius, at->y() - radius, 2.0 * radius, 2.0 * radius);
            const QString& text = points.point(index)->label;
            if (!text.isEmpty()) {
                requests.push_back({*at, radius + kMarkerGap,
                                    QSizeF(metrics.horizontalAdvance(text), metrics.height())});
                labels.push_back({{series, index}, text, {}});
            }
        }
    }
    const std::vector<PlacedLabel> placed = placeLabels(requests, markers, bounds);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i].place = placed[i];
    }
    return labels;
}

} // namespace chart
