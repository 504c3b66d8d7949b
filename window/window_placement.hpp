// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window's frame goes: centred on the available area, then moved right and down as
// far as needed to keep its top-left corner (title bar, system menu) inside that area. A
// window larger than the area runs off at the right and bottom only.
QPoint placedOnScreen(const QRect& available, const QSize& frame);
