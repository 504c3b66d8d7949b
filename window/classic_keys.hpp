// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QKeyEvent;
class QPushButton;
class QScrollBar;

// The keys of the classic desktop on the window's controls, as an event filter.
//
// A focused horizontal scroll bar: Left and Up one step down, Right and Down one step up,
// PageUp and PageDown one page, Home the minimum, End the maximum. QScrollBar inverts its
// controls so that the wheel scrolls the natural way, which turns Left and Right round;
// the keys are mapped here and the wheel stays Qt's. Each key goes through triggerAction,
// so valueChanged runs the slider's handler exactly as a drag does.
//
// A focused push button: Return and Enter press it, as Space does. QPushButton only does
// that for default buttons, which would change how the buttons look.
class ClassicKeys : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void watch(QScrollBar* slider);
    void watch(QPushButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool sliderKey(QScrollBar& slider, const QKeyEvent& key);
    static bool buttonKey(QPushButton& button, const QKeyEvent& key);
};
