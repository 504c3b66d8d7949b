// SPDX-License-Identifier: MIT

#include "window/window_placement.hpp"

#include <algorithm>

QPoint placedOnScreen(const QRect& available, const QSize& frame) {
    const QPoint centred(available.left() + (available.width() - frame.width()) / 2,
                         available.top() + (available.height() - frame.height()) / 2);
    return {std::max(centred.x(), available.left()), std::max(centred.y(), available.top())};
}
