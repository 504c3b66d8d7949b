// SPDX-License-Identifier: MIT

#pragma once

#include "livedesign/live_design.hpp"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUndoStack>
#include <functional>
#include <optional>

class QAbstractSpinBox;
class QAction;
class QScrollBar;
class QWidget;

// The history of every change of the design, for Edit → Undo and Redo. The views hand each
// change the user makes to `change` with the control that made it; the history keeps it as
// one step with the live design's state before and after:
// - a slider: a press to release of the mouse on it (a drag, a click on its groove or an
//   arrow, held or not) is one step; key presses and wheel turns on it are one step while
//   each comes within a second of the one before;
// - a spin box: typed text is one step when it is committed (Enter, focus out, an arrow
//   step, a wheel turn), taking the design back to before the typing; steps of its arrows
//   and wheel merge as a slider's keys do. While the text is being typed, the undo and redo
//   keys are the editor's own;
// - any other control: each change one step.
// Undo and redo put the state back whole and let the refresh run as after any change.
class DesignHistory : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<qint64()>; // ms, never going back

    DesignHistory(LiveDesign& design, QObject* parent);
    ~DesignHistory() override;

    // `apply` makes the change on the live design; null `control` makes no step (the view is
    // only mirroring the design).
    void change(QWidget* control, const std::function<void()>& apply);
    // Mouse presses on a slider, and the typing in a spin box and its undo keys.
    void watch(QScrollBar* slider);
    void watch(QAbstractSpinBox* box);

    void undo();
    void redo();
    // Another design: nothing to undo or redo (New, Open).
    void clear();

    const QUndoStack& stack() const { return stack_; }
    // Edit → Undo (Ctrl+Z) and Edit → Redo (Ctrl+Shift+Z, Ctrl+Y), named with their step and
    // greyed with nothing to take back or do again; they work in every window of the program.
    QAction* undoAction() const { return undo_; }
    QAction* redoAction() const { return redo_; }
    void retranslate();

    // Tests step the time a burst is measured in.
    void setClock(Clock clock) { clock_ = std::move(clock); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void begin(QWidget& control);
    void end();
    void push(const LiveDesign::State& before, QWidget& control, int burst);
    void restoring(const std::function<void()>& step);
    void showActions();
    int burstId(QWidget& control);
    bool typing(const QAbstractSpinBox& box) const;
    bool sliderEvent(QScrollBar& slider, const QEvent& event);
    bool spinBoxEvent(QAbstractSpinBox& box, QEvent& event);

    struct OpenStep {
        QPointer<QWidget> control;
        LiveDesign::State before;
    };

    LiveDesign& design_;
    QUndoStack stack_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    Clock clock_;
    std::optional<OpenStep> open_; // a press not yet released, typing not yet committed
    QHash<const QWidget*, int> burstIds_;
    QSet<const QAbstractSpinBox*> typed_; // text typed since the box last committed
    int generation_ = 0;
    bool busy_ = false; // a change or an undo is being made
};
