#include "chart/auto_scale.hpp"

#include "chart/fast_line_series.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace {

class Extent {
public:
    void add(std::span<const double> values) {
        for (const double v : values) {
            if (std::isfinite(v)) {
                m_lower = std::min(m_lower, v);
                m_upper = std::max(m_upper, v);
            }
        }
    }
    AxisRange range() const {
        return m_lower <= m_upper ? AxisRange{m_lower, m_upper} : AxisRange{};
    }

private:
    double m_lower = std::numeric_limits<double>::infinity();
    double m_upper = -std::numeric_limits<double>::infinity();
};

} // namespace

AxisRange autoBottomRange(std::span<const std::unique_ptr<TFastLineSeries>> series,
                          int pointsPerPage) {
    Extent extent;
    for (const auto& s : series) {
        if (!s->Visible()) {
            continue;
        }
        std::span<const double> x = s->xs();
        if (pointsPerPage > 0) {
            x = x.first(std::min(x.size(), static_cast<std::size_t>(pointsPerPage)));
        }
        extent.add(x);
    }
    return extent.range();
}

AxisRange autoLeftRange(std::span<const std::unique_ptr<TFastLineSeries>> series) {
    Extent extent;
    for (const auto& s : series) {
        if (s->Visible()) {
            extent.add(s->ys());
        }
    }
    return extent.range();
}
