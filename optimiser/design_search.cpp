// SPDX-License-Identifier: MIT

#include "optimiser/design_search.hpp"

#include "optimiser/front_sweep.hpp"

namespace optimiser {

Result search(const Requirements& requirements, const Limits& limits,
              const std::atomic<bool>* cancel, const Grid& grid) {
    return sweepFront(requirements, limits, cancel, grid, nullptr);
}

} // namespace optimiser
