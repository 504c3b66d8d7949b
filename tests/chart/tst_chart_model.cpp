// SPDX-License-Identifier: MIT

#include "chart/chart_model.hpp"

// The model is for programs without widgets: its headers must bring none in.
#if defined(QWIDGET_H) || defined(QAPPLICATION_H)
#error "chart/chart_model.hpp includes a widget header"
#endif

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <optional>

Q_DECLARE_METATYPE(chart::ChartModel::Direction)

// Runs under a QGuiApplication, where constructing any QWidget would abort the program.

namespace {

const QColor kRed(255, 0, 0);
const QColor kLime(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kWall(192, 192, 192);

// The load chart's look: a dotted lime line behind a falling red one, titled in blue.
chart::ChartModel loadLikeModel(bool view3D) {
    chart::ChartModel model;
    model.setView3D(view3D);
    model.setMaxPointsPerPage(20);
    model.setTitle(QStringLiteral("Usek=f(Pz,cos(fi))"));
    model.setTitleColour(kBlue);
    model.setBottomAxisTitle(QStringLiteral("Pz [W]"));
    model.setLeftAxisTitle(QStringLiteral("Usek [V]"));
    chart::LineSeries& reference = model.lineSeries(model.addLineSeries());
    reference.setPen(QPen(kLime, 2, Qt::DotLine, Qt::FlatCap));
    chart::LineSeries& loaded = model.lineSeries(model.addLineSeries());
    loaded.setPen(QPen(kRed, 2));
    for (int i = 0; i <= 20; ++i) {
        const QString label = QString::number(10 * i);
        loaded.addXY(10.0 * i, 12.0 - 0.1 * i, label, kRed);
        reference.addXY(10.0 * i, 12.5, label, Qt::yellow);
    }
    return model;
}

// Text in whole pixels, so the title's colour shows unblended.
chart::RenderContext sharpText() {
    chart::RenderContext context;
    context.font.setStyleStrategy(QFont::NoAntialias);
    return context;
}

QImage painted(const chart::ChartModel& model, const chart::RenderContext& context) {
    QImage image(537, 273, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    model.render(painter, image.rect(), context);
    return image;
}

int pixelsOf(const QImage& image, const QColor& colour, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            n += image.valid(x, y) && image.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return n;
}

QRect around(QPointF at, int radius) {
    return {static_cast<int>(std::lround(at.x())) - radius,
            static_cast<int>(std::lround(at.y())) - radius, 2 * radius + 1, 2 * radius + 1};
}

// Five points of a front, x across and y falling, in a 2D chart of their own; the third is
// hollow and labelled.
chart::ChartModel frontModel() {
    chart::ChartModel model;
    model.setView3D(false);
    chart::PointSeries& front = model.pointSeries(model.addPointSeries());
    front.setColour(kBlue);
    front.setMarkerSize(9.0);
    front.setPoints({{1.0, 50.0, {}, chart::Marker::Filled, QStringLiteral("first")},
                     {2.0, 30.0, {}, chart::Marker::Filled, {}},
                     {3.0, 20.0, QStringLiteral("pick"), chart::Marker::Hollow, {}},
                     {4.0, 15.0, {}, chart::Marker::Filled, {}},
                     {5.0, 12.0, {}, chart::Marker::Filled, {}}});
    return model;
}

std::optional<int> hitIndex(const chart::ChartModel& model, const chart::ChartMapping& m,
                            QPointF pixel) {
    const auto hit = model.pointAt(m, pixel);
    return hit ? std::optional<int>(hit->index) : std::nullopt;
}

} // namespace

class TestChartModel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void paintsWithoutWidgets_data();
    void paintsWithoutWidgets();
    void copyKeepsItsPicture();
    void pointsAsMarkers();
    void hitTestFindsTheNearestDrawnPoint();
    void nextPointAlongEachArrow_data();
    void nextPointAlongEachArrow();
    void automaticScalingLeavesItsMargin();
};

void TestChartModel::initTestCase() {
    QCOMPARE(QCoreApplication::instance()->metaObject()->className(), "QGuiApplication");
}

void TestChartModel::paintsWithoutWidgets_data() {
    QTest::addColumn<bool>("view3D");
    QTest::newRow("2D") << false;
    QTest::newRow("3D") << true;
}

void TestChartModel::paintsWithoutWidgets() {
    QFETCH(bool, view3D);
    const chart::ChartModel model = loadLikeModel(view3D);
    const chart::RenderContext context = sharpText();
    const QImage image = painted(model, context);
    const QColor face = context.palette.color(QPalette::Button);
    QCOMPARE(image.pixelColor(0, 0), face);
    QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), face);

    const chart::ChartMapping m = model.frame(image.rect(), context, &image).mapping;
    for (const double x : {40.0, 100.0, 160.0}) {
        QVERIFY2(pixelsOf(image, kRed, around(m.toPixel(x, 12.0 - x / 100.0, 1), 2)) > 0,
                 QByteArray::number(x));
    }
    const QRect aboveThePlot(0, 0, image.width(), m.plotRect().top() + m.backOffset().y() - 2);
    QVERIFY(pixelsOf(image, kBlue, aboveThePlot) > 20);
    QCOMPARE(pixelsOf(image, kWall, m.plotRect().adjusted(-8, -8, 8, 8)) > 0, view3D);
}

// A copy is a picture of its own: changing the original later leaves it as it was.
void TestChartModel::copyKeepsItsPicture() {
    chart::ChartModel model = loadLikeModel(true);
    const chart::RenderContext context;
    const chart::ChartModel copy = model;
    model.lineSeries(1).clear();
    QVERIFY(model.setTitle(QStringLiteral("other")));
    QVERIFY(!model.setTitle(QStringLiteral("other")));
    QCOMPARE(painted(copy, context), painted(loadLikeModel(true), context));
    QVERIFY(painted(model, context) != painted(copy, context));
}

void TestChartModel::pointsAsMarkers() {
    chart::ChartModel model = frontModel();
    QCOMPARE(model.bottomRange(), (chart::AxisRange{1.0, 5.0}));
    QCOMPARE(model.leftRange(), (chart::AxisRange{12.0, 50.0}));
    const chart::RenderContext context = sharpText();
    const QImage image = painted(model, context);
    const chart::ChartMapping m = model.frame(image.rect(), context, &image).mapping;
    const QColor face = context.palette.color(QPalette::Button);

    const QPointF filled = *model.pixelOf(m, {0, 1});
    const QPointF hollow = *model.pixelOf(m, {0, 2});
    QCOMPARE(image.pixelColor(filled.toPoint()), kBlue);
    QCOMPARE(image.pixelColor(hollow.toPoint()), face);
    // Its outline is smoothed: blue enough is blue.
    int outline = 0;
    for (const QPoint& p : {QPoint(4, 0), QPoint(-4, 0), QPoint(0, 4), QPoint(0, -4)}) {
        const QColor c = image.pixelColor(hollow.toPoint() + p);
        outline += c.blue() - c.red() > 64 ? 1 : 0;
    }
    QCOMPARE(outline, 4);
    // The label stands above right of its marker.
    QVERIFY(pixelsOf(image, context.palette.color(QPalette::ButtonText),
                     QRect(hollow.toPoint() + QPoint(6, -22), QSize(40, 16))) > 5);

    const QColor ring = context.palette.color(QPalette::Highlight);
    QCOMPARE(pixelsOf(image, ring, around(hollow, 9)), 0);
    QVERIFY(model.setSelection(chart::PointRef{0, 2}));
    QVERIFY(pixelsOf(painted(model, context), ring, around(hollow, 9)) > 10);
    // A selection no point has draws nothing.
    model.setSelection(chart::PointRef{0, 7});
    QCOMPARE(painted(model, context), image);
}

void TestChartModel::hitTestFindsTheNearestDrawnPoint() {
    chart::ChartModel model = frontModel();
    chart::PointSeries& other = model.pointSeries(model.addPointSeries());
    other.add({3.0, 20.0, {}, chart::Marker::Filled, {}}); // on top of the hollow one
    const chart::RenderContext context;
    const QRect target(0, 0, 537, 273);
    const chart::ChartMapping m = model.frame(target, context, nullptr).mapping;
    const QPointF second = *model.pixelOf(m, {0, 1});
    const QPointF third = *model.pixelOf(m, {0, 2});

    QCOMPARE(hitIndex(model, m, second), 1);
    // 4.5 px of marker and 3 px of slack.
    QCOMPARE(hitIndex(model, m, second + QPointF(7.0, 0.0)), 1);
    QCOMPARE(hitIndex(model, m, second + QPointF(0.0, -8.0)), std::nullopt);
    // Of two points in one place the one drawn last, on top.
    QCOMPARE(model.pointAt(m, third), (chart::PointRef{1, 0}));
    other.setVisible(false);
    QCOMPARE(model.pointAt(m, third), (chart::PointRef{0, 2}));

    // Zoomed so that the first point lies outside the plot: it is not drawn, nor hit.
    const QPointF first = *model.pixelOf(m, {0, 0});
    model.setFixedView({1.5, 5.0}, {12.0, 50.0});
    const chart::ChartMapping zoomed = model.frame(target, context, nullptr).mapping;
    QCOMPARE(model.pixelOf(zoomed, {0, 0}), std::nullopt);
    QCOMPARE(hitIndex(model, zoomed, zoomed.plotRect().topLeft()), std::nullopt);
    QCOMPARE(hitIndex(model, m, first), 0);
}

void TestChartModel::nextPointAlongEachArrow_data() {
    using D = chart::ChartModel::Direction;
    QTest::addColumn<int>("from"); // -1: nothing selected
    QTest::addColumn<D>("direction");
    QTest::addColumn<int>("expected"); // -1: none
    QTest::newRow("right from nothing: leftmost") << -1 << D::Right << 0;
    QTest::newRow("left from nothing: rightmost") << -1 << D::Left << 4;
    QTest::newRow("up from nothing: lowest") << -1 << D::Up << 4;
    QTest::newRow("right") << 1 << D::Right << 2;
    QTest::newRow("left") << 1 << D::Left << 0;
    QTest::newRow("up, the falling front backwards") << 2 << D::Up << 1;
    QTest::newRow("down") << 2 << D::Down << 3;
    QTest::newRow("right at the end") << 4 << D::Right << -1;
    QTest::newRow("up at the top") << 0 << D::Up << -1;
}

void TestChartModel::nextPointAlongEachArrow() {
    QFETCH(int, from);
    QFETCH(chart::ChartModel::Direction, direction);
    QFETCH(int, expected);
    const chart::ChartModel model = frontModel();
    const std::optional<chart::PointRef> start =
        from < 0 ? std::nullopt : std::optional<chart::PointRef>({0, from});
    const std::optional<chart::PointRef> next = model.nextPoint(start, direction);
    QCOMPARE(next ? next->index : -1, expected);
}

// A margin widens each automatic range by its share at both ends; none leaves the ranges on
// the data, bit for bit, as the load chart has them.
void TestChartModel::automaticScalingLeavesItsMargin() {
    chart::ChartModel model;
    chart::PointSeries& points = model.pointSeries(model.addPointSeries());
    points.add({0.0, 20.0, {}, chart::Marker::Filled, {}});
    points.add({10.0, 120.0, {}, chart::Marker::Filled, {}});
    QCOMPARE(model.bottomRange(), (chart::AxisRange{0.0, 10.0}));
    QCOMPARE(model.leftRange(), (chart::AxisRange{20.0, 120.0}));
    QVERIFY(model.setAutoMargin(0.1));
    QVERIFY(!model.setAutoMargin(0.1));
    QCOMPARE(model.bottomRange(), (chart::AxisRange{-1.0, 11.0}));
    QCOMPARE(model.leftRange(), (chart::AxisRange{10.0, 130.0}));
}

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    TestChartModel test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_chart_model.moc"
