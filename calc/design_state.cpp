// SPDX-License-Identifier: MIT

#include "calc/design_state.hpp"

namespace calc {

void applyDefaults(DesignState& s) {
    s.U1 = 230;
    s.U2 = 10;
    s.Sn = 300;
    s.H = 220;
    s.B100 = 100;
    s.f = 50;
    s.L = 10;
    s.k = 2.0L;
    s.h10 = 33;
}

} // namespace calc
