// SPDX-License-Identifier: MIT

#pragma once

#include "document/design_inputs.hpp"
#include "optimiser/core_rating.hpp"
#include "optimiser/design_search.hpp"

#include <optional>

// What the optimiser is asked for a design: the window and the command line alike.

struct EvaluatedDesign;

// The design as it evaluates (its rated power's fallback applied), its construction, the
// sheet's grade, steel and bobbin, the U and I of its further windings, and its primary with
// what was measured on it when the sheet keeps it.
optimiser::Requirements requirementsOf(const EvaluatedDesign& design);

// The user's limits and prices in the search's units; 0 kg is the default mass rule, 0 % no
// regulation limit.
optimiser::Limits limitsOf(const OptimiserLimits& limits);

// The core a rating keeps: the sheet's series lamination with its own stack, or its custom
// core; none for the automatic core or a series lamination on the stack from Sfe, which follow
// Sn.
std::optional<optimiser::RatedCore> ratedCoreOf(const DesignInputs& inputs);

// The rated powers a rating tries: from the smallest the design's Uk lets a file hold.
optimiser::PowerRange ratedPowersOf(const DesignInputs& inputs);
