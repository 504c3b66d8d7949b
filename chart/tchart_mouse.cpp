// SPDX-License-Identifier: MIT

#include "chart/range_zoom.hpp"
#include "chart/tchart.hpp"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <cstdlib>

using chart::AxisRange;

// Mouse interaction of TChart: rectangle zoom, undo by dragging left, pan, and the context
// menu on a right click that did not pan.

namespace {

// Shorter drags are taken for a click that slipped.
constexpr int kMinDrag = 3; // px

bool pastClickThreshold(QPoint moved) {
    return std::abs(moved.x()) >= kMinDrag || std::abs(moved.y()) >= kMinDrag;
}

} // namespace

bool TChart::showsRubberBand() const {
    return m_drag.button == Qt::LeftButton && m_drag.to.x() - m_drag.from.x() >= kMinDrag &&
           m_drag.to.y() - m_drag.from.y() >= kMinDrag;
}

void TChart::mousePressEvent(QMouseEvent* event) {
    const Qt::MouseButton button = event->button();
    if (m_drag.button != Qt::NoButton || (button != Qt::LeftButton && button != Qt::RightButton)) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    m_drag = {button, at, at, false, BottomRange(), LeftRange(), Mapping().plotRect().size()};
    event->accept();
}

void TChart::mouseMoveEvent(QMouseEvent* event) {
    if (m_drag.button == Qt::NoButton) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const bool hadBand = showsRubberBand();
    m_drag.to = event->position().toPoint();
    m_drag.dragged = m_drag.dragged || pastClickThreshold(m_drag.to - m_drag.from);
    if (m_drag.button == Qt::RightButton) {
        pan(m_drag);
    } else if (hadBand || showsRubberBand()) {
        update();
    }
    event->accept();
}

void TChart::mouseReleaseEvent(QMouseEvent* event) {
    if (m_drag.button == Qt::NoButton || event->button() != m_drag.button) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const bool hadBand = showsRubberBand();
    m_drag.to = event->position().toPoint();
    m_drag.dragged = m_drag.dragged || pastClickThreshold(m_drag.to - m_drag.from);
    const Drag drag = m_drag;
    m_drag = {};
    if (hadBand) {
        update();
    }
    const int dx = drag.to.x() - drag.from.x();
    const int dy = drag.to.y() - drag.from.y();
    if (drag.button == Qt::RightButton && !drag.dragged) {
        emit menuRequested(drag.to);
    } else if (drag.button == Qt::RightButton) {
        pan(drag);
    } else if (dx >= kMinDrag && dy >= kMinDrag) {
        zoomToRect(drag.from, drag.to);
    } else if (dx <= -kMinDrag) {
        UndoZoom();
    } else if (m_pointSelection && !drag.dragged) {
        if (const auto point = PointAt(drag.to)) {
            SelectPoint(point);
        }
    }
    event->accept();
}

void TChart::contextMenuEvent(QContextMenuEvent* event) {
    // The platform's menu event comes with the right press (or release), before it is known
    // whether the press starts a pan; the release decides. The keyboard's goes to the parent.
    if (event->reason() == QContextMenuEvent::Mouse) {
        event->accept();
    } else {
        event->ignore();
    }
}

void TChart::zoomToRect(QPoint topLeft, QPoint bottomRight) {
    const chart::ChartMapping m = Mapping();
    const AxisRange x{m.bottomMap().invTransform(topLeft.x()),
                      m.bottomMap().invTransform(bottomRight.x())};
    const AxisRange y{m.leftMap().invTransform(bottomRight.y()),
                      m.leftMap().invTransform(topLeft.y())};
    if (AcceptsView(x, y)) {
        setFixedView(x, y);
    }
}

void TChart::pan(const Drag& drag) {
    const QPoint moved = drag.to - drag.from;
    if (!pastClickThreshold(moved)) {
        return;
    }
    if (drag.plotSize.width() <= 0 || drag.plotSize.height() <= 0) {
        return;
    }
    // The data under the cursor follows it: a drag to the right shows smaller x.
    const double dx = moved.x() * drag.bottom.size() / drag.plotSize.width();
    const double dy = moved.y() * drag.left.size() / drag.plotSize.height();
    const AxisRange x{drag.bottom.lower - dx, drag.bottom.upper - dx};
    const AxisRange y{drag.left.lower + dy, drag.left.upper + dy};
    if (AcceptsView(x, y)) {
        setFixedView(x, y);
    }
}
