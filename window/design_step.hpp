// SPDX-License-Identifier: MIT

#pragma once

#include "livedesign/live_design.hpp"

#include <QPointer>
#include <QUndoCommand>
#include <QWidget>

// One change of the design as the history keeps it: the live design's whole state before and
// after, so that undo and redo put back exactly what was there (the Pk slider's held maximum
// included) rather than what the handlers would compute anew. Named after the control that
// made it, in the language the control shows now.
class DesignStep : public QUndoCommand {
public:
    // `burstId` is the control's own id for a step that may take in the next change of the
    // same control within `burstMs`, else -1; `generation` is the history's at the time, and
    // steps of different generations never merge (an undo or redo came between them).
    DesignStep(LiveDesign& design, const LiveDesign::State& before, QWidget& control, int burstId,
               qint64 at, int generation);

    static constexpr qint64 burstMs = 1000;

    const LiveDesign::State& before() const { return before_; }
    const LiveDesign::State& after() const { return after_; }
    QString name() const;

    void undo() override;
    void redo() override;
    int id() const override { return burstId_; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    LiveDesign& design_;
    LiveDesign::State before_;
    LiveDesign::State after_;
    QPointer<QWidget> control_;
    int burstId_;
    qint64 lastAt_; // ms, when the last change it holds was made
    int generation_;
    bool done_ = true; // pushing runs redo once, for a change already made
};

// What a step is named: the control's accessible name, else its caption without the
// mnemonic marks.
QString stepName(const QWidget& control);

// Whether two states hold the same design as the user set it: every slider's position, the
// nominal data the record holds for sliders 1 to 8 (Reset sets them before the sliders follow),
// the construction, the sheet's choices and the optimiser's limits. What a refresh computes
// from them (the results, a held maximum) makes no change.
bool sameInputs(const LiveDesign::State& a, const LiveDesign::State& b);
