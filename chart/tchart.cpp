// SPDX-License-Identifier: MIT

#include "chart/tchart.hpp"

#include "chart/chart_layout.hpp"
#include "chart/range_zoom.hpp"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

using chart::AxisRange;

namespace {

constexpr int kZoomSteps = 10;

QStringList textsOf(const std::vector<chart::AxisLabel>& labels) {
    QStringList texts;
    for (const chart::AxisLabel& label : labels) {
        texts << label.text;
    }
    return texts;
}

} // namespace

TChart::TChart(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted, so Qt need not erase first; that is what keeps it flicker free.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(chart::RenderContext().font);
    m_model.setTitleColour(palette().color(QPalette::ButtonText));
    m_shown = m_model.drawState();
}

TChart::~TChart() = default;

TFastLineSeries* TChart::AddSeries() {
    const int index = m_model.addLineSeries();
    m_series.push_back(std::unique_ptr<TFastLineSeries>(new TFastLineSeries(*this, index)));
    scheduleCheck();
    return m_series.back().get();
}

void TChart::SetView3D(bool view3D) {
    changed(m_model.setView3D(view3D));
}

void TChart::SetMaxPointsPerPage(int points) {
    changed(m_model.setMaxPointsPerPage(points));
}

void TChart::SetAutoMargin(double share) {
    changed(m_model.setAutoMargin(share));
}

AxisRange TChart::BottomRange() const {
    return m_model.bottomRange();
}

AxisRange TChart::LeftRange() const {
    return m_model.leftRange();
}

void TChart::ZoomPercent(double percent) {
    const AxisRange fromBottom = BottomRange();
    const AxisRange fromLeft = LeftRange();
    const AxisRange toBottom = chart::zoomedByPercent(fromBottom, percent);
    const AxisRange toLeft = chart::zoomedByPercent(fromLeft, percent);
    if (!AcceptsView(toBottom, toLeft)) {
        return;
    }
    if (!isVisible()) {
        setFixedView(toBottom, toLeft);
        return;
    }
    for (int step = 1; step < kZoomSteps; ++step) {
        const double t = static_cast<double>(step) / kZoomSteps;
        m_model.setFixedView(chart::interpolated(fromBottom, toBottom, t),
                             chart::interpolated(fromLeft, toLeft, t));
        repaint();
    }
    // The last step is set, not interpolated, so the final view is exact.
    m_model.setFixedView(toBottom, toLeft);
    repaint();
    m_shown = m_model.drawState();
}

bool TChart::AcceptsView(AxisRange bottom, AxisRange left) const {
    return m_model.acceptsView(bottom, left, rect(), Context(), this);
}

void TChart::UndoZoom() {
    changed(m_model.undoZoom());
}

void TChart::setFixedView(AxisRange bottom, AxisRange left) {
    m_model.setFixedView(bottom, left);
    scheduleCheck();
}

void TChart::SetTitle(const QString& title) {
    if (m_model.setTitle(title)) {
        setAccessibleName(title);
        scheduleCheck();
    }
}

void TChart::SetTitleColor(const QColor& colour) {
    changed(m_model.setTitleColour(colour));
}

void TChart::SetBottomAxisTitle(const QString& title) {
    changed(m_model.setBottomAxisTitle(title));
}

void TChart::SetLeftAxisTitle(const QString& title) {
    changed(m_model.setLeftAxisTitle(title));
}

chart::RenderContext TChart::Context() const {
    return {palette(), font(), locale()};
}

void TChart::scheduleCheck() {
    // One queued check per burst of changes: a clear and refill of many points costs one.
    if (m_checkPending) {
        return;
    }
    m_checkPending = true;
    QMetaObject::invokeMethod(this, &TChart::checkForChanges, Qt::QueuedConnection);
}

void TChart::checkForChanges() {
    m_checkPending = false;
    chart::DrawState now = m_model.drawState();
    if (chart::samePicture(now, m_shown)) {
        return;
    }
    m_shown = std::move(now);
    update();
}

chart::ChartFrame TChart::frame() const {
    return m_model.frame(rect(), Context(), this);
}

chart::ChartMapping TChart::Mapping() const {
    return frame().mapping;
}

QStringList TChart::LeftAxisLabels() const {
    return textsOf(frame().leftLabels);
}

QStringList TChart::BottomAxisLabels() const {
    return textsOf(frame().bottomLabels);
}

std::vector<chart::PointLabel> TChart::PointLabels() const {
    return m_model.pointLabels(Mapping(), QFontMetricsF(font(), this));
}

void TChart::Render(QPainter& painter, const QRect& target) const {
    m_model.render(painter, target, Context());
}

QImage TChart::RenderImage(qreal scale) const {
    const QSize pixels = (QSizeF(size()) * scale).toSize();
    if (pixels.isEmpty()) {
        return {};
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // Fonts are sized for the widget's resolution, so the layout matches the screen's.
    const double dotsPerMeterX = logicalDpiX() / 0.0254;
    const double dotsPerMeterY = logicalDpiY() / 0.0254;
    image.setDotsPerMeterX(static_cast<int>(std::lround(dotsPerMeterX)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(dotsPerMeterY)));
    {
        QPainter painter(&image);
        Render(painter, rect());
    }
    image.setDotsPerMeterX(static_cast<int>(std::lround(dotsPerMeterX * scale)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(dotsPerMeterY * scale)));
    return image;
}

QSize TChart::sizeHint() const {
    const QFontMetrics metrics(font());
    return {60 * metrics.averageCharWidth(), 20 * metrics.height()};
}

void TChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Render(painter, rect());
    drawRubberBand(painter);
    drawFocusFrame(painter);
}

void TChart::changeEvent(QEvent* event) {
    // Palette and font changes repaint by themselves; the locale changes the axis numbers.
    if (event->type() == QEvent::LocaleChange) {
        update();
    }
    QWidget::changeEvent(event);
}

void TChart::drawRubberBand(QPainter& painter) const {
    if (!showsRubberBand()) {
        return;
    }
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1.0, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(m_drag.from, m_drag.to).normalized());
}
