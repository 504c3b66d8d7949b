// SPDX-License-Identifier: MIT

#include "buildsheet/laminations.hpp"
#include "calc/load_calc.hpp"
#include "ui_mavek.h"
#include "document/design_file.hpp"
#include "window/mavek.hpp"

DesignInputs TForm1::designInputs() const {
    DesignInputs in;
    in.U1 = ui.ScrollBar1->value();
    in.U2 = ui.ScrollBar2->value();
    in.Sn = ui.ScrollBar3->value();
    in.B100 = ui.ScrollBar4->value();
    in.H = ui.ScrollBar5->value();
    in.f = ui.ScrollBar6->value();
    in.L = ui.ScrollBar7->value();
    in.h10 = ui.ScrollBar8->value();
    in.shell = ui.RadioButton1->isChecked();
    in.Pz = ui.ScrollBar9->value();
    in.Cos100 = ui.ScrollBar10->value();
    in.Pk = ui.ScrollBar11->value();
    in.Uk10 = ui.ScrollBar12->value();
    in.sheet = sheetChoices_;
    // The sheet keeps a width chosen for the other construction's series but shows (and
    // computes with) the lamination this one takes for it; another core uses no width.
    const auto construction =
        in.shell ? buildsheet::Construction::shell : buildsheet::Construction::core;
    in.sheet.seriesWidth = in.sheet.core == buildsheet::CoreChoice::series
                               ? buildsheet::seriesWidthFor(construction, in.sheet.seriesWidth)
                               : 0;
    return in;
}

// A rated power too small for Uk falls back to 300 VA in one refresh and reaches the Sn slider
// only in the next: until the refresh settles, the sliders may hold no design of their own.
void TForm1::settle() {
    constexpr int mostRuns = 4;
    for (int run = 0; run < mostRuns && settled_ != refreshInputs(); ++run) {
        Timer1Timer();
    }
}

DesignInputs TForm1::settledDesignInputs() {
    settle();
    return designInputs();
}

// The order matters as it does for a user: the nominal sliders first (the rated-power handler
// takes Uk and Pk from their sliders), then Uk, whose handler bounds Pk by PkLimit of the new
// rated power, then Pk within that bound; the refresh then puts the record in step. A Pk above
// that bound, which the window holds only where the bound is above the one the refresh
// applies, is set as a user sets it: at the largest rated power, which then comes down.
void TForm1::applyDesignInputs(const DesignInputs& in) {
    // A record ahead of its sliders (a pending fallback) would pull them off the file's values.
    settle();
    const std::array<std::pair<QScrollBar*, int>, 8> nominal{{
        {ui.ScrollBar1, in.U1},
        {ui.ScrollBar2, in.U2},
        {ui.ScrollBar3, in.Sn},
        {ui.ScrollBar4, in.B100},
        {ui.ScrollBar5, in.H},
        {ui.ScrollBar6, in.f},
        {ui.ScrollBar7, in.L},
        {ui.ScrollBar8, in.h10},
    }};
    for (const auto& [slider, value] : nominal) {
        slider->setValue(value);
    }
    (in.shell ? ui.RadioButton1 : ui.RadioButton2)->setChecked(true);
    ui.ScrollBar12->setValue(in.Uk10);
    const bool aboveBound = in.Pk > calc::PkLimit(state_);
    if (aboveBound) {
        ui.ScrollBar3->setValue(ui.ScrollBar3->maximum());
    }
    // A Pk above the old bound needs the bound of the new design first.
    setPkMaximum(calc::PkLimit(state_));
    ui.ScrollBar11->setValue(in.Pk);
    if (aboveBound) {
        ui.ScrollBar3->setValue(in.Sn);
    }
    ui.ScrollBar9->setValue(in.Pz);
    ui.ScrollBar10->setValue(in.Cos100);
    setBuildSheetChoices(in.sheet);
    settled_.reset();
    Timer1Timer();
}
