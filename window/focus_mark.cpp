// SPDX-License-Identifier: MIT

#include "window/focus_mark.hpp"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

void FocusMark::watch(QWidget* widget) {
    widget->installEventFilter(this);
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) {
        return false;
    }
    switch (event->type()) {
    case QEvent::Paint:
        if (!widget->hasFocus()) {
            return false;
        }
        // The widget paints first, through QObject's public entry; the mark goes on top.
        static_cast<QObject*>(widget)->event(event);
        paint(*widget);
        return true;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        // Focus stays with the widget while its window is inactive, but the mark does not.
        widget->update();
        return false;
    default:
        return false;
    }
}

void FocusMark::paint(QWidget& widget) {
    QPainter painter(&widget);
    QStyleOptionFocusRect option;
    option.initFrom(&widget);
    // Styles such as Fusion draw the rectangle only after keyboard navigation; a slider has
    // the focus from the start, so the mark is shown whenever the focus is there.
    option.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
    option.backgroundColor = widget.palette().color(widget.backgroundRole());
    widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &widget);
}
