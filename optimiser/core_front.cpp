// SPDX-License-Identifier: MIT

#include "optimiser/core_front.hpp"

#include "optimiser/front_sweep.hpp"
#include "optimiser/grid_designs.hpp"

namespace optimiser {

Result searchCore(const Requirements& requirements, const Limits& limits, const RatedCore& core,
                  const std::atomic<bool>* cancel, const Grid& grid) {
    return sweepFront(requirements, limits, cancel, coreGrid(requirements, grid), &core);
}

} // namespace optimiser
