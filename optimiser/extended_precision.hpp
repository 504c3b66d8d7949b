// SPDX-License-Identifier: MIT

#pragma once

namespace optimiser {

// Makes this thread's long double arithmetic the full 64-bit mantissa the rest of the program
// computes with. Windows starts every thread but the first with the x87 unit rounding to 53 bits,
// which would make a search on a worker thread promise other numbers than the sheet shows.
// Elsewhere, and on the first thread, it changes nothing.
void useExtendedPrecision();

} // namespace optimiser
