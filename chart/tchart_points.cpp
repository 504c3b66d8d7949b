// SPDX-License-Identifier: MIT

#include "chart/tchart.hpp"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <utility>

// Point series of TChart: markers, their tooltips, and selecting them with the mouse and
// the keyboard when that is switched on.

int TChart::AddPointSeries(const QColor& colour) {
    const int series = m_model.addPointSeries();
    m_model.pointSeries(series).setColour(colour);
    scheduleCheck();
    return series;
}

void TChart::SetPoints(int series, std::vector<chart::ChartPoint> points) {
    changed(m_model.pointSeries(series).setPoints(std::move(points)));
}

void TChart::SetPointSeriesVisible(int series, bool visible) {
    changed(m_model.pointSeries(series).setVisible(visible));
}

std::optional<chart::PointRef> TChart::PointAt(QPoint at) const {
    return m_model.pointAt(Mapping(), at);
}

void TChart::SetPointSelection(bool enabled) {
    m_pointSelection = enabled;
    setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
}

void TChart::SelectPoint(std::optional<chart::PointRef> point) {
    if (m_model.setSelection(point)) {
        scheduleCheck();
        emit selectionChanged();
    }
}

void TChart::mouseDoubleClickEvent(QMouseEvent* event) {
    const std::optional<chart::PointRef> point =
        m_pointSelection && event->button() == Qt::LeftButton ? PointAt(event->position().toPoint())
                                                              : std::nullopt;
    if (!point) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    SelectPoint(point);
    emit pointActivated(point->series, point->index);
    event->accept();
}

void TChart::keyPressEvent(QKeyEvent* event) {
    using Direction = chart::ChartModel::Direction;
    if (!m_pointSelection) {
        QWidget::keyPressEvent(event);
        return;
    }
    std::optional<Direction> direction;
    switch (event->key()) {
    case Qt::Key_Left:
        direction = Direction::Left;
        break;
    case Qt::Key_Right:
        direction = Direction::Right;
        break;
    case Qt::Key_Up:
        direction = Direction::Up;
        break;
    case Qt::Key_Down:
        direction = Direction::Down;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (const auto selected = SelectedPoint(); selected && m_model.point(*selected)) {
            emit pointActivated(selected->series, selected->index);
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    if (!direction) {
        QWidget::keyPressEvent(event);
        return;
    }
    // At the last point the key still belongs to the chart: focus does not jump away.
    if (const auto next = m_model.nextPoint(SelectedPoint(), *direction)) {
        SelectPoint(next);
    }
    event->accept();
}

void TChart::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void TChart::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

bool TChart::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const std::optional<chart::PointRef> point = PointAt(help->pos());
    const chart::ChartPoint* p = point ? m_model.point(*point) : nullptr;
    if (p == nullptr || p->toolTip.isEmpty()) {
        // Off the points the widget's own tooltip, if it has one.
        return QWidget::event(event);
    }
    QToolTip::showText(help->globalPos(), p->toolTip, this);
    return true;
}

void TChart::drawFocusFrame(QPainter& painter) const {
    if (!m_pointSelection || !hasFocus()) {
        return;
    }
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1.0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}
