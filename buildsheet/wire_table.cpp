// SPDX-License-Identifier: MIT

#include "buildsheet/wire_table.hpp"

#include "buildsheet/rounding.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace buildsheet {
namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

// IEC 60317-0-1, R20 series: nominal diameter, maximum overall diameter grade 1 and grade 2.
constexpr std::array<WireSize, 41> wires{{
    {0.050L, 0.060L, 0.066L}, {0.056L, 0.067L, 0.074L}, {0.063L, 0.076L, 0.083L},
    {0.071L, 0.084L, 0.091L}, {0.080L, 0.094L, 0.101L}, {0.090L, 0.105L, 0.113L},
    {0.100L, 0.117L, 0.125L}, {0.112L, 0.130L, 0.139L}, {0.125L, 0.144L, 0.154L},
    {0.140L, 0.160L, 0.171L}, {0.160L, 0.182L, 0.194L}, {0.180L, 0.204L, 0.217L},
    {0.200L, 0.226L, 0.239L}, {0.224L, 0.252L, 0.266L}, {0.250L, 0.281L, 0.297L},
    {0.280L, 0.312L, 0.329L}, {0.315L, 0.349L, 0.367L}, {0.355L, 0.392L, 0.411L},
    {0.400L, 0.439L, 0.459L}, {0.450L, 0.491L, 0.513L}, {0.500L, 0.544L, 0.566L},
    {0.560L, 0.606L, 0.630L}, {0.630L, 0.679L, 0.704L}, {0.710L, 0.762L, 0.789L},
    {0.800L, 0.855L, 0.884L}, {0.900L, 0.959L, 0.989L}, {1.000L, 1.062L, 1.094L},
    {1.120L, 1.184L, 1.217L}, {1.250L, 1.316L, 1.349L}, {1.400L, 1.468L, 1.502L},
    {1.600L, 1.670L, 1.706L}, {1.800L, 1.872L, 1.909L}, {2.000L, 2.074L, 2.112L},
    {2.240L, 2.316L, 2.355L}, {2.500L, 2.578L, 2.618L}, {2.800L, 2.880L, 2.922L},
    {3.150L, 3.233L, 3.276L}, {3.550L, 3.635L, 3.679L}, {4.000L, 4.088L, 4.133L},
    {4.500L, 4.591L, 4.637L}, {5.000L, 5.093L, 5.141L},
}};

// A diameter a hair above a nominal size (rounding error) still takes that size.
const WireSize& smallestAtLeast(long double D) {
    const auto it = std::find_if(wires.begin(), wires.end(),
                                 [D](const WireSize& w) { return atMost(D, w.nominal); });
    return it == wires.end() ? wires.back() : *it;
}

// Strands needed so that each is at most the largest single wire; capped so that any
// diameter gives a count an int holds.
int strandsFor(long double D) {
    if (!atMost(D, largestSingleWire)) {
        const long double ratio = D / largestSingleWire;
        return static_cast<int>(std::min(ceilNear(ratio * ratio), 1e9L));
    }
    return 1;
}

} // namespace

std::span<const WireSize> enamelledWires() {
    return wires;
}

Wire chooseWire(long double D, int grade, long double current) {
    Wire w;
    w.strands = strandsFor(D);
    const WireSize& size = smallestAtLeast(D / std::sqrt(static_cast<long double>(w.strands)));
    w.d = size.nominal;
    w.od = grade == 2 ? size.grade2 : size.grade1;
    w.area = static_cast<long double>(w.strands) * pi * w.d * w.d / 4.0L;
    w.J = current / w.area;
    return w;
}

} // namespace buildsheet
