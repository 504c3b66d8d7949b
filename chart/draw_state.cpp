// SPDX-License-Identifier: MIT

#include "chart/draw_state.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace chart {

namespace {

bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool sameBits(std::span<const double> a, std::span<const double> b) {
    return std::ranges::equal(a, b, [](double l, double r) { return sameBits(l, r); });
}

bool sameBits(AxisRange a, AxisRange b) {
    return sameBits(a.lower, b.lower) && sameBits(a.upper, b.upper);
}

bool samePicture(const SeriesDrawState& a, const SeriesDrawState& b) {
    return a.visible == b.visible && a.pen == b.pen && sameBits(a.x, b.x) && sameBits(a.y, b.y) &&
           a.labels == b.labels;
}

bool samePicture(const ChartPoint& a, const ChartPoint& b) {
    return sameBits(a.x, b.x) && sameBits(a.y, b.y) && a.label == b.label && a.marker == b.marker;
}

bool samePicture(const PointsDrawState& a, const PointsDrawState& b) {
    return a.visible == b.visible && a.colour == b.colour && sameBits(a.markerSize, b.markerSize) &&
           std::ranges::equal(a.points, b.points,
                              [](const auto& l, const auto& r) { return samePicture(l, r); });
}

template <class T> bool samePictures(const std::vector<T>& a, const std::vector<T>& b) {
    return std::ranges::equal(a, b, [](const T& l, const T& r) { return samePicture(l, r); });
}

} // namespace

bool samePicture(const DrawState& a, const DrawState& b) {
    return a.view3D == b.view3D && a.maxPointsPerPage == b.maxPointsPerPage &&
           sameBits(a.bottom, b.bottom) && sameBits(a.left, b.left) && a.title == b.title &&
           a.titleColor == b.titleColor && a.bottomTitle == b.bottomTitle &&
           a.leftTitle == b.leftTitle && a.selection == b.selection &&
           samePictures(a.series, b.series) && samePictures(a.pointSeries, b.pointSeries);
}

} // namespace chart
