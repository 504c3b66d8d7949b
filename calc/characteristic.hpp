// SPDX-License-Identifier: MIT

#pragma once

#include "calc/design_state.hpp"

#include <functional>
#include <string>
#include <vector>

namespace calc {

// One point of the load characteristic: step i at x = 10·i % of Sn.
struct CharacteristicPoint {
    int step{};
    long double x{};         // % of Sn
    long double y{};         // V, secondary voltage under load
    long double reference{}; // V, no-load voltage U2
    std::string label;       // bottom-axis text of the step
};

// Points for i = 0..n, ascending. Uses the uR and uX the last refresh stored; they are not
// recomputed here. The label text is the caller's, so the core stays free of formatting.
std::vector<CharacteristicPoint> characteristicPoints(const DesignState& s, int n,
                                                      const std::function<std::string(int)>& label);

} // namespace calc
