// SPDX-License-Identifier: MIT

#pragma once

#include "buildsheet/build_sheet.hpp"
#include "calc/design_state.hpp"

// A design computed as the window shows it once its refresh has settled: what the report, the
// PDF and the optimiser take, and what any code that compares designs can take.
struct EvaluatedDesign {
    calc::DesignState state; // as the refresh leaves it
    int ukPosition = 0;      // 1/10 %: the Uk slider, which its readout shows
    int pkPosition = 0;      // W: the Pk slider, which its readout shows
    bool shell = false;
    buildsheet::SheetChoices sheetChoices;
    buildsheet::BuildSheet sheet;
};
