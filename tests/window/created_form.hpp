// SPDX-License-Identifier: MIT

#pragma once

#include "window/mavek.hpp"

#include <QLabel>
#include <QScrollBar>

// The form after FormCreate and its first refresh, its timers held still so that the test
// alone decides when ticks happen, with a comma for the decimal separator.
struct CreatedForm {
    CreatedForm() {
        form.timer1().stop();
        form.timer2().stop();
        form.FormCreate();
        form.Timer1Timer();
    }
    QScrollBar* slider(int n) const {
        return form.findChild<QScrollBar*>(QStringLiteral("ScrollBar%1").arg(n));
    }
    QLabel* label(int n) const { return form.findChild<QLabel*>(QStringLiteral("Label%1").arg(n)); }
    mutable TForm1 form{","};
};
