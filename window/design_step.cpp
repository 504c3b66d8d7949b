// SPDX-License-Identifier: MIT

#include "window/design_step.hpp"

#include <QAbstractButton>

DesignStep::DesignStep(LiveDesign& design, const LiveDesign::State& before, QWidget& control,
                       int burstId, qint64 at, int generation)
    : design_(design), before_(before), after_(design.state()), control_(&control),
      burstId_(burstId), lastAt_(at), generation_(generation) {
    setText(stepName(control));
}

QString DesignStep::name() const {
    return control_ ? stepName(*control_) : text();
}

void DesignStep::undo() {
    design_.restore(before_);
}

void DesignStep::redo() {
    if (done_) {
        done_ = false;
        return;
    }
    design_.restore(after_);
}

bool DesignStep::mergeWith(const QUndoCommand* other) {
    const auto* next = dynamic_cast<const DesignStep*>(other);
    if (next == nullptr || next->generation_ != generation_ || next->lastAt_ - lastAt_ > burstMs) {
        return false;
    }
    after_ = next->after_;
    lastAt_ = next->lastAt_;
    // A burst that came back to where it started is no step at all.
    setObsolete(sameInputs(before_, after_));
    return true;
}

QString stepName(const QWidget& control) {
    QString caption = control.accessibleName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control);
        caption.isEmpty() && button != nullptr) {
        caption = button->text();
    }
    // "&&" is an ampersand of the caption, a lone "&" marks the mnemonic.
    QString name;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            ++i;
        }
        name += caption[i];
    }
    return name;
}

bool sameInputs(const LiveDesign::State& a, const LiveDesign::State& b) {
    for (int n = 1; n <= LiveDesign::sliderCount; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        if (a.sliders.at(i).value != b.sliders.at(i).value) {
            return false;
        }
        const InputField& field = sliderField(n);
        if (field.record != nullptr && a.record.*field.record != b.record.*field.record) {
            return false;
        }
    }
    return a.shell == b.shell && a.core == b.core && a.sheet == b.sheet &&
           a.optimiser == b.optimiser;
}
