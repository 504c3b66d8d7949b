// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QWidget;

// Draws the style's focus rectangle over a watched widget while it has the keyboard focus,
// after the widget has painted itself. Scroll bars draw no focus mark in most styles (Fusion
// none at all), so a keyboard user could not see where the keys go. The mark lies inside
// the widget's own rectangle: nothing moves or changes size.
class FocusMark : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void watch(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void paint(QWidget& widget);
};
