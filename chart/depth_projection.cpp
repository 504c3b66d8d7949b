// SPDX-License-Identifier: MIT

#include "chart/depth_projection.hpp"

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

constexpr double kSlotDepth = 0.02; // of the front plane's width, per series
constexpr double kCos45 = 0.70710678118654752;

} // namespace

DepthProjection::DepthProjection(int boxWidth, bool view3D, int seriesCount)
    : m_view3D(view3D), m_seriesCount(std::max(0, seriesCount)) {
    if (!view3D) {
        return;
    }
    // The depth is a share of the front width, which is the box width less the depth:
    // solved directly rather than iterated.
    const double slotCount = std::max(1, m_seriesCount);
    const double frontWidth = boxWidth / (1.0 + slotCount * kSlotDepth * kCos45);
    m_slotShift = kSlotDepth * frontWidth * kCos45;
    m_backShift = std::max(0, static_cast<int>(std::lround(slotCount * m_slotShift)));
}

QPoint DepthProjection::seriesOffset(int seriesIndex) const {
    if (!m_view3D) {
        return {};
    }
    // Slot 0 is the front one and holds the last series; lines run through the slot middle.
    const int slot = std::clamp(m_seriesCount - 1 - seriesIndex, 0, std::max(0, m_seriesCount - 1));
    const int shift = static_cast<int>(std::lround((slot + 0.5) * m_slotShift));
    return {shift, -shift};
}

} // namespace chart
