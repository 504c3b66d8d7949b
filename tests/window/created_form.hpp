// SPDX-License-Identifier: MIT

#pragma once

#include "window/mavek.hpp"

#include <QLabel>
#include <QScrollBar>
#include <QtTest>

// FormCreate and the first refresh, the timers held still so that the test alone decides when
// ticks happen.
inline void createHeld(TForm1& form) {
    form.timer1().stop();
    form.timer2().stop();
    form.FormCreate();
    form.Timer1Timer();
}

// Created as above, then shown and active so that its shortcuts work.
inline void createActive(TForm1& form) {
    createHeld(form);
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) {
        qFatal("window not active");
    }
}

// The created form with a comma for the decimal separator.
struct CreatedForm {
    CreatedForm() { createHeld(form); }
    QScrollBar* slider(int n) const {
        return form.findChild<QScrollBar*>(QStringLiteral("ScrollBar%1").arg(n));
    }
    QLabel* label(int n) const { return form.findChild<QLabel*>(QStringLiteral("Label%1").arg(n)); }
    mutable TForm1 form{","};
};
