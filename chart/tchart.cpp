// SPDX-License-Identifier: MIT

#include "chart/tchart.hpp"

#include "chart/auto_scale.hpp"
#include "chart/chart_layout.hpp"
#include "chart/range_zoom.hpp"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLocale>
#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

using chart::AxisRange;

namespace {

constexpr int kZoomSteps = 10;
// How much wider than automatic scaling a zoomed or panned view may be.
constexpr double kMaxWidening = 1e6;

// A view without span has no width to compare with; its values give the scale instead.
double referenceWidth(AxisRange automatic) {
    if (automatic.size() > 0.0 && std::isfinite(automatic.size())) {
        return automatic.size();
    }
    return std::max({1.0, std::abs(automatic.lower), std::abs(automatic.upper)});
}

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
    setFont(QFont(QStringLiteral("Arial"), 8));
    m_titleColor = palette().color(QPalette::ButtonText);
    m_shown = captureState();
}

TChart::~TChart() = default;

TFastLineSeries* TChart::AddSeries() {
    m_series.push_back(std::unique_ptr<TFastLineSeries>(new TFastLineSeries(*this)));
    scheduleCheck();
    return m_series.back().get();
}

void TChart::SetView3D(bool view3D) {
    changeSetting(m_view3D, view3D);
}

void TChart::SetMaxPointsPerPage(int points) {
    changeSetting(m_maxPointsPerPage, std::max(0, points));
}

AxisRange TChart::automaticBottomRange() const {
    chart::ValueExtent extent;
    for (const auto& s : m_series) {
        if (s->Visible()) {
            extent.add(chart::firstPage(s->xs(), m_maxPointsPerPage));
        }
    }
    return extent.range();
}

AxisRange TChart::automaticLeftRange() const {
    chart::ValueExtent extent;
    for (const auto& s : m_series) {
        if (s->Visible()) {
            extent.add(s->ys());
        }
    }
    return extent.range();
}

AxisRange TChart::BottomRange() const {
    return m_zoomed ? m_fixedBottom : automaticBottomRange();
}

AxisRange TChart::LeftRange() const {
    return m_zoomed ? m_fixedLeft : automaticLeftRange();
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
    m_zoomed = true;
    for (int step = 1; step < kZoomSteps; ++step) {
        const double t = static_cast<double>(step) / kZoomSteps;
        m_fixedBottom = chart::interpolated(fromBottom, toBottom, t);
        m_fixedLeft = chart::interpolated(fromLeft, toLeft, t);
        repaint();
    }
    // The last step is set, not interpolated, so the final view is exact.
    m_fixedBottom = toBottom;
    m_fixedLeft = toLeft;
    repaint();
    m_shown = captureState();
}

// A mend: zooming without bounds let a few hundred clicks show axis numbers of twenty
// digits, then float noise, then labels of a hundred digits over the plot, and many small
// rubber-band zooms left the left axis with identical labels. A view is refused when it is
// not displayable (200 % and beyond would turn the axes inside out), when it widens a range
// beyond a million times automatic scaling, or when it narrows the left range so far that
// neighbouring left labels (at most three decimals) would read the same. Only moves further
// past a limit are refused: new data may put the current view past one, and the user must
// still be able to zoom back from there.
bool TChart::AcceptsView(AxisRange bottom, AxisRange left) const {
    if (!chart::isDisplayable(bottom) || !chart::isDisplayable(left)) {
        return false;
    }
    const AxisRange bottomNow = BottomRange();
    const AxisRange leftNow = LeftRange();
    const double bottomLimit = kMaxWidening * referenceWidth(automaticBottomRange());
    const double leftLimit = kMaxWidening * referenceWidth(automaticLeftRange());
    if ((bottom.size() > bottomLimit && bottom.size() > bottomNow.size()) ||
        (left.size() > leftLimit && left.size() > leftNow.size())) {
        return false;
    }
    if (left.size() >= leftNow.size()) {
        return true;
    }
    const chart::ChartFrame frame = buildFrame(rect(), QFontMetricsF(font(), this), bottom, left);
    const auto& labels = frame.leftLabels;
    return std::adjacent_find(labels.begin(), labels.end(), [](const auto& a, const auto& b) {
               return a.text == b.text;
           }) == labels.end();
}

void TChart::UndoZoom() {
    if (!m_zoomed) {
        return;
    }
    // Fixed ranges only ever come from zooming or panning, so the state before the first
    // zoom is always automatic scaling.
    m_zoomed = false;
    scheduleCheck();
}

void TChart::setFixedView(AxisRange bottom, AxisRange left) {
    m_zoomed = true;
    m_fixedBottom = bottom;
    m_fixedLeft = left;
    scheduleCheck();
}

void TChart::SetTitle(const QString& title) {
    if (changeSetting(m_title, title)) {
        setAccessibleName(title);
    }
}

void TChart::SetTitleColor(const QColor& colour) {
    changeSetting(m_titleColor, colour);
}

void TChart::SetBottomAxisTitle(const QString& title) {
    changeSetting(m_bottomTitle, title);
}

void TChart::SetLeftAxisTitle(const QString& title) {
    changeSetting(m_leftTitle, title);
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
    chart::DrawState now = captureState();
    if (chart::samePicture(now, m_shown)) {
        return;
    }
    m_shown = std::move(now);
    update();
}

chart::DrawState TChart::captureState() const {
    chart::DrawState state;
    state.series.reserve(m_series.size());
    for (const auto& s : m_series) {
        state.series.push_back({{s->xs().begin(), s->xs().end()},
                                {s->ys().begin(), s->ys().end()},
                                {s->labels().begin(), s->labels().end()},
                                s->Pen(),
                                s->Visible()});
    }
    state.view3D = m_view3D;
    state.maxPointsPerPage = m_maxPointsPerPage;
    state.bottom = BottomRange();
    state.left = LeftRange();
    state.title = m_title;
    state.titleColor = m_titleColor;
    state.bottomTitle = m_bottomTitle;
    state.leftTitle = m_leftTitle;
    return state;
}

const TFastLineSeries* TChart::bottomLabelSource() const {
    for (const auto& s : m_series) {
        if (s->Visible() && s->Count() > 0) {
            return s.get();
        }
    }
    return nullptr;
}

chart::ChartFrame TChart::buildFrame(const QRect& target, const QFontMetricsF& metrics) const {
    return buildFrame(target, metrics, BottomRange(), LeftRange());
}

chart::ChartFrame TChart::buildFrame(const QRect& target, const QFontMetricsF& metrics,
                                     AxisRange bottom, AxisRange left) const {
    chart::FrameInputs in;
    in.target = target;
    in.bottom = bottom;
    in.left = left;
    in.view3D = m_view3D;
    in.seriesCount = static_cast<int>(m_series.size());
    in.hasTitle = !m_title.isEmpty();
    in.hasBottomTitle = !m_bottomTitle.isEmpty();
    in.hasLeftTitle = !m_leftTitle.isEmpty();
    const chart::NumberTicker numbers(locale().groupSeparator(), locale().decimalPoint());
    const TFastLineSeries* source = bottomLabelSource();
    const chart::TextTicker texts = source != nullptr
                                        ? chart::TextTicker(source->xs(), source->labels())
                                        : chart::TextTicker({}, {});
    // The bottom axis shows the points' own labels; numbers only when none has one.
    in.bottomTicker = texts.hasText() ? static_cast<const chart::AxisTicker*>(&texts) : &numbers;
    in.leftTicker = &numbers;
    return chart::layoutChart(in, metrics);
}

chart::ChartMapping TChart::Mapping() const {
    return buildFrame(rect(), QFontMetricsF(font(), this)).mapping;
}

QStringList TChart::LeftAxisLabels() const {
    return textsOf(buildFrame(rect(), QFontMetricsF(font(), this)).leftLabels);
}

QStringList TChart::BottomAxisLabels() const {
    return textsOf(buildFrame(rect(), QFontMetricsF(font(), this)).bottomLabels);
}

void TChart::Render(QPainter& painter, const QRect& target) const {
    if (!painter.isActive()) {
        return;
    }
    painter.save();
    painter.setFont(font());
    const chart::ChartFrame frame = buildFrame(target, QFontMetricsF(font(), painter.device()));
    drawBackground(painter, target);
    drawWalls(painter, frame);
    drawGrid(painter, frame);
    drawSeries(painter, frame);
    drawAxes(painter, frame);
    drawTitles(painter, frame);
    painter.restore();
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
}

void TChart::changeEvent(QEvent* event) {
    // Palette and font changes repaint by themselves; the locale changes the axis numbers.
    if (event->type() == QEvent::LocaleChange) {
        update();
    }
    QWidget::changeEvent(event);
}
