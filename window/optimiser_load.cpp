// SPDX-License-Identifier: MIT

#include "window/optimiser_load.hpp"

#include "document/pk_bound.hpp"
#include "livedesign/evaluate_design.hpp"
#include "window/design_history.hpp"
#include "window/mavek.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

int rounded(long double value) {
    return static_cast<int>(std::floor(value + 0.5L));
}

int withinField(std::string_view key, int value) {
    const InputField& field = *designField(key);
    return std::clamp(value, field.minimum, field.maximum);
}

} // namespace

LoadedInputs inputsLoading(const DesignInputs& current, const optimiser::Candidate& point) {
    LoadedInputs loaded{current, 0, 0};
    DesignInputs& in = loaded.inputs;
    in.B100 = withinField("B", point.B100);
    in.h10 = withinField("h", point.h10);
    in.L = withinField("L", rounded(point.lFe));
    in.sheet.core = buildsheet::CoreChoice::series;
    in.sheet.seriesWidth = point.a;
    in.sheet.stack = point.b;
    // Pk as the sheet's button sets it on the loaded design: the same as the point's for the
    // design it was searched for, and right too for a point of a result the search has not yet
    // followed to an edit of the windings.
    loaded.pkWanted = rounded(evaluateDesign(in).sheet.pairPCu);
    const int bound = pkBound(in.Sn, in.Uk10);
    loaded.pkBound = std::clamp(bound, 1, designField("Pk")->maximum);
    in.Pk = std::clamp(loaded.pkWanted, 1, loaded.pkBound);
    return loaded;
}

OptimiserLoad::OptimiserLoad(TForm1& form) : QObject(&form), form_(form) {}

LoadedInputs OptimiserLoad::load(const optimiser::Candidate& point, QWidget& control) {
    std::optional<LoadedInputs> loaded;
    form_.history().change(&control, [this, &point, &loaded] {
        loaded = inputsLoading(form_.settledDesignInputs(), point);
        form_.applyDesignInputs(loaded->inputs);
    });
    return *loaded;
}
