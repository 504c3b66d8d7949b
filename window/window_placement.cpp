// SPDX-License-Identifier: MIT

#include "window/window_placement.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

std::int64_t areaOf(const QRect& rect) {
    return rect.isEmpty() ? 0 : std::int64_t{rect.width()} * rect.height();
}

// How far a frame is from an area, px along both axes; 0 inside it.
int distance(const QRect& frame, const QRect& area) {
    const int dx = std::max({0, area.left() - frame.right(), frame.left() - area.right()});
    const int dy = std::max({0, area.top() - frame.bottom(), frame.top() - area.bottom()});
    return dx + dy;
}

// A start within [low, high - length] nearest wanted; low when the length does not fit.
int clampedStart(int wanted, int length, int low, int high) {
    return std::max(low, std::min(wanted, high - length));
}

} // namespace

QPoint placedOnScreen(const QRect& available, const QSize& frame) {
    const QPoint centred(available.left() + (available.width() - frame.width()) / 2,
                         available.top() + (available.height() - frame.height()) / 2);
    return {std::max(centred.x(), available.left()), std::max(centred.y(), available.top())};
}

std::optional<QRect> freeAreaUnder(const QRect& frame, const QList<QRect>& freeAreas) {
    std::optional<QRect> best;
    std::int64_t bestShared = 0;
    for (const QRect& area : freeAreas) {
        const std::int64_t shared = areaOf(area & frame);
        if (shared > bestShared) {
            best = area;
            bestShared = shared;
        }
    }
    if (best) {
        return best;
    }
    for (const QRect& area : freeAreas) {
        if (!best || distance(frame, area) < distance(frame, *best)) {
            best = area;
        }
    }
    return best;
}

QRect placedBeside(const QRect& main, const FrameSizes& sizes, const QList<QRect>& freeAreas) {
    const std::optional<QRect> found = freeAreaUnder(main, freeAreas);
    if (!found) {
        return {main.topLeft(), sizes.wanted};
    }
    const QRect& area = *found;
    const QSize size = sizes.wanted.boundedTo(area.size()).expandedTo(sizes.minimum);
    const int areaEnd = area.left() + area.width();
    const int mainEnd = main.left() + main.width();
    const int roomRight = areaEnd - mainEnd;
    const int roomLeft = main.left() - area.left();
    const int alignedY =
        clampedStart(main.top(), size.height(), area.top(), area.top() + area.height());
    if (roomRight >= size.width()) {
        return {QPoint(mainEnd, alignedY), size};
    }
    if (roomLeft >= size.width()) {
        return {QPoint(main.left() - size.width(), alignedY), size};
    }
    const int x = roomRight >= roomLeft ? clampedStart(areaEnd, size.width(), area.left(), areaEnd)
                                        : area.left();
    // Overlap along y is least at one end of the range (or level with main, where the
    // window is as tall as the area allows); of equal ones the level start reads best.
    const int areaBottom = area.top() + area.height();
    const std::array<int, 3> starts{
        alignedY, area.top(), clampedStart(areaBottom, size.height(), area.top(), areaBottom)};
    QRect best(QPoint(x, starts.front()), size);
    for (const int y : starts) {
        const QRect candidate(QPoint(x, y), size);
        if (areaOf(candidate & main) < areaOf(best & main)) {
            best = candidate;
        }
    }
    return best;
}

std::optional<QRect> rememberedOnScreen(const QRect& remembered, const QList<QRect>& freeAreas) {
    if (remembered.isEmpty()) {
        return std::nullopt;
    }
    for (const QRect& area : freeAreas) {
        if (area.contains(remembered)) {
            return remembered;
        }
    }
    return std::nullopt;
}
