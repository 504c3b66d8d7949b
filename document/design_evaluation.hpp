// SPDX-License-Identifier: MIT

#pragma once

#include "buildsheet/build_sheet.hpp"
#include "calc/design_state.hpp"
#include "document/design_inputs.hpp"

// A design computed as the window shows it once its refresh has settled, without a window:
// what --report prints and what any code that compares designs can take.
struct EvaluatedDesign {
    calc::DesignState state; // as the refresh leaves it
    int ukPosition = 0;      // 1/10 %: the Uk slider, which its readout shows
    int pkPosition = 0;      // W: the Pk slider, which its readout shows
    bool shell = false;
    buildsheet::SheetChoices sheetChoices;
    buildsheet::BuildSheet sheet;
};

// The largest Pk (W) the window's Pk slider holds for a rated power Sn (VA) and the Uk slider
// at Uk10 (1/10 %): the bound of Sn and Uk where the refresh applies it (at least 1 W), and
// above that what the largest rated power gave the slider at this Uk.
int heldPkMaximum(int Sn, int Uk10);

// As the window would hold `inputs` after applying them and refreshing until nothing changes:
// a rated power whose Pk bound is below 1 W falls back to 300 VA, and a Pk above what the Pk
// slider can hold is pulled down to its maximum.
EvaluatedDesign evaluateDesign(const DesignInputs& inputs);
