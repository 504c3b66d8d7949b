// SPDX-License-Identifier: MIT

#pragma once

#include "optimiser/design_search.hpp"

#include <string>

// What the tests of the searches compare their answers by.
namespace optimiser_tests {

// "a×b B… h…", the point's key.
std::string keyOf(const optimiser::Candidate& c);

// Every number, bit for bit: the same point evaluated the same way.
void expectSameCandidate(const optimiser::Candidate& x, const optimiser::Candidate& y);

// The same grid, mass limit, picks and front, point by point.
void expectSameResult(const optimiser::Result& found, const optimiser::Result& reference);

} // namespace optimiser_tests
