// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

// Puts a second window, before it is first shown, where the user left it in an earlier run
// when some screen's free area still holds that place whole, else beside `main`
// (placedBeside); from then on keeps its place and size between runs, under the window's
// object name.
void placeSecondWindow(QWidget& window, const QWidget& main);
