// SPDX-License-Identifier: MIT

#pragma once

#include "optimiser/design_search.hpp"

#include <string>

// What the tests of the searches share: the ratings they ask for, and how their answers compare.
namespace optimiser_tests {

// A rating of Sn (VA) from 230 V to U2 (V), shell or core type, the rest as the design's defaults.
optimiser::Requirements rating(int Sn, int U2, bool shell);

// "a×b B… h…", the point's key.
std::string keyOf(const optimiser::Candidate& c);

// Every number, bit for bit: the same point evaluated the same way.
void expectSameCandidate(const optimiser::Candidate& x, const optimiser::Candidate& y);

// The same grid, mass limit, picks and front, point by point.
void expectSameResult(const optimiser::Result& found, const optimiser::Result& reference);

} // namespace optimiser_tests
