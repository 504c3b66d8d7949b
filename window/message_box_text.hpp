// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QFontMetrics;

// A message box wraps its text at spaces only, so a long file name would stretch it past the
// screen or be cut at its edge. Every word wider than `width` pixels is elided in its middle,
// keeping the name's start and its end (the extension) legible.
QString messageBoxText(const QString& text, const QFontMetrics& metrics, int width);

// The width a message box's line keeps to, in pixels of its font.
inline constexpr int messageBoxWordWidth = 360;
