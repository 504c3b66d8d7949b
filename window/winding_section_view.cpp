// SPDX-License-Identifier: MIT

#include "window/winding_section_view.hpp"

#include "printout/winding_section.hpp"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int marginPx = 8;
constexpr int legendGapPx = 6;
constexpr int swatchPx = 10;

const QColor primaryCopper(200, 117, 51);
const QColor secondaryCopper(140, 74, 26);
const QColor bobbinGrey(170, 170, 170);
const QColor overflowRed(200, 0, 0);

// Further windings 3 … 8 in copper tones apart from the primary's and the secondary's.
const std::array<QColor, 6> furtherCopper{QColor(224, 160, 96), QColor(96, 52, 18),
                                          QColor(184, 98, 40),  QColor(236, 188, 140),
                                          QColor(120, 64, 24),  QColor(210, 136, 72)};

QColor colourOf(const SectionBand& band) {
    switch (band.part) {
    case SectionPart::primary:
        return primaryCopper;
    case SectionPart::secondary:
        return secondaryCopper;
    case SectionPart::further:
        return furtherCopper.at(static_cast<std::size_t>(band.winding - 3) % furtherCopper.size());
    case SectionPart::bobbin:
        break;
    }
    return bobbinGrey;
}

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
    QRectF rect(const QRectF& mm) const {
        return {origin_.x() + mm.x() * scale_, origin_.y() + mm.y() * scale_, mm.width() * scale_,
                mm.height() * scale_};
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
    const WindingSection section = windingSection(sheet_);
    if (section.window.isEmpty()) {
        return;
    }
    const int legendHeight = fontMetrics().height() + legendGapPx;
    const QRectF drawing =
        QRectF(rect()).adjusted(marginPx, marginPx, -marginPx, -marginPx - legendHeight);
    const Mapping map(drawing, section.width, section.window.height());
    QPainter painter(this);
    drawLegend(painter, QRectF(drawing.left(), drawing.bottom() + legendGapPx, drawing.width(),
                               fontMetrics().height()));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const SectionBand& band : section.bands) {
        painter.setBrush(colourOf(band));
        painter.drawRect(map.rect(band.mm));
    }
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DashLine));
    for (const qreal x : section.limits) {
        painter.drawLine(QPointF(map.x(x), map.y(0)),
                         QPointF(map.x(x), map.y(section.window.height())));
    }
    painter.setPen(QPen(sheet_.fits ? palette().color(QPalette::WindowText) : overflowRed, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(map.rect(section.window));
}

// Which copper is which winding, and what the dashed line is.
void WindingSectionView::drawLegend(QPainter& painter, const QRectF& row) const {
    std::vector<std::pair<QColor, QString>> windings{
        {primaryCopper, QCoreApplication::translate("WindingSectionView", "primár")},
        {secondaryCopper, QCoreApplication::translate("WindingSectionView", "sekundár")},
    };
    if (!sheet_.further.empty()) {
        windings.emplace_back(furtherCopper.front(),
                              QCoreApplication::translate("WindingSectionView", "ďalšie"));
    }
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
