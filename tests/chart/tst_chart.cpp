// SPDX-License-Identifier: MIT

#include "chart/chart_model.hpp"
#include "chart/contrast.hpp"
#include "chart/range_zoom.hpp"
#include "chart/tchart.hpp"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QHash>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

using chart::AxisRange;
using chart::ChartMapping;

namespace {

const QColor kRed(255, 0, 0);
const QColor kLime(0, 255, 0);
const QColor kSilver(192, 192, 192);

// The chart as the window uses it: 537 × 273, a dotted lime series behind a solid red one,
// 21 points at x = 0, 10 … 200 and twenty per page.
struct Fixture {
    TChart chart;
    TFastLineSeries* back = nullptr;
    TFastLineSeries* front = nullptr;

    Fixture() {
        chart.resize(537, 273);
        chart.SetMaxPointsPerPage(20);
        back = chart.AddSeries();
        back->SetPen(QPen(kLime, 2, Qt::DotLine, Qt::FlatCap));
        front = chart.AddSeries();
        front->SetPen(QPen(kRed, 2));
        fill(0.0);
    }

    // Lime flat at 20 + shift, red rising from 10 to 30 + shift.
    void fill(double shift) {
        back->Clear();
        front->Clear();
        for (int i = 0; i <= 20; ++i) {
            const QString label = QStringLiteral("%1,%2 Sn").arg(i / 10).arg(i % 10);
            back->AddXY(10.0 * i, 20.0 + shift, label, Qt::green);
            front->AddXY(10.0 * i, 10.0 + i + shift, label, Qt::red);
        }
    }
};

// The same chart as a model alone, titled as the window titles its chart.
chart::ChartModel fixtureModel() {
    chart::ChartModel model;
    model.setMaxPointsPerPage(20);
    chart::LineSeries& back = model.lineSeries(model.addLineSeries());
    back.setPen(QPen(kLime, 2, Qt::DotLine, Qt::FlatCap));
    chart::LineSeries& front = model.lineSeries(model.addLineSeries());
    front.setPen(QPen(kRed, 2));
    for (int i = 0; i <= 20; ++i) {
        const QString label = QStringLiteral("%1,%2 Sn").arg(i / 10).arg(i % 10);
        back.addXY(10.0 * i, 20.0, label, Qt::green);
        front.addXY(10.0 * i, 10.0 + i, label, Qt::red);
    }
    return model;
}

const QString kTitle = QStringLiteral("Usek=f(Pz,cos(fi))");
const QString kBottomTitle = QStringLiteral("Pz [W]");
const QString kLeftTitle = QStringLiteral("Usek [V]");

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++count;
        }
        return false;
    }
};

bool near(double a, double b, double tolerance = 1e-9) {
    return std::abs(a - b) <= tolerance;
}

bool sameRange(AxisRange a, AxisRange b, double tolerance = 1e-9) {
    return near(a.lower, b.lower, tolerance) && near(a.upper, b.upper, tolerance);
}

QByteArray describe(AxisRange r) {
    return QByteArray::number(r.lower) + ".." + QByteArray::number(r.upper);
}

// A 2 px line, even smoothed, has pixels of the pure pen colour along its middle; a dotted
// pen needs a few pixels of slack to hit a dot.
bool colourNear(const QImage& image, QPointF at, const QColor& colour, int radius) {
    const int cx = static_cast<int>(std::lround(at.x()));
    const int cy = static_cast<int>(std::lround(at.y()));
    for (int y = cy - radius; y <= cy + radius; ++y) {
        for (int x = cx - radius; x <= cx + radius; ++x) {
            if (image.valid(x, y) && image.pixelColor(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

int countColour(const QImage& image, const QColor& colour, QRect area) {
    int n = 0;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            n += image.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return n;
}

QImage render(const TChart& chart) {
    QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    chart.Render(painter, image.rect());
    return image;
}

// A face and its text colour, as dark and high-contrast themes set them.
QPalette faces(const QColor& face, const QColor& text) {
    QPalette palette = QApplication::palette();
    for (const auto role : {QPalette::Button, QPalette::Window, QPalette::Base}) {
        palette.setColor(role, face);
    }
    for (const auto role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text}) {
        palette.setColor(role, text);
    }
    return palette;
}

// The most frequent colour in area, leaving out skip.
QColor commonest(const QImage& image, QRect area, const QColor& skip = QColor()) {
    QHash<QRgb, int> counts;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c != skip) {
                ++counts[c.rgba()];
            }
        }
    }
    QRgb best = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            best = it.key();
            most = it.value();
        }
    }
    return most > 0 ? QColor::fromRgba(best) : QColor();
}

// The title's colour where it is drawn; the chart must have unantialiased text (see
// withTitle), or no pixel shows the colour whole.
QColor titleInk(const TChart& chart, const QImage& image, const QColor& background) {
    const ChartMapping m = chart.Mapping();
    const int above = m.plotRect().top() + std::min(0, m.backOffset().y()) - 2;
    return commonest(image, QRect(image.width() / 3, 0, image.width() / 3, above), background);
}

// The window's blue title, with text drawn in whole pixels so its colour can be measured.
void withTitle(TChart& chart) {
    chart.SetTitle(QStringLiteral("Usek=f(Pz,cos(fi))"));
    chart.SetTitleColor(Qt::blue);
    QFont font = chart.font();
    font.setStyleStrategy(QFont::NoAntialias);
    chart.setFont(font);
}

// The colour a series is drawn in: the commonest of the pixels that change when its pen is
// taken away.
QColor lineInk(const TChart& chart, TFastLineSeries& series, const QImage& image) {
    const QPen pen = series.Pen();
    series.SetPen(QPen(Qt::NoPen));
    const QImage without = render(chart);
    series.SetPen(pen);
    QImage changed(image.size(), image.format());
    changed.fill(Qt::transparent);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != without.pixel(x, y)) {
                changed.setPixel(x, y, image.pixel(x, y));
            }
        }
    }
    return commonest(changed, changed.rect(), Qt::transparent);
}

void showAndSettle(QWidget& widget) {
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QTest::qWait(50);
}

enum class Change {
    IdenticalRefill,
    SameView3D,
    SamePage,
    SamePen,
    UndoWithoutZoom,
    ChangedRefill,
    ToggleView3D,
    ChangePage,
    HideSeries,
    UndoAfterZoom,
};

} // namespace

Q_DECLARE_METATYPE(Change)

class TestChart : public QObject {
    Q_OBJECT

private slots:
    void zoomSequenceAndUndo();
    void zoomSurvivesRefillOutsideView();
    void zoomPercentAnimatesInTenPaints();
    void rejectsZoomThatInvertsAxes();
    void zoomOutStopsAtAMillionTimesAutomatic();
    void zoomInStopsWhileLeftLabelsDiffer_data();
    void zoomInStopsWhileLeftLabelsDiffer();
    void zoomBackFromPastALimit();
    void paging_data();
    void paging();
    void automaticLeftRangeCoversAllPoints();
    void bottomAxisShowsPointLabelsElseNumbers();
    void addKeepsAscendingX();
    void repaintOnlyOnChange_data();
    void repaintOnlyOnChange();
    void linesAppearWhereMapped();
    void lineClippedAtPlotEdge();
    void smoothLineHasBlendedEdges();
    void horizontalLineStaysOnThePixelGrid_data();
    void horizontalLineStaysOnThePixelGrid();
    void wallsOnlyIn3D();
    void flatSeriesAcrossMiddle();
    void emptyAndNonFiniteSeriesPaint();
    void mouseZoomAndUndo();
    void rightDragPans();
    void smallDragsDoNothing_data();
    void smallDragsDoNothing();
    void rightClickAsksForMenu_data();
    void rightClickAsksForMenu();
    void platformMenuEventWaitsForRelease();
    void modelPaintsAsTheWidget_data();
    void modelPaintsAsTheWidget();
    void mainChartIgnoresPointGestures();
    void selectsAndActivatesPoints();
    void renderImageAtScale_data();
    void renderImageAtScale();
    void legibleOnEveryFace_data();
    void legibleOnEveryFace();
    void followsPaletteChangeAtRunTime();
};

void TestChart::zoomSequenceAndUndo() {
    Fixture f;
    QVERIFY(sameRange(f.chart.BottomRange(), {0, 190}));
    const AxisRange autoLeft = f.chart.LeftRange();
    QVERIFY(sameRange(autoLeft, {10, 30}));

    f.chart.ZoomPercent(110);
    QVERIFY(f.chart.IsZoomed());
    QVERIFY2(sameRange(f.chart.BottomRange(), {19, 171}), describe(f.chart.BottomRange()));
    QVERIFY(sameRange(f.chart.LeftRange(), {12, 28}));

    f.chart.ZoomPercent(90);
    QVERIFY2(sameRange(f.chart.BottomRange(), {3.8, 186.2}), describe(f.chart.BottomRange()));
    QVERIFY(near(f.chart.BottomRange().size(), 0.96 * 190));
    QVERIFY(near(f.chart.BottomRange().center(), 95));

    // One undo takes back both zooms.
    f.chart.UndoZoom();
    QVERIFY(!f.chart.IsZoomed());
    QVERIFY(sameRange(f.chart.BottomRange(), {0, 190}));
    QVERIFY(sameRange(f.chart.LeftRange(), autoLeft));

    // Automatic again: a refill rescales.
    f.fill(100);
    QVERIFY(sameRange(f.chart.LeftRange(), {110, 130}));
}

void TestChart::zoomSurvivesRefillOutsideView() {
    Fixture f;
    f.chart.ZoomPercent(110);
    f.back->Clear();
    f.front->Clear();
    for (int i = 0; i <= 40; ++i) {
        f.front->AddXY(50.0 * i, 1000.0 - i, QString(), Qt::red);
    }
    QCoreApplication::processEvents();
    QVERIFY(f.chart.IsZoomed());
    QVERIFY(sameRange(f.chart.BottomRange(), {19, 171}));
    QVERIFY(sameRange(f.chart.LeftRange(), {12, 28}));
    QCOMPARE(f.front->Count(), 41);

    f.chart.UndoZoom();
    QVERIFY(sameRange(f.chart.BottomRange(), {0, 950}));
    QVERIFY(sameRange(f.chart.LeftRange(), {960, 1000}));
}

void TestChart::zoomPercentAnimatesInTenPaints() {
    Fixture f;
    showAndSettle(f.chart);
    PaintCounter paints(&f.chart);
    f.chart.ZoomPercent(110);
    QCOMPARE(paints.count, 10);
    // The last step already shows the final view; nothing is left to repaint.
    QTest::qWait(50);
    QCOMPARE(paints.count, 10);
    QVERIFY(sameRange(f.chart.BottomRange(), {19, 171}));
}

void TestChart::rejectsZoomThatInvertsAxes() {
    Fixture f;
    for (const double percent : {200.5, 400.0, std::numeric_limits<double>::quiet_NaN()}) {
        f.chart.ZoomPercent(percent);
        QVERIFY(!f.chart.IsZoomed());
        QVERIFY(sameRange(f.chart.BottomRange(), {0, 190}));
    }
}

// Labels stay readable: none in exponent form or of more than a few dozen characters.
void verifyReadableDistinctLabels(const TChart& chart) {
    const QStringList labels = chart.LeftAxisLabels();
    QVERIFY2(labels.size() >= 2, qPrintable(labels.join(u' ')));
    for (qsizetype i = 0; i < labels.size(); ++i) {
        QVERIFY2(labels[i].size() <= 16 && !labels[i].contains(u'e'), qPrintable(labels[i]));
        QVERIFY2(i == 0 || labels[i] != labels[i - 1], qPrintable(labels.join(u' ')));
    }
}

// 1.2^75 is just under a million: 75 clicks of Zoom Out are taken, the rest refused.
void TestChart::zoomOutStopsAtAMillionTimesAutomatic() {
    Fixture f;
    for (int click = 0; click < 300; ++click) {
        f.chart.ZoomPercent(90);
    }
    const double widening = std::pow(1.2, 75);
    QVERIFY2(near(f.chart.BottomRange().size(), 190 * widening, 1e-3),
             describe(f.chart.BottomRange()));
    QVERIFY2(near(f.chart.LeftRange().size(), 20 * widening, 1e-3), describe(f.chart.LeftRange()));
    QVERIFY(near(f.chart.BottomRange().center(), 95, 1e-3));
    verifyReadableDistinctLabels(f.chart);
    // Zooming back in is still possible.
    f.chart.ZoomPercent(110);
    QVERIFY(near(f.chart.LeftRange().size(), 20 * widening * 0.8, 1e-3));
}

void TestChart::zoomInStopsWhileLeftLabelsDiffer_data() {
    QTest::addColumn<bool>("byMouse");
    QTest::addColumn<double>("level"); // added to every y
    QTest::newRow("Zoom In") << false << 0.0;
    QTest::newRow("Zoom In, far from zero") << false << 9279.0;
    QTest::newRow("rubber band") << true << 0.0;
    QTest::newRow("rubber band, far from zero") << true << 9279.0;
}

// Narrowing goes on until one step more would give two left labels the same text at three
// decimals, then stops; the view stays where it was and pans still work.
void TestChart::zoomInStopsWhileLeftLabelsDiffer() {
    QFETCH(bool, byMouse);
    QFETCH(double, level);
    Fixture f;
    f.fill(level);
    showAndSettle(f.chart);
    AxisRange previous = f.chart.LeftRange();
    int narrowed = 0;
    for (int step = 0; step < 200; ++step) {
        if (byMouse) {
            const QRect plot = f.chart.Mapping().plotRect();
            const QPoint centre = plot.center();
            const QPoint half(plot.width() / 5, plot.height() / 5);
            QTest::mousePress(&f.chart, Qt::LeftButton, {}, centre - half);
            QTest::mouseMove(&f.chart, centre);
            QTest::mouseRelease(&f.chart, Qt::LeftButton, {}, centre + half);
        } else {
            f.chart.ZoomPercent(110);
        }
        narrowed += f.chart.LeftRange().size() < previous.size() ? 1 : 0;
        previous = f.chart.LeftRange();
        verifyReadableDistinctLabels(f.chart);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    QVERIFY2(narrowed >= 5 && narrowed < 100, qPrintable(QString::number(narrowed)));
    QVERIFY2(f.chart.LeftRange().size() < 0.1, describe(f.chart.LeftRange()));
    QVERIFY(f.chart.LeftRange().size() > 0.0);

    const ChartMapping m = f.chart.Mapping();
    const QPoint from = m.plotRect().center();
    QTest::mousePress(&f.chart, Qt::RightButton, {}, from);
    QTest::mouseMove(&f.chart, from + QPoint(0, 30));
    QTest::mouseRelease(&f.chart, Qt::RightButton, {}, from + QPoint(0, 30));
    QVERIFY2(f.chart.LeftRange().lower > previous.lower, describe(f.chart.LeftRange()));
    verifyReadableDistinctLabels(f.chart);
}

// New data can leave the view past a limit; zooms back towards it are still taken.
void TestChart::zoomBackFromPastALimit() {
    Fixture f;
    for (int click = 0; click < 100; ++click) {
        f.chart.ZoomPercent(90);
    }
    const double widest = f.chart.LeftRange().size();
    // A hundredfold narrower characteristic: the view is now far too wide for it.
    f.back->Clear();
    f.front->Clear();
    for (int i = 0; i <= 20; ++i) {
        f.back->AddXY(10.0 * i, 20.0, QString(), Qt::green);
        f.front->AddXY(10.0 * i, 20.0 - 0.01 * i, QString(), Qt::red);
    }
    f.chart.ZoomPercent(110);
    QVERIFY(near(f.chart.LeftRange().size(), widest * 0.8, 1e-3));
    f.chart.ZoomPercent(90);
    QVERIFY(near(f.chart.LeftRange().size(), widest * 0.8, 1e-3));

    // Automatic scaling of an almost flat line repeats its labels; widening is still taken.
    f.chart.UndoZoom();
    f.front->Clear();
    for (int i = 0; i <= 20; ++i) {
        f.front->AddXY(10.0 * i, 20.0 - 1e-6 * i, QString(), Qt::red);
    }
    const double flat = f.chart.LeftRange().size();
    f.chart.ZoomPercent(90);
    QVERIFY2(near(f.chart.LeftRange().size(), flat * 1.2, 1e-12), describe(f.chart.LeftRange()));
    // Narrowing it again into repeated labels is not.
    f.chart.ZoomPercent(110);
    QVERIFY(near(f.chart.LeftRange().size(), flat * 1.2, 1e-12));
}

void TestChart::paging_data() {
    QTest::addColumn<int>("perPage");
    QTest::addColumn<double>("upper");
    QTest::newRow("twenty: the 21st point is off the page") << 20 << 190.0;
    QTest::newRow("no paging") << 0 << 200.0;
    QTest::newRow("more than there are") << 50 << 200.0;
    QTest::newRow("five") << 5 << 40.0;
    QTest::newRow("one") << 1 << 0.0;
    QTest::newRow("negative means none") << -3 << 200.0;
}

void TestChart::paging() {
    QFETCH(int, perPage);
    QFETCH(double, upper);
    Fixture f;
    f.chart.SetMaxPointsPerPage(perPage);
    QVERIFY(sameRange(f.chart.BottomRange(), {0.0, upper}));
    // The left axis still spans every point.
    QVERIFY(sameRange(f.chart.LeftRange(), {10, 30}));
}

void TestChart::automaticLeftRangeCoversAllPoints() {
    Fixture f;
    f.back->Clear();
    f.front->Clear();
    for (int i = 0; i <= 20; ++i) {
        // The back series has its minimum, the front its maximum on the off-page point.
        f.back->AddXY(10.0 * i, i == 20 ? -7.5 : 5.0, QString(), Qt::green);
        f.front->AddXY(10.0 * i, i == 20 ? 42.0 : 6.0, QString(), Qt::red);
    }
    QVERIFY2(sameRange(f.chart.LeftRange(), {-7.5, 42}), describe(f.chart.LeftRange()));

    // A hidden series takes no part in the scaling.
    f.front->SetVisible(false);
    QVERIFY(sameRange(f.chart.LeftRange(), {-7.5, 5}));
}

void TestChart::bottomAxisShowsPointLabelsElseNumbers() {
    Fixture f;
    const QStringList texts = f.chart.BottomAxisLabels();
    QVERIFY2(texts.size() >= 5, qPrintable(texts.join(u' ')));
    QCOMPARE(texts.front(), QStringLiteral("0,0 Sn"));

    f.back->Clear();
    f.front->Clear();
    for (int i = 0; i <= 20; ++i) {
        f.front->AddXY(10.0 * i, 10.0 + i, QString(), Qt::red);
    }
    const QStringList numbers = f.chart.BottomAxisLabels();
    QVERIFY2(numbers.size() >= 2, qPrintable(numbers.join(u' ')));
    QCOMPARE(numbers.front(), QStringLiteral("0"));
}

void TestChart::addKeepsAscendingX() {
    TChart chart;
    TFastLineSeries* s = chart.AddSeries();
    s->AddXY(10, 1, QStringLiteral("a"), Qt::red);
    s->AddXY(30, 3, QStringLiteral("c"), Qt::red);
    s->AddXY(20, 2, QStringLiteral("b"), Qt::blue);
    s->AddXY(20, 4, QStringLiteral("b2"), Qt::green);
    QCOMPARE(s->Count(), 4);
    const QStringList labels{s->Label(0), s->Label(1), s->Label(2), s->Label(3)};
    QCOMPARE(labels, (QStringList{"a", "b", "b2", "c"}));
    QCOMPARE(s->YValue(2), 4.0);
    QCOMPARE(s->Color(1), QColor(Qt::blue));
    QVERIFY(std::isnan(s->XValue(4)));
    QVERIFY(s->Label(-1).isEmpty());
}

void TestChart::repaintOnlyOnChange_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("paints");
    QTest::newRow("identical refill") << Change::IdenticalRefill << 0;
    QTest::newRow("same 3D setting") << Change::SameView3D << 0;
    QTest::newRow("same page size") << Change::SamePage << 0;
    QTest::newRow("same pen") << Change::SamePen << 0;
    QTest::newRow("undo without zoom") << Change::UndoWithoutZoom << 0;
    QTest::newRow("changed refill") << Change::ChangedRefill << 1;
    QTest::newRow("3D off") << Change::ToggleView3D << 1;
    QTest::newRow("page size") << Change::ChangePage << 1;
    QTest::newRow("series hidden") << Change::HideSeries << 1;
    QTest::newRow("undo after zoom") << Change::UndoAfterZoom << 1;
}

void TestChart::repaintOnlyOnChange() {
    QFETCH(Change, change);
    QFETCH(int, paints);
    Fixture f;
    if (change == Change::UndoAfterZoom) {
        f.chart.ZoomPercent(110);
    }
    showAndSettle(f.chart);
    PaintCounter counter(&f.chart);
    switch (change) {
    case Change::IdenticalRefill:
        f.fill(0);
        break;
    case Change::SameView3D:
        f.chart.SetView3D(true);
        break;
    case Change::SamePage:
        f.chart.SetMaxPointsPerPage(20);
        break;
    case Change::SamePen:
        f.front->SetPen(QPen(kRed, 2));
        break;
    case Change::UndoWithoutZoom:
    case Change::UndoAfterZoom:
        f.chart.UndoZoom();
        break;
    case Change::ChangedRefill:
        f.fill(0.5);
        break;
    case Change::ToggleView3D:
        f.chart.SetView3D(false);
        break;
    case Change::ChangePage:
        f.chart.SetMaxPointsPerPage(10);
        break;
    case Change::HideSeries:
        f.back->SetVisible(false);
        break;
    }
    QTest::qWait(50);
    QCOMPARE(counter.count, paints);
}

void TestChart::linesAppearWhereMapped() {
    Fixture f;
    const QImage image = f.chart.grab().toImage();
    const ChartMapping m = f.chart.Mapping();
    for (const double x : {30.0, 100.0, 170.0}) {
        QVERIFY2(colourNear(image, m.toPixel(x, 10.0 + x / 10.0, 1), kRed, 1),
                 qPrintable(QString::number(x)));
        QVERIFY2(colourNear(image, m.toPixel(x, 20.0, 0), kLime, 3),
                 qPrintable(QString::number(x)));
    }
    // Rendering into an image lays out the same way as the widget paints itself.
    QCOMPARE(render(f.chart).convertToFormat(image.format()), image);
}

void TestChart::lineClippedAtPlotEdge() {
    Fixture f;
    const QImage image = render(f.chart);
    const QRect plane = f.chart.Mapping().seriesPlane(1);
    // The segment to the off-page point would run on to the right of the plane.
    const QRect beyond(plane.right() + 2, 0, image.width(), image.height());
    QCOMPARE(countColour(image, kRed, beyond), 0);
    QVERIFY(countColour(image, kRed, plane) > 0);
}

// Edge pixels mix the pen colour with the background: the line is smoothed, not stepped.
void TestChart::smoothLineHasBlendedEdges() {
    Fixture f;
    f.chart.SetView3D(false);
    f.back->SetVisible(false);
    const QImage image = render(f.chart);
    const QColor background =
        image.pixelColor(f.chart.Mapping().plotRect().center() + QPoint(0, -60));
    const ChartMapping m = f.chart.Mapping();
    int blended = 0;
    for (const double x : {40.0, 80.0, 120.0, 160.0}) {
        const QPointF at = m.toPixel(x, 10.0 + x / 10.0, 1);
        const int column = static_cast<int>(at.x());
        for (int y = static_cast<int>(at.y()) - 4; y <= static_cast<int>(at.y()) + 4; ++y) {
            const QColor c = image.pixelColor(column, y);
            // Red over grey: green and blue fall together, strictly between the two.
            if (c.green() == c.blue() && c.green() > 0 && c.green() < background.green() &&
                c.red() > c.green()) {
                ++blended;
            }
        }
    }
    QVERIFY2(blended >= 8, qPrintable(QString::number(blended)));
}

void TestChart::horizontalLineStaysOnThePixelGrid_data() {
    QTest::addColumn<bool>("view3D");
    QTest::addColumn<double>("level");
    for (const double level : {20.0, 20.3, 21.77}) {
        QTest::addRow("2D at %g", level) << false << level;
        QTest::addRow("3D at %g", level) << true << level;
    }
}

// A horizontal line, smoothed, still covers whole pixel rows: two of pure lime, no fringe.
void TestChart::horizontalLineStaysOnThePixelGrid() {
    QFETCH(bool, view3D);
    QFETCH(double, level);
    Fixture f;
    f.chart.SetView3D(view3D);
    f.back->Clear();
    for (int i = 0; i <= 20; ++i) {
        f.back->AddXY(10.0 * i, level, QString(), Qt::green);
    }
    const QImage image = render(f.chart);
    const ChartMapping m = f.chart.Mapping();
    const int centre = static_cast<int>(std::lround(m.toPixel(0, level, 0).y()));
    int dots = 0;
    // Well right of the red line's crossing, nothing else is near.
    for (int x = static_cast<int>(m.toPixel(140, level, 0).x());
         x < static_cast<int>(m.toPixel(180, level, 0).x()); ++x) {
        int lime = 0;
        for (int y = centre - 3; y <= centre + 3; ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c == kLime) {
                ++lime;
            } else {
                QVERIFY2(!(c.green() > c.red() + 16 && c.green() > c.blue() + 16),
                         qPrintable(QStringLiteral("lime fringe at %1, %2").arg(x).arg(y)));
            }
        }
        QVERIFY(lime == 0 || lime == 2);
        dots += lime > 0 ? 1 : 0;
    }
    QVERIFY(dots > 10);
}

void TestChart::wallsOnlyIn3D() {
    Fixture f;
    const ChartMapping m = f.chart.Mapping();
    const QRect plot = m.plotRect();
    const QPoint back = m.backOffset();
    QVERIFY(back.x() > 4);
    // Middle of the left wall, and of the floor away from any line.
    const QPoint wall(plot.left() + back.x() / 2, plot.center().y());
    const QPoint floor(plot.center().x(), plot.bottom() + back.y() / 2);
    const QImage deep = render(f.chart);
    QCOMPARE(deep.pixelColor(wall), kSilver);
    QCOMPARE(deep.pixelColor(floor), kSilver);

    // Text antialiasing may produce the odd silver pixel, so only the plot is searched.
    f.chart.SetView3D(false);
    const QImage flat = render(f.chart);
    QVERIFY(flat.pixelColor(wall) != kSilver);
    QVERIFY(flat.pixelColor(floor) != kSilver);
    QCOMPARE(countColour(flat, kSilver, f.chart.Mapping().plotRect()), 0);
}

void TestChart::flatSeriesAcrossMiddle() {
    Fixture f;
    f.back->Clear();
    f.front->Clear();
    for (int i = 0; i <= 20; ++i) {
        f.front->AddXY(10.0 * i, 10.0, QString(), Qt::red);
    }
    QCOMPARE(f.chart.LeftRange(), (AxisRange{10, 10}));
    const ChartMapping m = f.chart.Mapping();
    const QRect plot = m.plotRect();
    const QPointF at = m.toPixel(100, 10, 1);
    QVERIFY(std::isfinite(at.x()) && std::isfinite(at.y()));
    QCOMPARE(m.leftMap().transform(10), plot.top() + plot.height() / 2.0);
    QVERIFY(colourNear(render(f.chart), at, kRed, 1));

    f.chart.ZoomPercent(110);
    QCOMPARE(f.chart.LeftRange(), (AxisRange{10, 10}));
    QVERIFY(colourNear(render(f.chart), f.chart.Mapping().toPixel(100, 10, 1), kRed, 1));
}

void TestChart::emptyAndNonFiniteSeriesPaint() {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    TChart chart;
    chart.resize(537, 273);
    QCOMPARE(chart.BottomRange(), AxisRange{});
    QVERIFY(!render(chart).isNull());
    chart.ZoomPercent(110);
    chart.UndoZoom();

    TFastLineSeries* s = chart.AddSeries();
    s->SetPen(QPen(kRed, 2));
    s->AddXY(0, 1, QStringLiteral("a"), Qt::red);
    s->AddXY(nan, 2, QStringLiteral("b"), Qt::red);
    s->AddXY(10, inf, QStringLiteral("c"), Qt::red);
    s->AddXY(20, 3, QStringLiteral("d"), Qt::red);
    s->AddXY(30, 1e308, QStringLiteral("e"), Qt::red);
    s->AddXY(40, -1e308, QStringLiteral("f"), Qt::red);
    for (const AxisRange r : {chart.BottomRange(), chart.LeftRange()}) {
        QVERIFY(std::isfinite(r.lower) && std::isfinite(r.upper));
    }
    QVERIFY(!render(chart).isNull());
    chart.ZoomPercent(50);
    QVERIFY(!render(chart).isNull());
}

void TestChart::mouseZoomAndUndo() {
    Fixture f;
    showAndSettle(f.chart);
    const ChartMapping m = f.chart.Mapping();
    const QPoint from(qRound(m.bottomMap().transform(50)), qRound(m.leftMap().transform(25)));
    const QPoint to(qRound(m.bottomMap().transform(150)), qRound(m.leftMap().transform(15)));
    QTest::mousePress(&f.chart, Qt::LeftButton, {}, from);
    QTest::mouseMove(&f.chart, (from + to) / 2);
    QTest::mouseRelease(&f.chart, Qt::LeftButton, {}, to);
    QVERIFY(f.chart.IsZoomed());
    // Within a pixel's worth of data.
    QVERIFY2(sameRange(f.chart.BottomRange(), {50, 150}, 0.5), describe(f.chart.BottomRange()));
    QVERIFY2(sameRange(f.chart.LeftRange(), {15, 25}, 0.1), describe(f.chart.LeftRange()));

    QTest::mousePress(&f.chart, Qt::LeftButton, {}, QPoint(300, 100));
    QTest::mouseRelease(&f.chart, Qt::LeftButton, {}, QPoint(200, 120));
    QVERIFY(!f.chart.IsZoomed());
    QVERIFY(sameRange(f.chart.BottomRange(), {0, 190}));
}

void TestChart::rightDragPans() {
    Fixture f;
    showAndSettle(f.chart);
    const ChartMapping m = f.chart.Mapping();
    const QPoint from(qRound(m.bottomMap().transform(100)), qRound(m.leftMap().transform(20)));
    const QPoint to(qRound(m.bottomMap().transform(50)), qRound(m.leftMap().transform(22)));
    const double dx = m.bottomMap().invTransform(to.x()) - m.bottomMap().invTransform(from.x());
    const double dy = m.leftMap().invTransform(to.y()) - m.leftMap().invTransform(from.y());
    QTest::mousePress(&f.chart, Qt::RightButton, {}, from);
    QTest::mouseMove(&f.chart, to);
    QTest::mouseRelease(&f.chart, Qt::RightButton, {}, to);
    QVERIFY(f.chart.IsZoomed());
    // The data under the cursor moved with it; the spans are unchanged.
    QVERIFY2(sameRange(f.chart.BottomRange(), {-dx, 190 - dx}, 1e-6),
             describe(f.chart.BottomRange()));
    QVERIFY2(sameRange(f.chart.LeftRange(), {10 - dy, 30 - dy}, 1e-6),
             describe(f.chart.LeftRange()));
}

void TestChart::smallDragsDoNothing_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("moved");
    QTest::newRow("left, right and down") << Qt::LeftButton << QPoint(2, 2);
    QTest::newRow("left, wide but flat") << Qt::LeftButton << QPoint(40, 2);
    QTest::newRow("left, leftwards") << Qt::LeftButton << QPoint(-2, 0);
    QTest::newRow("right") << Qt::RightButton << QPoint(2, -2);
}

void TestChart::smallDragsDoNothing() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, moved);
    Fixture f;
    showAndSettle(f.chart);
    const QPoint from(250, 120);
    QTest::mousePress(&f.chart, button, {}, from);
    QTest::mouseMove(&f.chart, from + moved);
    QTest::mouseRelease(&f.chart, button, {}, from + moved);
    QVERIFY(!f.chart.IsZoomed());
    QVERIFY(sameRange(f.chart.BottomRange(), {0, 190}));
}

void TestChart::rightClickAsksForMenu_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QList<QPoint>>("moves");
    QTest::addColumn<bool>("menu");
    QTest::newRow("right click") << Qt::RightButton << QList<QPoint>{} << true;
    QTest::newRow("right click that slipped") << Qt::RightButton << QList<QPoint>{{2, -2}} << true;
    QTest::newRow("right drag") << Qt::RightButton << QList<QPoint>{{30, 10}} << false;
    QTest::newRow("right drag and back")
        << Qt::RightButton << QList<QPoint>{{30, 10}, {0, 0}} << false;
    QTest::newRow("left click") << Qt::LeftButton << QList<QPoint>{} << false;
}

void TestChart::rightClickAsksForMenu() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QList<QPoint>, moves);
    QFETCH(bool, menu);
    Fixture f;
    showAndSettle(f.chart);
    QSignalSpy asked(&f.chart, &TChart::menuRequested);
    const QPoint from(250, 120);
    QTest::mousePress(&f.chart, button, {}, from);
    QPoint at = from;
    for (const QPoint& moved : moves) {
        at = from + moved;
        QTest::mouseMove(&f.chart, at);
    }
    QTest::mouseRelease(&f.chart, button, {}, at);
    QCOMPARE(asked.size(), menu ? 1 : 0);
    if (menu) {
        QCOMPARE(asked.first().first().toPoint(), at);
        QVERIFY(!f.chart.IsZoomed());
    }
}

void TestChart::platformMenuEventWaitsForRelease() {
    // The platform's menu event arrives with the press; the chart keeps it from its parent
    // until the release shows whether it was a click. The keyboard's passes through.
    Fixture f;
    QContextMenuEvent byMouse(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
    QContextMenuEvent byKeyboard(QContextMenuEvent::Keyboard, QPoint(5, 5), QPoint(5, 5));
    QApplication::sendEvent(&f.chart, &byMouse);
    QApplication::sendEvent(&f.chart, &byKeyboard);
    QVERIFY(byMouse.isAccepted());
    QVERIFY(!byKeyboard.isAccepted());
}

void TestChart::modelPaintsAsTheWidget_data() {
    QTest::addColumn<bool>("view3D");
    QTest::addColumn<bool>("zoomed");
    QTest::addColumn<bool>("dark");
    QTest::newRow("2D") << false << false << false;
    QTest::newRow("3D") << true << false << false;
    QTest::newRow("2D zoomed") << false << true << false;
    QTest::newRow("3D zoomed") << true << true << false;
    QTest::newRow("3D on a dark face") << true << false << true;
}

// A program without widgets dresses a model as the window dresses its chart and paints it
// with the application's palette: every pixel must be the widget's.
void TestChart::modelPaintsAsTheWidget() {
    QFETCH(bool, view3D);
    QFETCH(bool, zoomed);
    QFETCH(bool, dark);
    Fixture f;
    chart::ChartModel model = fixtureModel();
    f.chart.SetTitleColor(Qt::blue);
    f.chart.SetTitle(kTitle);
    f.chart.SetBottomAxisTitle(kBottomTitle);
    f.chart.SetLeftAxisTitle(kLeftTitle);
    f.chart.SetView3D(view3D);
    model.setTitleColour(Qt::blue);
    model.setTitle(kTitle);
    model.setBottomAxisTitle(kBottomTitle);
    model.setLeftAxisTitle(kLeftTitle);
    model.setView3D(view3D);
    if (zoomed) {
        f.chart.ZoomPercent(130);
        model.setFixedView(chart::zoomedByPercent(model.bottomRange(), 130),
                           chart::zoomedByPercent(model.leftRange(), 130));
    }
    chart::RenderContext context;
    if (dark) {
        context.palette = faces(QColor(0x35, 0x35, 0x35), Qt::white);
        f.chart.setPalette(context.palette);
    }
    QCOMPARE(model.bottomRange(), f.chart.BottomRange());
    QCOMPARE(model.leftRange(), f.chart.LeftRange());

    QImage painted(f.chart.size(), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&painted);
        model.render(painter, painted.rect(), context);
    }
    QCOMPARE(painted, render(f.chart));
    QCOMPARE(model.frame(painted.rect(), context, &painted).mapping.plotRect(),
             f.chart.Mapping().plotRect());
}

// The main window's chart has no points and no point selection: clicks, keys and tooltip
// requests leave it unfocused and paint it exactly as before.
void TestChart::mainChartIgnoresPointGestures() {
    Fixture f;
    f.chart.SetTitleColor(Qt::blue);
    f.chart.SetTitle(kTitle);
    f.chart.SetBottomAxisTitle(kBottomTitle);
    f.chart.SetLeftAxisTitle(kLeftTitle);
    showAndSettle(f.chart);
    const QImage before = f.chart.grab().toImage();
    QSignalSpy selections(&f.chart, &TChart::selectionChanged);
    QSignalSpy activations(&f.chart, &TChart::pointActivated);

    const QPoint middle = f.chart.rect().center();
    QTest::mouseClick(&f.chart, Qt::LeftButton, {}, middle);
    QTest::mouseDClick(&f.chart, Qt::LeftButton, {}, middle);
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Up, Qt::Key_Return}) {
        QTest::keyClick(&f.chart, key);
    }
    QHelpEvent help(QEvent::ToolTip, middle, f.chart.mapToGlobal(middle));
    QCoreApplication::sendEvent(&f.chart, &help);
    QTest::qWait(20);

    QCOMPARE(f.chart.focusPolicy(), Qt::NoFocus);
    QVERIFY(!f.chart.hasFocus());
    QCOMPARE(f.chart.SelectedPoint(), std::nullopt);
    QCOMPARE(selections.count(), 0);
    QCOMPARE(activations.count(), 0);
    QCOMPARE(f.chart.grab().toImage(), before);
}

void TestChart::selectsAndActivatesPoints() {
    TChart chart;
    chart.resize(537, 273);
    chart.SetView3D(false);
    const int front = chart.AddPointSeries(Qt::blue);
    std::vector<chart::ChartPoint> points;
    points.reserve(5);
    for (int i = 0; i < 5; ++i) {
        points.push_back({1.0 + i,
                          50.0 / (1.0 + i),
                          {},
                          chart::Marker::Filled,
                          QStringLiteral("point %1").arg(i)});
    }
    chart.SetPoints(front, points);
    chart.SetPointSelection(true);
    QCOMPARE(chart.focusPolicy(), Qt::StrongFocus);
    showAndSettle(chart);
    QSignalSpy selections(&chart, &TChart::selectionChanged);
    QSignalSpy activations(&chart, &TChart::pointActivated);
    const auto pixel = [&](int index) {
        return chart.Model().pixelOf(chart.Mapping(), {front, index})->toPoint();
    };

    QTest::mouseClick(&chart, Qt::LeftButton, {}, pixel(1) + QPoint(2, 1));
    QCOMPARE(chart.SelectedPoint(), (chart::PointRef{front, 1}));
    QTest::mouseClick(&chart, Qt::LeftButton, {}, QPoint(pixel(1).x(), pixel(4).y()));
    QCOMPARE(chart.SelectedPoint(), (chart::PointRef{front, 1}));
    QTest::keyClick(&chart, Qt::Key_Right);
    QCOMPARE(chart.SelectedPoint(), (chart::PointRef{front, 2}));
    QTest::keyClick(&chart, Qt::Key_Return);
    QTest::mouseDClick(&chart, Qt::LeftButton, {}, pixel(4));
    QCOMPARE(chart.SelectedPoint(), (chart::PointRef{front, 4}));
    QCOMPARE(selections.count(), 3);
    QCOMPARE(activations.count(), 2);
    QCOMPARE(activations.at(0), (QVariantList{front, 2}));
    QCOMPARE(activations.at(1), (QVariantList{front, 4}));

    // The selection shows: the picture changes with it.
    const QImage atFour = render(chart);
    chart.SelectPoint(chart::PointRef{front, 3});
    QVERIFY(render(chart) != atFour);

    QHelpEvent help(QEvent::ToolTip, pixel(3), chart.mapToGlobal(pixel(3)));
    QCoreApplication::sendEvent(&chart, &help);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("point 3"));
}

void TestChart::renderImageAtScale_data() {
    QTest::addColumn<bool>("view3D");
    QTest::addColumn<bool>("zoomed");
    QTest::newRow("2D") << false << false;
    QTest::newRow("3D") << true << false;
    QTest::newRow("2D zoomed") << false << true;
    QTest::newRow("3D zoomed") << true << true;
}

void TestChart::renderImageAtScale() {
    QFETCH(bool, view3D);
    QFETCH(bool, zoomed);
    Fixture f;
    f.chart.SetView3D(view3D);
    if (zoomed) {
        f.chart.ZoomPercent(130);
    }
    const QImage once = f.chart.RenderImage(1.0);
    QCOMPARE(once, render(f.chart));

    const QImage twice = f.chart.RenderImage(2.0);
    QCOMPARE(twice.size(), f.chart.size() * 2);
    QCOMPARE(twice.devicePixelRatio(), 2.0);
    QCOMPARE(twice.dotsPerMeterX(), qRound(2 * f.chart.logicalDpiX() / 0.0254));
    // The red line runs where the widget draws it, at twice the pixels.
    const ChartMapping m = f.chart.Mapping();
    for (const double x : {80.0, 100.0, 120.0}) {
        const QPointF at = m.toPixel(x, 10.0 + x / 10.0, 1) * 2.0;
        QVERIFY2(colourNear(twice, at, kRed, 2), QByteArray::number(x));
    }
}

void TestChart::legibleOnEveryFace_data() {
    QTest::addColumn<QPalette>("palette");
    // Colours expected exactly; an invalid one only has to reach the contrast.
    QTest::addColumn<QColor>("title");
    QTest::addColumn<QColor>("lime");
    QTest::addColumn<QColor>("red");
    QTest::addColumn<QColor>("grid");
    QTest::addColumn<double>("limeContrast");
    const QColor blue(0, 0, 255);
    const QColor grey(128, 128, 128);
    // Lime stays as it is on light faces, though below 3 : 1 there.
    QTest::newRow("default light face")
        << QApplication::palette() << blue << kLime << kRed << grey << 1.0;
    QTest::newRow("dark, #353535 with white text")
        << faces(QColor(0x35, 0x35, 0x35), Qt::white) << QColor() << kLime << kRed << grey << 3.0;
    QTest::newRow("high contrast, black on white")
        << faces(Qt::white, Qt::black) << blue << kLime << kRed << grey << 1.0;
    QTest::newRow("high contrast, white on black")
        << faces(Qt::black, Qt::white) << QColor() << kLime << kRed << grey << 3.0;
    QTest::newRow("mid grey face, everything moves")
        << faces(grey, Qt::black) << QColor() << QColor() << QColor() << QColor() << 3.0;
}

void TestChart::legibleOnEveryFace() {
    QFETCH(QPalette, palette);
    QFETCH(QColor, title);
    QFETCH(QColor, lime);
    QFETCH(QColor, red);
    QFETCH(QColor, grid);
    QFETCH(double, limeContrast);
    Fixture f;
    withTitle(f.chart);
    f.chart.setPalette(palette);
    const QImage image = render(f.chart);
    const QColor background = commonest(image, image.rect());
    QCOMPARE(background, palette.color(QPalette::Button));

    const auto check = [&](const char* what, const QColor& ink, const QColor& asked,
                           const QColor& expected, double needed) {
        const QByteArray shown = QByteArray(what) + " " + ink.name().toLatin1() + " at " +
                                 QByteArray::number(chart::contrastRatio(ink, background), 'f', 2);
        QVERIFY2(ink.isValid(), what);
        QVERIFY2(chart::contrastRatio(ink, background) >= needed, shown);
        QVERIFY2(!expected.isValid() || ink == expected, shown);
        // Lighter or darker, never another hue.
        QVERIFY2(std::abs(ink.hsvHue() - asked.hsvHue()) <= 2, shown);
    };
    check("title", titleInk(f.chart, image, background), Qt::blue, title, 4.5);
    check("lime line", lineInk(f.chart, *f.back, image), kLime, lime, limeContrast);
    check("red line", lineInk(f.chart, *f.front, image), kRed, red, 3.0);

    // With both lines gone, what is left inside the back plane is the dotted grid.
    f.back->SetPen(QPen(Qt::NoPen));
    f.front->SetPen(QPen(Qt::NoPen));
    const ChartMapping m = f.chart.Mapping();
    const QRect plane = m.plotRect().translated(m.backOffset()).adjusted(2, 2, -2, -2);
    const QColor gridInk = commonest(render(f.chart), plane, background);
    QVERIFY2(gridInk.isValid(), "no grid");
    QVERIFY2(chart::contrastRatio(gridInk, background) >= 3.0, qPrintable(gridInk.name()));
    QVERIFY2(!grid.isValid() || gridInk == grid, qPrintable(gridInk.name()));
}

void TestChart::followsPaletteChangeAtRunTime() {
    const QPalette light = QApplication::palette();
    Fixture f;
    withTitle(f.chart);
    showAndSettle(f.chart);
    PaintCounter paints(&f.chart);
    // A theme switch arrives as a new application palette.
    const QColor dark(0x35, 0x35, 0x35);
    QApplication::setPalette(faces(dark, Qt::white));
    QTest::qWait(50);
    const QImage image = f.chart.grab().toImage();
    QApplication::setPalette(light);
    QVERIFY(paints.count >= 1);
    const QColor ink = titleInk(f.chart, image, dark);
    QVERIFY2(chart::contrastRatio(ink, dark) >= 4.5, qPrintable(ink.name()));
}

QTEST_MAIN(TestChart)
#include "tst_chart.moc"
