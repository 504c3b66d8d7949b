// SPDX-License-Identifier: MIT

#include "buildsheet/laminations.hpp"
#include "calc/load_calc.hpp"
#include "document/design_file.hpp"
#include "ui_mavek.h"
#include "window/mavek.hpp"

DesignInputs TForm1::designInputs() const {
    DesignInputs in;
    for (const InputField& field : designFields) {
        if (field.slider > 0) {
            in.*field.member = sliders_.at(static_cast<std::size_t>(field.slider - 1))->value();
        }
    }
    in.shell = ui.RadioButton1->isChecked();
    in.sheet = sheetChoices_;
    // The sheet keeps a width chosen for the other construction's series but shows (and
    // computes with) the lamination this one takes for it, with the stack brought into that
    // lamination's range; another core uses no width and no stack.
    const auto construction =
        in.shell ? buildsheet::Construction::shell : buildsheet::Construction::core;
    const bool series = in.sheet.core == buildsheet::CoreChoice::series;
    in.sheet.seriesWidth =
        series ? buildsheet::seriesWidthFor(construction, in.sheet.seriesWidth) : 0;
    in.sheet.stack = series ? buildsheet::seriesStack(in.sheet.seriesWidth, in.sheet.stack) : 0;
    in.optimiser = optimiserLimits_;
    return in;
}

void TForm1::setOptimiserLimits(const OptimiserLimits& limits) {
    if (optimiserLimits_ != limits) {
        optimiserLimits_ = limits;
        emit designChanged();
    }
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
    // The nominal data: the sliders of the left column above the load's.
    for (const InputField& field : designFields) {
        if (field.slider >= 1 && field.slider <= 8) {
            sliders_.at(static_cast<std::size_t>(field.slider - 1))->setValue(in.*field.member);
        }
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
    setOptimiserLimits(in.optimiser);
    settled_.reset();
    Timer1Timer();
}
