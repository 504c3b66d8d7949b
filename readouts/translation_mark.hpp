// SPDX-License-Identifier: MIT

#pragma once

// Marks a text for Qt Linguist's lupdate, which collects it into the catalogue the window
// translates it from; here it stays the Slovak text itself. Spelt exactly as Qt defines it, so
// that a file including both sees one macro defined twice the same way, which C++ allows.
#define QT_TRANSLATE_NOOP(scope, x) x
