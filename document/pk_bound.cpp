// SPDX-License-Identifier: MIT

#include "document/pk_bound.hpp"

#include "calc/load_calc.hpp"
#include "document/design_inputs.hpp"

#include <algorithm>

long double ukOfPosition(int Uk10) {
    return static_cast<long double>(Uk10) / 10.0L;
}

std::uint16_t stored16(int position) {
    return static_cast<std::uint16_t>(position);
}

int pkBound(int Sn, int Uk10) {
    return calc::PkBound(stored16(Sn), ukOfPosition(Uk10));
}

int heldPkMaximum(int Sn, int Uk10) {
    const int bound = pkBound(Sn, Uk10);
    if (bound <= calc::pkLimitApplied) {
        return std::max(bound, 1);
    }
    return pkBound(designField("Sn")->maximum, Uk10);
}
