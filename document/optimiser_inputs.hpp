// SPDX-License-Identifier: MIT

#pragma once

#include "document/design_inputs.hpp"
#include "optimiser/design_search.hpp"

// What the optimiser is asked for a design: the window and the command line alike.

struct EvaluatedDesign;

// The design as it evaluates (its rated power's fallback applied), its construction, the
// sheet's grade, steel and bobbin, and the U and I of its further windings.
optimiser::Requirements requirementsOf(const EvaluatedDesign& design);

// The user's limits and prices in the search's units; 0 kg is the default mass rule.
optimiser::Limits limitsOf(const OptimiserLimits& limits);
