// SPDX-License-Identifier: MIT

#pragma once

#include "optimiser/core_rating.hpp"
#include "optimiser/design_search.hpp"

#include <atomic>

// The design optimiser on one core one has: the front and the four picks for the design's own
// rating over every step of B and h, the core kept.
namespace optimiser {

// Judged as `search` judges (every winding, the same limits and prices, ties by the smallest
// B, then h), except the mass limit, which applies only where it is set: the default rule,
// twice the lightest, needs cores to compare. Candidates' a and b are the series lamination's
// width and stack, 0 on a custom core. Over a kept primary B is the step nearest the measured
// turns per volt (keptFluxStep) and only h is searched. It prunes only by the orderings
// core_evaluation.hpp documents, so it gives what `exhaustiveCore` gives, and looks at
// `cancel` every few microseconds.
Result searchCore(const Requirements& requirements, const Limits& limits, const RatedCore& core,
                  const std::atomic<bool>* cancel = nullptr, const Grid& grid = {});

// Every B and h step of the grid on the core, each from its own record: the reference
// searchCore is tested against.
Result exhaustiveCore(const Requirements& requirements, const Limits& limits, const RatedCore& core,
                      const Grid& grid = {});

} // namespace optimiser
