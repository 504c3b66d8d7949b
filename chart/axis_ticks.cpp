// SPDX-License-Identifier: MIT

#include "chart/axis_ticks.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace chart {

namespace {

// Guards against ranges far from zero where i·step stops being exact and the loop would
// produce the same value many times.
constexpr std::size_t kMaxTicks = 1000;

} // namespace

double niceStep(double rawStep) {
    if (!(rawStep > 0.0) || !std::isfinite(rawStep)) {
        return 0.0;
    }
    const double magnitude = std::pow(10.0, std::floor(std::log10(rawStep)));
    if (!(magnitude > 0.0) || !std::isfinite(magnitude)) {
        return 0.0;
    }
    // The tolerance keeps 1.0000000000001 from becoming 2 after a rounding in the caller.
    for (const double mantissa : {1.0, 2.0, 5.0, 10.0}) {
        const double step = mantissa * magnitude;
        if (step >= rawStep * (1.0 - 1e-12)) {
            return std::isfinite(step) ? step : 0.0;
        }
    }
    return 0.0;
}

std::vector<double> axisTicks(AxisRange range, double lengthPx, double minSpacingPx) {
    if (!std::isfinite(range.lower) || !std::isfinite(range.upper) || range.upper < range.lower) {
        return {};
    }
    if (range.size() == 0.0) {
        return {range.lower};
    }
    if (!(lengthPx > 0.0) || !(minSpacingPx > 0.0) || !std::isfinite(range.size())) {
        return {};
    }
    const double intervals = std::max(1.0, std::floor(lengthPx / minSpacingPx));
    const double step = niceStep(range.size() / intervals);
    if (step == 0.0) {
        return {};
    }
    const double first = std::ceil(range.lower / step - 1e-9);
    const double last = std::floor(range.upper / step + 1e-9);
    if (!(last >= first)) {
        return {};
    }
    std::vector<double> ticks;
    const double count = std::min(last - first + 1.0, static_cast<double>(kMaxTicks));
    for (double i = 0.0; i < count; i += 1.0) {
        double value = (first + i) * step;
        // 3 × 0.1 - 0.3 style residue would print as "-0".
        if (std::abs(value) < step * 1e-9) {
            value = 0.0;
        }
        if (ticks.empty() || value > ticks.back()) {
            ticks.push_back(value);
        }
    }
    return ticks;
}

} // namespace chart
