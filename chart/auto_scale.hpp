#pragma once

#include "chart/axis_range.hpp"

#include <memory>
#include <span>

class TFastLineSeries;

// Automatic scaling over the visible series; non-finite values are ignored and no series
// with points gives {0, 0}.

// The first page: from the first point to point number pointsPerPage of each series (every
// point when pointsPerPage is 0).
AxisRange autoBottomRange(std::span<const std::unique_ptr<TFastLineSeries>> series,
                          int pointsPerPage);

// Smallest to largest y of every point, on the page or not, without padding.
AxisRange autoLeftRange(std::span<const std::unique_ptr<TFastLineSeries>> series);
