// SPDX-License-Identifier: MIT

// The history's steps: what one change is, and undo and redo over them.

#include "window/design_history.hpp"

#include "window/design_step.hpp"

#include <QAbstractSpinBox>
#include <QAction>
#include <QElapsedTimer>
#include <QScopedValueRollback>
#include <QScrollBar>

DesignHistory::DesignHistory(LiveDesign& design, QObject* parent)
    : QObject(parent), design_(design) {
    QElapsedTimer elapsed;
    elapsed.start();
    clock_ = [elapsed] { return elapsed.elapsed(); };
    undo_ = new QAction(this);
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_ = new QAction(this);
    // Ctrl+Y as Windows users type it, on every platform.
    redo_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* action : {undo_, redo_}) {
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
    connect(undo_, &QAction::triggered, this, &DesignHistory::undo);
    connect(redo_, &QAction::triggered, this, &DesignHistory::redo);
    connect(&stack_, &QUndoStack::indexChanged, this, &DesignHistory::showActions);
    connect(&stack_, &QUndoStack::undoTextChanged, this, &DesignHistory::showActions);
    connect(&stack_, &QUndoStack::redoTextChanged, this, &DesignHistory::showActions);
    showActions();
}

DesignHistory::~DesignHistory() = default;

void DesignHistory::change(QWidget* control, const std::function<void()>& apply) {
    if (control == nullptr || busy_) {
        apply();
        return;
    }
    // What the views hand on while a change or an undo is being made is part of it.
    const QScopedValueRollback<bool> guard(busy_, true);
    const auto* box = qobject_cast<const QAbstractSpinBox*>(control);
    const bool typed = box != nullptr && typing(*box);
    if (open_ && open_->control != control) {
        end();
    }
    if (open_) {
        apply();
        // An arrow step or a wheel turn commits what was typed before it.
        if (box != nullptr && !typed) {
            end();
        }
        return;
    }
    if (typed) {
        begin(*control);
        apply();
        return;
    }
    const LiveDesign::State before = design_.state();
    apply();
    push(before, *control, burstId(*control));
}

void DesignHistory::begin(QWidget& control) {
    open_ = OpenStep{&control, design_.state()};
}

void DesignHistory::end() {
    if (!open_) {
        return;
    }
    const OpenStep step = *open_;
    open_.reset();
    if (step.control) {
        push(step.before, *step.control, -1);
    }
}

void DesignHistory::push(const LiveDesign::State& before, QWidget& control, int burst) {
    if (sameInputs(before, design_.state())) {
        return;
    }
    stack_.push(new DesignStep(design_, before, control, burst, clock_(), generation_));
}

int DesignHistory::burstId(QWidget& control) {
    if (qobject_cast<QScrollBar*>(&control) == nullptr &&
        qobject_cast<QAbstractSpinBox*>(&control) == nullptr) {
        return -1;
    }
    const auto known = burstIds_.constFind(&control);
    if (known != burstIds_.constEnd()) {
        return *known;
    }
    const int id = static_cast<int>(burstIds_.size());
    burstIds_.insert(&control, id);
    connect(&control, &QObject::destroyed, this, [this, key = &control] { burstIds_.remove(key); });
    return id;
}

void DesignHistory::undo() {
    end();
    restoring([this] { stack_.undo(); });
}

void DesignHistory::redo() {
    end();
    restoring([this] { stack_.redo(); });
}

// What the views do while the design is put back mirrors it and makes no step; a change
// after an undo or a redo starts a step of its own, however soon it comes.
void DesignHistory::restoring(const std::function<void()>& step) {
    const QScopedValueRollback<bool> guard(busy_, true);
    step();
    ++generation_;
}

void DesignHistory::clear() {
    open_.reset();
    stack_.clear();
    ++generation_;
}

void DesignHistory::showActions() {
    const int done = stack_.index();
    const auto* undone =
        done > 0 ? dynamic_cast<const DesignStep*>(stack_.command(done - 1)) : nullptr;
    const auto* redone =
        done < stack_.count() ? dynamic_cast<const DesignStep*>(stack_.command(done)) : nullptr;
    undo_->setText(undone != nullptr ? tr("&Späť %1").arg(undone->name()) : tr("&Späť"));
    redo_->setText(redone != nullptr ? tr("&Znova %1").arg(redone->name()) : tr("&Znova"));
    undo_->setEnabled(undone != nullptr);
    redo_->setEnabled(redone != nullptr);
}

// The steps take their names from their controls, and the build sheet's and the optimiser's
// windows retranslate after the form: the names once more when they have.
void DesignHistory::retranslate() {
    showActions();
    QMetaObject::invokeMethod(this, &DesignHistory::showActions, Qt::QueuedConnection);
}
