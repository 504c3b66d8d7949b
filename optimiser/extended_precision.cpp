// SPDX-License-Identifier: MIT

#include "optimiser/extended_precision.hpp"

namespace optimiser {

void useExtendedPrecision() {
#if defined(_WIN32) && (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
    // Precision control is bits 8 and 9 of the x87 control word; both set is 64 bits.
    constexpr unsigned short fullPrecision = 0x0300;
    unsigned short control = 0;
    asm volatile("fnstcw %0" : "=m"(control));
    if ((control & fullPrecision) != fullPrecision) {
        control = static_cast<unsigned short>(control | fullPrecision);
        asm volatile("fldcw %0" : : "m"(control));
    }
#endif
}

} // namespace optimiser
