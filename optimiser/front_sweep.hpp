// SPDX-License-Identifier: MIT

#pragma once

#include "optimiser/core_rating.hpp"
#include "optimiser/design_search.hpp"

#include <atomic>

namespace optimiser {

// The front and the picks over every lamination and stack of the grid (core null), with the
// default mass rule where no mass limit is set; or over the one core given, every B and h step
// of the grid, with the mass limit only where it is set. What search and searchCore share.
Result sweepFront(const Requirements& requirements, const Limits& limits,
                  const std::atomic<bool>* cancel, const Grid& grid, const RatedCore* core);

} // namespace optimiser
