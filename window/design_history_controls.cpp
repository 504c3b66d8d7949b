// SPDX-License-Identifier: MIT

// Where a control's step begins and ends: a mouse press on a slider until its release, the
// typing in a spin box until it commits; and the undo keys, which belong to a spin box's
// editor while it has typing of its own to take back.

#include "window/design_history.hpp"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

enum class HistoryKey { none, undo, redo };

HistoryKey historyKey(const QKeyEvent& key) {
    const QKeyCombination pressed = key.keyCombination();
    if (pressed == QKeyCombination(Qt::CTRL | Qt::Key_Z)) {
        return HistoryKey::undo;
    }
    if (pressed == QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) ||
        pressed == QKeyCombination(Qt::CTRL | Qt::Key_Y)) {
        return HistoryKey::redo;
    }
    return HistoryKey::none;
}

QLineEdit* editorOf(const QAbstractSpinBox& box) {
    return box.findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

void DesignHistory::watch(QScrollBar* slider) {
    slider->installEventFilter(this);
}

void DesignHistory::watch(QAbstractSpinBox* box) {
    box->installEventFilter(this);
    if (QLineEdit* editor = editorOf(*box)) {
        connect(editor, &QLineEdit::textEdited, this, [this, box] { typed_.insert(box); });
    }
    connect(box, &QAbstractSpinBox::editingFinished, this, [this, box] {
        typed_.remove(box);
        if (open_ && open_->control == box) {
            end();
        }
    });
    connect(box, &QObject::destroyed, this, [this, box] { typed_.remove(box); });
}

// Typed text not yet committed, which the editor can still take back.
bool DesignHistory::typing(const QAbstractSpinBox& box) const {
    const QLineEdit* editor = editorOf(box);
    return typed_.contains(&box) && editor != nullptr && editor->isUndoAvailable();
}

bool DesignHistory::eventFilter(QObject* watched, QEvent* event) {
    if (auto* slider = qobject_cast<QScrollBar*>(watched)) {
        return sliderEvent(*slider, *event);
    }
    if (auto* box = qobject_cast<QAbstractSpinBox*>(watched)) {
        return spinBoxEvent(*box, *event);
    }
    return false;
}

// Seen before the slider acts on it: the press opens the step its moves then go into.
bool DesignHistory::sliderEvent(QScrollBar& slider, const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The buttons that move a scroll bar; the right one opens a menu, which takes the
        // release.
        if ((static_cast<const QMouseEvent&>(event).button() &
             (Qt::LeftButton | Qt::MiddleButton)) != 0 &&
            (!open_ || open_->control != &slider)) {
            end();
            begin(slider);
        }
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<const QMouseEvent&>(event).buttons() == Qt::NoButton && open_ &&
            open_->control == &slider) {
            end();
        }
        break;
    default:
        break;
    }
    return false;
}

// A shortcut override the box does not accept goes to Edit → Undo or Redo; one it accepts
// comes back as the key press, which the editor then takes. Its own bindings differ by
// platform, so all three keys are handed to it here.
bool DesignHistory::spinBoxEvent(QAbstractSpinBox& box, QEvent& event) {
    if (event.type() != QEvent::ShortcutOverride && event.type() != QEvent::KeyPress) {
        return false;
    }
    const HistoryKey key = historyKey(static_cast<const QKeyEvent&>(event));
    if (key == HistoryKey::none) {
        return false;
    }
    QLineEdit* editor = editorOf(box);
    const bool editorTakes =
        typed_.contains(&box) && editor != nullptr &&
        (key == HistoryKey::undo ? editor->isUndoAvailable() : editor->isRedoAvailable());
    if (event.type() == QEvent::ShortcutOverride) {
        event.setAccepted(editorTakes);
        return true;
    }
    if (editorTakes) {
        if (key == HistoryKey::undo) {
            editor->undo();
        } else {
            editor->redo();
        }
    }
    return true; // committed text is the design's to take back, never the editor's
}
