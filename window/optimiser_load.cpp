// SPDX-License-Identifier: MIT

#include "window/optimiser_load.hpp"

#include "document/pk_bound.hpp"
#include "livedesign/evaluate_design.hpp"
#include "window/mavek.hpp"

#include <QAction>
#include <algorithm>
#include <cmath>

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

OptimiserLoad::OptimiserLoad(TForm1& form) : QObject(&form), form_(form) {
    undo_ = new QAction(this);
    undo_->setShortcut(QKeySequence::Undo);
    undo_->setShortcutContext(Qt::ApplicationShortcut);
    undo_->setEnabled(false);
    connect(undo_, &QAction::triggered, this, &OptimiserLoad::undo);
    connect(&form_, &TForm1::designChanged, this, &OptimiserLoad::followDesign);
    retranslate();
}

void OptimiserLoad::retranslate() {
    undo_->setText(tr("&Späť"));
    undo_->setToolTip(tr("Vráti návrh, aký bol pred posledným použitím návrhu optimalizácie"));
}

LoadedInputs OptimiserLoad::load(const optimiser::Candidate& point) {
    const DesignInputs before = form_.settledDesignInputs();
    LoadedInputs loaded = inputsLoading(before, point);
    loaded_.reset();
    form_.applyDesignInputs(loaded.inputs);
    before_ = before;
    loaded_ = form_.settledDesignInputs();
    undo_->setEnabled(true);
    return loaded;
}

void OptimiserLoad::undo() {
    if (!loaded_ || !before_) {
        return;
    }
    const DesignInputs before = *before_;
    forget();
    form_.applyDesignInputs(before);
}

void OptimiserLoad::forget() {
    loaded_.reset();
    before_.reset();
    undo_->setEnabled(false);
}

// Any change but the load's own ends what Undo can take back.
void OptimiserLoad::followDesign() {
    if (loaded_ && form_.designInputs() != *loaded_) {
        forget();
    }
}
