// SPDX-License-Identifier: MIT

#pragma once

#include "chart/axis_range.hpp"
#include "chart/chart_mapping.hpp"
#include "chart/chart_model.hpp"
#include "chart/draw_state.hpp"
#include "chart/fast_line_series.hpp"
#include "chart/render_context.hpp"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

// Line chart with a bottom and a left axis, 2D or oblique 3D: the widget around a
// chart::ChartModel, which holds the series and settings and paints them. The widget adds
// the screen: its palette, font and locale, the repaints, and the mouse.
//
// The public operations keep the names of the classic chart component the window's code was
// written against (AddXY, Clear, ZoomPercent, View3D), and the widget's additions follow
// them, so the window reads as it was designed; only Qt's overrides are camelCase.
// TChart and TFastLineSeries stay global, under those names, beside the Designer form that
// promotes them; the parts they are built from live in namespace chart.
//
// Changes to data or settings only mark the chart; once the event loop is idle it compares
// what it would draw with what it drew last and repaints only on a difference. A rebuild
// that refills the same points therefore costs no paint.
//
// Mouse: left drag right and down zooms to the rectangle, left drag to the left undoes the
// zoom, right drag pans; a right click without a drag asks for a context menu. A point
// series' tooltips show under the mouse. With point selection switched on (off by default,
// when the chart takes no focus) a click or the arrow keys select a point, a double-click
// or Enter activates it.
class TChart : public QWidget {
    Q_OBJECT

public:
    explicit TChart(QWidget* parent = nullptr);
    ~TChart() override;

    // Series are drawn in the order added; in 3D the last one added is in front.
    TFastLineSeries* AddSeries();

    // Markers over the lines, unconnected, in the given colour; returns the series' index.
    int AddPointSeries(const QColor& colour);
    // Every point of a point series at once; a selection keeps its index.
    void SetPoints(int series, std::vector<chart::ChartPoint> points);
    void SetPointSeriesVisible(int series, bool visible);
    // The point drawn under `at` (the chart's coordinates), within a few pixels.
    std::optional<chart::PointRef> PointAt(QPoint at) const;

    bool PointSelection() const { return m_pointSelection; }
    void SetPointSelection(bool enabled);
    std::optional<chart::PointRef> SelectedPoint() const { return m_model.selection(); }
    // Selects (or with nothing, unselects) a point; tells selectionChanged on a change.
    void SelectPoint(std::optional<chart::PointRef> point);

    bool View3D() const { return m_model.view3D(); }
    void SetView3D(bool view3D);

    // Only the first page is shown: the bottom axis ends at point number MaxPointsPerPage.
    // 0 shows every point.
    int MaxPointsPerPage() const { return m_model.maxPointsPerPage(); }
    void SetMaxPointsPerPage(int points);
    // Room around the data in automatic scaling, a share of each range at each end; 0 at first.
    void SetAutoMargin(double share);

    // Narrows (P > 100) or widens (P < 100) both axes about their middles and fixes them
    // there until UndoZoom. Animated in ten synchronous repaints when shown.
    void ZoomPercent(double percent);
    // Back to automatic scaling; nothing happens when not zoomed.
    void UndoZoom();
    bool IsZoomed() const { return m_model.isZoomed(); }

    // Whether zooming or panning may fix the axes at these ranges. Every zoom (buttons and
    // mouse) and every pan asks first and leaves the view as it is on a no.
    bool AcceptsView(chart::AxisRange bottom, chart::AxisRange left) const;

    chart::AxisRange BottomRange() const;
    chart::AxisRange LeftRange() const;

    void SetTitle(const QString& title);
    void SetTitleColor(const QColor& colour);
    void SetBottomAxisTitle(const QString& title);
    void SetLeftAxisTitle(const QString& title);

    // Paints the whole chart laid out for target, into any painter; reads state only.
    void Render(QPainter& painter, const QRect& target) const;
    // The chart without the widget, and what the widget paints it with.
    const chart::ChartModel& Model() const { return m_model; }
    chart::RenderContext Context() const;
    // The chart as the widget shows it now, at `scale` times its pixels; the image carries
    // that pixel ratio and a resolution `scale` times the widget's, so documents keep its size.
    QImage RenderImage(qreal scale) const;
    // The data → pixel mapping of the widget as it paints itself now.
    chart::ChartMapping Mapping() const;
    // The left axis's labels as the widget paints them now, bottom to top.
    QStringList LeftAxisLabels() const;
    // The bottom axis's labels as the widget paints them now, left to right: the points' own
    // texts, or numbers when no point has one.
    QStringList BottomAxisLabels() const;
    // The points' labels as the widget paints them now.
    std::vector<chart::PointLabel> PointLabels() const;

    // Room for the titles, the axis labels and a plot of a few dozen label heights.
    QSize sizeHint() const override;

signals:
    // A right click that did not drag, at `at` in the chart's coordinates.
    void menuRequested(QPoint at);
    // The selection changed, by the user or by SelectPoint.
    void selectionChanged();
    // A point was double-clicked, or Enter pressed with it selected.
    void pointActivated(int series, int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class TFastLineSeries;

    // A mouse gesture in progress, with the view as it was when it began.
    struct Drag {
        Qt::MouseButton button = Qt::NoButton;
        QPoint from;
        QPoint to;
        bool dragged = false; // moved past the click threshold at some point
        chart::AxisRange bottom;
        chart::AxisRange left;
        QSize plotSize;
    };

    // Every change of the chart and its series ends here: the picture is checked once the
    // event loop is idle.
    void changed(bool whether) {
        if (whether) {
            scheduleCheck();
        }
    }
    void scheduleCheck();
    void checkForChanges();
    void setFixedView(chart::AxisRange bottom, chart::AxisRange left);
    chart::ChartFrame frame() const;

    void zoomToRect(QPoint topLeft, QPoint bottomRight);
    void pan(const Drag& drag);
    bool showsRubberBand() const;

    void drawRubberBand(QPainter& painter) const;
    void drawFocusFrame(QPainter& painter) const;

    chart::ChartModel m_model;
    // Handles on the model's series, one each, so their addresses stay.
    std::vector<std::unique_ptr<TFastLineSeries>> m_series;

    bool m_checkPending = false;
    chart::DrawState m_shown; // what the screen shows or an update() already requested

    Drag m_drag;
    bool m_pointSelection = false;
};
