// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

// Where a window's frame goes: centred on the available area, then moved right and down as
// far as needed to keep its top-left corner (title bar, system menu) inside that area. A
// window larger than the area runs off at the right and bottom only.
QPoint placedOnScreen(const QRect& available, const QSize& frame);

// The free area (panels and docks left out) of the screen that holds most of `frame`; of a
// frame on none, the screen nearest to it. None without screens.
std::optional<QRect> freeAreaUnder(const QRect& frame, const QList<QRect>& freeAreas);

// The frame sizes a window can take: the one it asks for and the least that keeps it legible.
struct FrameSizes {
    QSize wanted;
    QSize minimum;
};

// A second window's frame beside the main window's `main`, within the free area of the
// screen main is on: right of it where that area has room, else left of it; where neither
// side has room, at the area's edge on the side with more, at the height where it covers
// least of main. Either way it covers as little of main as that area allows. It takes its
// wanted size, cut to the area but not below its minimum; one larger than the area keeps its
// title bar inside.
QRect placedBeside(const QRect& main, const FrameSizes& sizes, const QList<QRect>& freeAreas);

// A remembered frame, when some screen's free area holds it whole; else none, as a window
// left on a screen since unplugged would open out of reach.
std::optional<QRect> rememberedOnScreen(const QRect& remembered, const QList<QRect>& freeAreas);
