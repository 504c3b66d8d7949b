// SPDX-License-Identifier: MIT

#include "window/winding_section_view.hpp"

#include "buildsheet/bobbin.hpp"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <array>

namespace {

// The builds of a coil outwards from its leg, mm, as the sheet lays them.
constexpr auto bobbinWallMm = static_cast<qreal>(buildsheet::bobbinWall);
constexpr auto betweenWindingsMm = static_cast<qreal>(buildsheet::windingInsulation);
constexpr qreal fillLimit = 0.9; // of the window width a wound coil may take
constexpr int marginPx = 8;
constexpr int legendGapPx = 6;
constexpr int swatchPx = 10;

const QColor primaryCopper(200, 117, 51);
const QColor secondaryCopper(140, 74, 26);
const QColor bobbinGrey(170, 170, 170);
const QColor overflowRed(200, 0, 0);

} // namespace

// Millimetres of the window to pixels of the widget: one scale for both directions, the
// window's left edge (the leg) at x = 0 and its top at y = 0, centred across the area.
class WindingSectionView::Mapping {
public:
    Mapping(const QRectF& area, qreal widthMm, qreal heightMm)
        : scale_(std::min(area.width() / std::max(widthMm, 1e-9),
                          area.height() / std::max(heightMm, 1e-9))) {
        origin_ = QPointF(area.left() + (area.width() - widthMm * scale_) / 2, area.top());
    }
    QRectF rect(qreal xMm, qreal yMm, qreal wMm, qreal hMm) const {
        return {origin_.x() + xMm * scale_, origin_.y() + yMm * scale_, wMm * scale_, hMm * scale_};
    }
    qreal x(qreal mm) const { return origin_.x() + mm * scale_; }
    qreal y(qreal mm) const { return origin_.y() + mm * scale_; }

private:
    qreal scale_;
    QPointF origin_;
};

WindingSectionView::WindingSectionView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void WindingSectionView::setSheet(const buildsheet::BuildSheet& sheet) {
    sheet_ = sheet;
    update();
}

void WindingSectionView::paintEvent(QPaintEvent* /*event*/) {
    const auto& core = sheet_.core;
    if (core.c <= 0 || core.hw <= 0) {
        return;
    }
    const bool twoCoils = core.construction == buildsheet::Construction::core;
    const qreal coils = twoCoils ? 2.0 : 1.0;
    // Wide enough for a coil that overflows the window.
    const qreal widthMm =
        std::max(static_cast<qreal>(core.c), coils * static_cast<qreal>(sheet_.build)) * 1.05;
    const int legendHeight = fontMetrics().height() + legendGapPx;
    const QRectF drawing =
        QRectF(rect()).adjusted(marginPx, marginPx, -marginPx, -marginPx - legendHeight);
    const Mapping map(drawing, widthMm, static_cast<qreal>(core.hw));
    QPainter painter(this);
    drawLegend(painter, QRectF(drawing.left(), drawing.bottom() + legendGapPx, drawing.width(),
                               fontMetrics().height()));
    painter.setRenderHint(QPainter::Antialiasing);
    if (sheet_.wound()) {
        drawCoil(painter, map, false);
        if (twoCoils) {
            drawCoil(painter, map, true);
        }
    }
    drawLimit(painter, map);
    drawWindow(painter, map);
}

// Which copper is which winding, and what the dashed line is.
void WindingSectionView::drawLegend(QPainter& painter, const QRectF& row) const {
    const std::array<std::pair<QColor, QString>, 2> windings{{
        {primaryCopper, QCoreApplication::translate("WindingSectionView", "primár")},
        {secondaryCopper, QCoreApplication::translate("WindingSectionView", "sekundár")},
    }};
    const qreal swatchTop = row.center().y() - swatchPx / 2.0;
    qreal x = row.left();
    painter.setPen(palette().color(QPalette::WindowText));
    for (const auto& [colour, name] : windings) {
        painter.fillRect(QRectF(x, swatchTop, swatchPx, swatchPx), colour);
        x += swatchPx + 4;
        painter.drawText(QPointF(x, row.bottom() - fontMetrics().descent()), name);
        x += fontMetrics().horizontalAdvance(name) + 12;
    }
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DashLine));
    painter.drawLine(QPointF(x + swatchPx / 2.0, swatchTop),
                     QPointF(x + swatchPx / 2.0, swatchTop + swatchPx));
    x += swatchPx + 4;
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QPointF(x, row.bottom() - fontMetrics().descent()),
                     QCoreApplication::translate("WindingSectionView", "90 % okna"));
}

void WindingSectionView::drawWindow(QPainter& painter, const Mapping& map) const {
    const auto& core = sheet_.core;
    QPen pen(sheet_.fits ? palette().color(QPalette::WindowText) : overflowRed, 2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(map.rect(0, 0, static_cast<qreal>(core.c), static_cast<qreal>(core.hw)));
}

void WindingSectionView::drawLimit(QPainter& painter, const Mapping& map) const {
    const auto& core = sheet_.core;
    const bool twoCoils = core.construction == buildsheet::Construction::core;
    QPen pen(palette().color(QPalette::WindowText), 1, Qt::DashLine);
    painter.setPen(pen);
    const qreal c = static_cast<qreal>(core.c);
    const qreal hw = static_cast<qreal>(core.hw);
    // Each of two coils may take half of the 90 %.
    const qreal limit = twoCoils ? c * fillLimit / 2.0 : c * fillLimit;
    painter.drawLine(QPointF(map.x(limit), map.y(0)), QPointF(map.x(limit), map.y(hw)));
    if (twoCoils) {
        painter.drawLine(QPointF(map.x(c - limit), map.y(0)), QPointF(map.x(c - limit), map.y(hw)));
    }
}

// One coil, the bobbin's tube against its leg. On one chamber the primary, the insulation,
// then the secondary over it; on two, the primary in the upper chamber and the secondary in
// the lower, each from the tube, with the chamber wall between them as high as the coil.
void WindingSectionView::drawCoil(QPainter& painter, const Mapping& map, bool fromRight) const {
    const auto& core = sheet_.core;
    const qreal c = static_cast<qreal>(core.c);
    const qreal hw = static_cast<qreal>(core.hw);
    const qreal w1 = static_cast<qreal>(sheet_.primary.build);
    const qreal w2 = static_cast<qreal>(sheet_.secondary.build);
    const qreal layers =
        std::max(static_cast<qreal>(buildsheet::windingHeight(sheet_.bobbin, core.hw)), 0.0);
    // x of a band that starts `from` mm off the leg and is `width` mm thick.
    auto band = [&](qreal from, qreal width, qreal top, qreal height) {
        const qreal x = fromRight ? c - from - width : from;
        return map.rect(x, top, width, height);
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(bobbinGrey);
    painter.drawRect(band(0, bobbinWallMm, 0, hw));
    if (sheet_.bobbin == buildsheet::Bobbin::split) {
        const qreal lowerTop = 2 * bobbinWallMm + layers;
        painter.drawRect(band(bobbinWallMm, std::max(w1, w2), bobbinWallMm + layers, bobbinWallMm));
        painter.setBrush(primaryCopper);
        painter.drawRect(band(bobbinWallMm, w1, bobbinWallMm, layers));
        painter.setBrush(secondaryCopper);
        painter.drawRect(band(bobbinWallMm, w2, lowerTop, layers));
        return;
    }
    painter.setBrush(primaryCopper);
    painter.drawRect(band(bobbinWallMm, w1, bobbinWallMm, layers));
    painter.setBrush(secondaryCopper);
    painter.drawRect(band(bobbinWallMm + w1 + betweenWindingsMm, w2, bobbinWallMm, layers));
}
