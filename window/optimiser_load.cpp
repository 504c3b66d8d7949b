// SPDX-License-Identifier: MIT

#include "window/optimiser_load.hpp"

#include "document/pk_bound.hpp"
#include "livedesign/evaluate_design.hpp"
#include "window/design_history.hpp"
#include "window/mavek.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

int rounded(long double value) {
    return static_cast<int>(std::floor(value + 0.5L));
}

int withinField(std::string_view key, int value) {
    const InputField& field = *designField(key);
    return std::clamp(value, field.minimum, field.maximum);
}

// B, h and L of the point, and Pk from the pair as the sheet computes it on the loaded design;
// where the sheet cannot (a kept primary without R1), Pk stays, within its bound.
LoadedInputs withPoint(const DesignInputs& current, const optimiser::Candidate& point,
                       const std::function<void(DesignInputs&)>& rest) {
    LoadedInputs loaded{current, 0, 0};
    DesignInputs& in = loaded.inputs;
    in.B100 = withinField("B", point.B100);
    in.h10 = withinField("h", point.h10);
    in.L = withinField("L", rounded(point.lFe));
    rest(in);
    // Pk as the sheet's button sets it on the loaded design: the same as the point's for the
    // design it was searched for, and right too for a point of a result the search has not yet
    // followed to an edit of the windings.
    const buildsheet::BuildSheet sheet = evaluateDesign(in).sheet;
    loaded.pkWanted = sheet.pairLossKnown() ? rounded(sheet.pairPCu) : current.Pk;
    const int bound = pkBound(in.Sn, in.Uk10);
    loaded.pkBound = std::clamp(bound, 1, designField("Pk")->maximum);
    in.Pk = std::clamp(loaded.pkWanted, 1, loaded.pkBound);
    return loaded;
}

} // namespace

LoadedInputs inputsLoading(const DesignInputs& current, const optimiser::Candidate& point) {
    return withPoint(current, point, [&point](DesignInputs& in) {
        in.sheet.core = buildsheet::CoreChoice::series;
        in.sheet.seriesWidth = point.a;
        in.sheet.stack = point.b;
    });
}

LoadedInputs inputsLoadingOnCore(const DesignInputs& current, const optimiser::Candidate& point,
                                 std::optional<int> Sn) {
    return withPoint(current, point, [Sn](DesignInputs& in) {
        if (Sn) {
            in.Sn = withinField("Sn", *Sn);
        }
    });
}

OptimiserLoad::OptimiserLoad(TForm1& form) : QObject(&form), form_(form) {}

LoadedInputs OptimiserLoad::load(const optimiser::Candidate& point, QWidget& control) {
    return change(control,
                  [&point](const DesignInputs& current) { return inputsLoading(current, point); });
}

LoadedInputs OptimiserLoad::loadOnCore(const optimiser::Candidate& point, std::optional<int> Sn,
                                       QWidget& control) {
    return change(control, [&point, Sn](const DesignInputs& current) {
        return inputsLoadingOnCore(current, point, Sn);
    });
}

LoadedInputs OptimiserLoad::change(QWidget& control, const Loading& loading) {
    std::optional<LoadedInputs> loaded;
    form_.history().change(&control, [this, &loading, &loaded] {
        loaded = loading(form_.settledDesignInputs());
        form_.applyDesignInputs(loaded->inputs);
    });
    return *loaded;
}
