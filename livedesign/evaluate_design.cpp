// SPDX-License-Identifier: MIT

#include "livedesign/evaluate_design.hpp"

#include "livedesign/live_design.hpp"

EvaluatedDesign evaluateDesign(const DesignInputs& inputs) {
    LiveDesign live;
    live.FormCreate();
    live.refresh(); // the window's first, which puts the sliders at the starting design
    live.load(inputs);
    live.settle();
    return live.evaluated();
}
