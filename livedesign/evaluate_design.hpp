// SPDX-License-Identifier: MIT

#pragma once

#include "document/design_inputs.hpp"
#include "document/evaluated_design.hpp"

// A design as the window holds it: `inputs` applied to a live design just created, as opening
// a file in a window just started applies them, and refreshed until nothing changes. So a
// rated power whose Pk bound is below 1 W falls back to 300 VA, and a Pk above what the Pk
// slider can hold is pulled down to its maximum, as in the window.
EvaluatedDesign evaluateDesign(const DesignInputs& inputs);
