// SPDX-License-Identifier: MIT

#pragma once

#include "document/design_inputs.hpp"
#include "optimiser/design_search.hpp"

// What the optimiser is asked for a design: the window and the command line alike.

// The design as it evaluates (its rated power's fallback applied), its construction and the
// sheet's grade, steel and bobbin.
optimiser::Requirements requirementsOf(const DesignInputs& inputs);

// The user's limits and prices in the search's units; 0 kg is the default mass rule, 0 % no
// regulation limit.
optimiser::Limits limitsOf(const OptimiserLimits& limits);
