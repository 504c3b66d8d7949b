// SPDX-License-Identifier: MIT

#include "calc/characteristic.hpp"

#include "calc/load_calc.hpp"

namespace calc {

std::vector<CharacteristicPoint>
characteristicPoints(const DesignState& s, int n, const std::function<std::string(int)>& label) {
    std::vector<CharacteristicPoint> points;
    if (n < 0) {
        return points;
    }
    points.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const long double b = static_cast<long double>(i) / 10.0L;
        points.push_back({i, static_cast<long double>(10 * i), loadVoltage(s, b),
                          static_cast<long double>(s.U2), label ? label(i) : std::string{}});
    }
    return points;
}

} // namespace calc
