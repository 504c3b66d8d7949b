// SPDX-License-Identifier: MIT

#include "calc/design_state.hpp"

namespace calc {

void applyDefaults(DesignState& s) {
    s.U1 = defaultU1;
    s.U2 = defaultU2;
    s.Sn = defaultSn;
    s.H = defaultH;
    s.B100 = defaultB100;
    s.f = defaultF;
    s.L = defaultL;
    s.k = defaultK;
    s.h10 = defaultH10;
}

} // namespace calc
