// SPDX-License-Identifier: MIT

#include "chart/draw_state.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>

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

} // namespace

bool samePicture(const DrawState& a, const DrawState& b) {
    return a.view3D == b.view3D && a.maxPointsPerPage == b.maxPointsPerPage &&
           sameBits(a.bottom, b.bottom) && sameBits(a.left, b.left) && a.title == b.title &&
           a.titleColor == b.titleColor && a.bottomTitle == b.bottomTitle &&
           a.leftTitle == b.leftTitle &&
           std::ranges::equal(a.series, b.series,
                              [](const auto& l, const auto& r) { return samePicture(l, r); });
}

} // namespace chart
