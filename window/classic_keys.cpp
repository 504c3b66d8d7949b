// SPDX-License-Identifier: MIT

#include "window/classic_keys.hpp"

#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>

void ClassicKeys::watch(QScrollBar* slider) {
    slider->installEventFilter(this);
}

void ClassicKeys::watch(QPushButton* button) {
    button->installEventFilter(this);
}

bool ClassicKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (auto* slider = qobject_cast<QScrollBar*>(watched)) {
        return sliderKey(*slider, key);
    }
    if (auto* button = qobject_cast<QPushButton*>(watched)) {
        return buttonKey(*button, key);
    }
    return false;
}

bool ClassicKeys::sliderKey(QScrollBar& slider, const QKeyEvent& key) {
    using Action = QAbstractSlider::SliderAction;
    // A right-to-left layout draws the bar mirrored, minimum on the right; Left and Right
    // then follow the thumb on screen, as in a mirrored window of the classic desktop.
    const bool mirrored = slider.orientation() == Qt::Horizontal && slider.isRightToLeft();
    Action action = Action::SliderNoAction;
    switch (key.key()) {
    case Qt::Key_Left:
        action = mirrored ? Action::SliderSingleStepAdd : Action::SliderSingleStepSub;
        break;
    case Qt::Key_Right:
        action = mirrored ? Action::SliderSingleStepSub : Action::SliderSingleStepAdd;
        break;
    case Qt::Key_Up:
        action = Action::SliderSingleStepSub;
        break;
    case Qt::Key_Down:
        action = Action::SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        action = Action::SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        action = Action::SliderPageStepAdd;
        break;
    case Qt::Key_Home:
        action = Action::SliderToMinimum;
        break;
    case Qt::Key_End:
        action = Action::SliderToMaximum;
        break;
    default:
        return false;
    }
    slider.triggerAction(action);
    return true;
}

bool ClassicKeys::buttonKey(QPushButton& button, const QKeyEvent& key) {
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) {
        return false;
    }
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    // One press per key stroke: a held key must not repeat Koniec or queue zoom animations.
    if (!key.isAutoRepeat() && button.isEnabled()) {
        button.click();
    }
    return true;
}
