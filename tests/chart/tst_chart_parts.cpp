// SPDX-License-Identifier: MIT

#include "chart/axis_ticks.hpp"
#include "chart/chart_layout.hpp"
#include "chart/chart_mapping.hpp"
#include "chart/contrast.hpp"
#include "chart/number_format.hpp"
#include "chart/segment_clip.hpp"

#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QTest>
#include <cmath>
#include <limits>
#include <vector>

using namespace chart;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

Q_DECLARE_METATYPE(ContrastShift)

// The pieces the widget is built from, tested without painting.
class TestChartParts : public QObject {
    Q_OBJECT

private slots:
    void niceStep_data();
    void niceStep();
    void ticks_data();
    void ticks();
    void ticksFarFromZeroStayBounded();
    void formatNumber_data();
    void formatNumber();
    void formatNumberUsesLocaleSeparators();
    void clip_data();
    void clip();
    void clipKeepsInsideEndpointsExact();
    void mappingDepthOrder();
    void mappingWithoutSpanUsesMiddle();
    void mappingDrawableRejectsNonFiniteAndBoundsFarPoints();
    void mappingRoundTrip();
    void layoutSkipsOverlappingAndOffPageLabels();
    void layoutFlatLeftAxisHasOneMiddleLabel();
    void contrastRatio_data();
    void contrastRatio();
    void colourWithContrast_data();
    void colourWithContrast();
};

void TestChartParts::niceStep_data() {
    QTest::addColumn<double>("raw");
    QTest::addColumn<double>("expected");
    QTest::newRow("below one") << 0.7 << 1.0;
    QTest::newRow("exactly one") << 1.0 << 1.0;
    QTest::newRow("just above one") << 1.2 << 2.0;
    QTest::newRow("to five") << 3.0 << 5.0;
    QTest::newRow("to next decade") << 7.0 << 10.0;
    QTest::newRow("exact thousand") << 1000.0 << 1000.0;
    QTest::newRow("small") << 0.013 << 0.02;
    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("negative") << -1.0 << 0.0;
    QTest::newRow("infinite") << kInf << 0.0;
    QTest::newRow("nan") << kNaN << 0.0;
    QTest::newRow("largest") << 1e308 << 1e308;
    QTest::newRow("overflowing") << 1.5e308 << 0.0;
}

void TestChartParts::niceStep() {
    QFETCH(double, raw);
    QFETCH(double, expected);
    QCOMPARE(chart::niceStep(raw), expected);
}

void TestChartParts::ticks_data() {
    QTest::addColumn<AxisRange>("range");
    QTest::addColumn<double>("lengthPx");
    QTest::addColumn<std::vector<double>>("expected");
    QTest::newRow("volts, step 1") << AxisRange{16.0, 24.0} << 190.0
                                   << std::vector<double>{16, 17, 18, 19, 20, 21, 22, 23, 24};
    QTest::newRow("crowded, step 2")
        << AxisRange{16.0, 24.0} << 90.0 << std::vector<double>{16, 18, 20, 22, 24};
    QTest::newRow("offset start") << AxisRange{3.8, 186.2} << 100.0
                                  << std::vector<double>{50, 100, 150};
    QTest::newRow("zero is exact") << AxisRange{-0.3, 0.3} << 120.0
                                   << std::vector<double>{-0.3, -0.2, -0.1, 0.0, 0.1, 0.2, 0.3};
    QTest::newRow("flat") << AxisRange{10.0, 10.0} << 190.0 << std::vector<double>{10.0};
    QTest::newRow("inverted") << AxisRange{2.0, 1.0} << 190.0 << std::vector<double>{};
    QTest::newRow("infinite") << AxisRange{0.0, kInf} << 190.0 << std::vector<double>{};
    QTest::newRow("no length") << AxisRange{0.0, 1.0} << 0.0 << std::vector<double>{};
}

void TestChartParts::ticks() {
    QFETCH(AxisRange, range);
    QFETCH(double, lengthPx);
    QFETCH(std::vector<double>, expected);
    const std::vector<double> ticks = axisTicks(range, lengthPx, 20.0);
    QCOMPARE(ticks.size(), expected.size());
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        QVERIFY2(std::abs(ticks[i] - expected[i]) < 1e-12, qPrintable(QString::number(ticks[i])));
    }
    // A zero tick must be a true zero, or it prints as "-0".
    for (const double t : ticks) {
        if (std::abs(t) < 1e-12) {
            QVERIFY(!std::signbit(t) && t == 0.0);
        }
    }
}

void TestChartParts::ticksFarFromZeroStayBounded() {
    // i·step is not exact this far out; the ticks must still be few and increasing.
    const std::vector<double> ticks = axisTicks({1e20, 1e20 + 1000.0}, 5000.0, 1.0);
    QVERIFY(!ticks.empty());
    QVERIFY(ticks.size() <= 1000);
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        QVERIFY(ticks[i] > ticks[i - 1]);
    }
}

void TestChartParts::formatNumber_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("integer") << 100.0 << "100";
    QTest::newRow("grouped with decimal") << 1234.5 << "1 234,5";
    QTest::newRow("three decimals") << 1234567.125 << "1 234 567,125";
    QTest::newRow("binary residue") << 0.1 + 0.2 << "0,3";
    QTest::newRow("rounded to three") << -1234.5678 << "-1 234,568";
    QTest::newRow("rounds into a new group") << 999.9996 << "1 000";
    QTest::newRow("negative rounding to zero") << -0.0004 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("small") << 0.05 << "0,05";
    QTest::newRow("large") << 1e15 << "1 000 000 000 000 000";
    QTest::newRow("nan") << kNaN << "";
    QTest::newRow("infinite") << -kInf << "";
}

void TestChartParts::formatNumber() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(formatAxisNumber(value, QStringLiteral(" "), QStringLiteral(",")), expected);
}

void TestChartParts::formatNumberUsesLocaleSeparators() {
    QCOMPARE(formatAxisNumber(-1234.5, QLocale::c()), QStringLiteral("-1,234.5"));
    const QLocale slovak(QLocale::Slovak);
    QCOMPARE(formatAxisNumber(1234.5, slovak), QStringLiteral("1") + slovak.groupSeparator() +
                                                   QStringLiteral("234") + slovak.decimalPoint() +
                                                   QStringLiteral("5"));
}

void TestChartParts::clip_data() {
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QPointF>("clippedA");
    QTest::addColumn<QPointF>("clippedB");
    // The rectangle is 0..100 × 0..50.
    QTest::newRow("crosses right edge")
        << QPointF(50, 10) << QPointF(150, 30) << true << QPointF(50, 10) << QPointF(100, 20);
    QTest::newRow("crosses both sides")
        << QPointF(-100, 25) << QPointF(200, 25) << true << QPointF(0, 25) << QPointF(100, 25);
    QTest::newRow("enters from above")
        << QPointF(10, -50) << QPointF(10, 25) << true << QPointF(10, 0) << QPointF(10, 25);
    QTest::newRow("wholly right") << QPointF(150, 10) << QPointF(160, 20) << false
                                  << QPointF(150, 10) << QPointF(160, 20);
    QTest::newRow("passes the corner")
        << QPointF(90, -20) << QPointF(120, 10) << false << QPointF(90, -20) << QPointF(120, 10);
    QTest::newRow("single point outside")
        << QPointF(-5, 5) << QPointF(-5, 5) << false << QPointF(-5, 5) << QPointF(-5, 5);
}

void TestChartParts::clip() {
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(bool, visible);
    QFETCH(QPointF, clippedA);
    QFETCH(QPointF, clippedB);
    QCOMPARE(clipSegment(a, b, QRectF(0, 0, 100, 50)), visible);
    QCOMPARE(a, clippedA);
    QCOMPARE(b, clippedB);
}

void TestChartParts::clipKeepsInsideEndpointsExact() {
    // Runs of segments are joined by comparing endpoints, so inside points must not move.
    QPointF a(10.1, 20.3);
    QPointF b(33.7, 41.9);
    const QPointF a0 = a;
    const QPointF b0 = b;
    QVERIFY(clipSegment(a, b, QRectF(0, 0, 100, 50)));
    QVERIFY(a.x() == a0.x() && a.y() == a0.y() && b.x() == b0.x() && b.y() == b0.y());
}

void TestChartParts::mappingDepthOrder() {
    const QRect box(50, 20, 470, 220);
    const ChartMapping flat(box, {0, 190}, {16, 24}, false, 2);
    QCOMPARE(flat.plotRect(), box);
    QCOMPARE(flat.seriesOffset(0), QPoint());
    QCOMPARE(flat.backOffset(), QPoint());

    const ChartMapping deep(box, {0, 190}, {16, 24}, true, 2);
    const QPoint back = deep.backOffset();
    const QPoint first = deep.seriesOffset(0);
    const QPoint last = deep.seriesOffset(1);
    // Up and to the right at 45°, the last series in front, both inside the box depth.
    QCOMPARE(back.x(), -back.y());
    QVERIFY(0 < last.x() && last.x() < first.x() && first.x() < back.x());
    // Each slot is 2 % of the plot width deep, projected at 45°.
    const double slotShift = 0.02 * deep.plotRect().width() * std::sqrt(0.5);
    QVERIFY(std::abs(back.x() - 2.0 * slotShift) <= 1.0);
    // The front plane and the back wall together fill the box.
    QCOMPARE(deep.plotRect().left(), box.left());
    QCOMPARE(deep.plotRect().bottom(), box.bottom());
    QCOMPARE(deep.plotRect().right() + back.x(), box.right());
    QCOMPARE(deep.plotRect().top() + back.y(), box.top());
}

void TestChartParts::mappingWithoutSpanUsesMiddle() {
    const ChartMapping m(QRect(10, 10, 200, 100), {5, 5}, {10, 10}, false, 1);
    QCOMPARE(m.bottomMap().transform(5.0), 110.0);
    QCOMPARE(m.leftMap().transform(10.0), 60.0);
    QCOMPARE(m.leftMap().transform(12345.0), 60.0);
    QVERIFY(std::isfinite(m.leftMap().invTransform(0.0)));
}

void TestChartParts::mappingDrawableRejectsNonFiniteAndBoundsFarPoints() {
    const ChartMapping m(QRect(10, 10, 200, 100), {0, 1}, {0, 1}, true, 2);
    QVERIFY(!m.toDrawable(kNaN, 0.5, 0));
    QVERIFY(!m.toDrawable(0.5, kInf, 1));
    const auto far = m.toDrawable(1e308, -1e308, 0);
    QVERIFY(far);
    QVERIFY(std::isfinite(far->x()) && std::isfinite(far->y()));
    QVERIFY(std::abs(far->x()) < 1e7 && std::abs(far->y()) < 1e7);
    const auto near = m.toDrawable(0.25, 0.75, 1);
    QVERIFY(near);
    QCOMPARE(*near, m.toPixel(0.25, 0.75, 1));
}

void TestChartParts::mappingRoundTrip() {
    const ChartMapping m(QRect(37, 12, 411, 203), {3.8, 186.2}, {-2.5, 7.5}, true, 2);
    for (const double x : {3.8, 50.0, 186.2}) {
        QVERIFY(std::abs(m.bottomMap().invTransform(m.bottomMap().transform(x)) - x) < 1e-9);
    }
    for (const double y : {-2.5, 0.0, 7.5}) {
        QVERIFY(std::abs(m.leftMap().invTransform(m.leftMap().transform(y)) - y) < 1e-9);
    }
    QCOMPARE(m.leftMap().transform(7.5), double(m.plotRect().top()));
    QCOMPARE(m.bottomMap().transform(186.2), double(m.plotRect().left() + m.plotRect().width()));
}

void TestChartParts::layoutSkipsOverlappingAndOffPageLabels() {
    std::vector<double> x;
    std::vector<QString> text;
    for (int i = 0; i <= 20; ++i) {
        x.push_back(10.0 * i);
        text.push_back(QStringLiteral("%1,%2 Sn").arg(i / 10).arg(i % 10));
    }
    FrameInputs in;
    in.target = QRect(0, 0, 537, 273);
    in.bottom = {0.0, 190.0};
    in.left = {16.0, 24.0};
    in.seriesCount = 2;
    const TextTicker pointLabels(x, text);
    const NumberTicker numbers(QStringLiteral(" "), QStringLiteral(","));
    in.bottomTicker = &pointLabels;
    in.leftTicker = &numbers;
    const QFont font(QStringLiteral("Arial"), 8);
    const ChartFrame frame = layoutChart(in, QFontMetricsF(font));

    const auto& labels = frame.bottomLabels;
    QVERIFY(labels.size() >= 5);
    QVERIFY(labels.size() < 20);
    QCOMPARE(labels.front().text, QStringLiteral("0,0 Sn"));
    for (std::size_t i = 1; i < labels.size(); ++i) {
        const double gap = (labels[i].pixel - labels[i].width / 2) -
                           (labels[i - 1].pixel + labels[i - 1].width / 2);
        QVERIFY2(gap > 0, qPrintable(labels[i].text));
    }
    for (const AxisLabel& label : labels) {
        QVERIFY(label.text != QStringLiteral("2,0 Sn"));
    }
}

void TestChartParts::layoutFlatLeftAxisHasOneMiddleLabel() {
    FrameInputs in;
    in.target = QRect(0, 0, 537, 273);
    in.bottom = {0.0, 190.0};
    in.left = {10.0, 10.0};
    in.seriesCount = 1;
    const NumberTicker numbers(QStringLiteral(" "), QStringLiteral(","));
    in.bottomTicker = &numbers;
    in.leftTicker = &numbers;
    const ChartFrame frame = layoutChart(in, QFontMetricsF(QFont(QStringLiteral("Arial"), 8)));
    QCOMPARE(frame.leftLabels.size(), std::size_t{1});
    QCOMPARE(frame.leftLabels.front().text, QStringLiteral("10"));
    const QRect plot = frame.mapping.plotRect();
    QCOMPARE(frame.leftLabels.front().pixel, plot.top() + plot.height() / 2.0);
    // Without text labels the bottom axis shows numbers.
    QVERIFY(!frame.bottomLabels.empty());
    QCOMPARE(frame.bottomLabels.front().text, QStringLiteral("0"));
}

void TestChartParts::contrastRatio_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("expected");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("same colour") << QColor(53, 53, 53) << QColor(53, 53, 53) << 1.0;
    QTest::newRow("blue on the light face") << QColor(0, 0, 255) << QColor(239, 239, 239) << 7.47;
    QTest::newRow("blue on a dark face") << QColor(0, 0, 255) << QColor(53, 53, 53) << 1.43;
    QTest::newRow("lime on the light face") << QColor(0, 255, 0) << QColor(239, 239, 239) << 1.19;
    QTest::newRow("red on a dark face") << QColor(255, 0, 0) << QColor(53, 53, 53) << 3.07;
    // 10/255 lies below the sRGB knee and 11/255 above it.
    QTest::newRow("near the linear knee") << QColor(10, 10, 10) << QColor(11, 11, 11) << 1.0061;
}

void TestChartParts::contrastRatio() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, expected);
    const double ratio = chart::contrastRatio(a, b);
    QVERIFY2(std::abs(ratio - expected) < 0.005, qPrintable(QString::number(ratio)));
    QCOMPARE(chart::contrastRatio(b, a), ratio);
}

void TestChartParts::colourWithContrast_data() {
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<ContrastShift>("shift");
    // Invalid: any colour of the same hue that reaches the ratio, one step short of which does not.
    QTest::addColumn<QColor>("expected");
    const QColor blue(0, 0, 255);
    const QColor lime(0, 255, 0);
    const QColor red(255, 0, 0);
    const QColor grey(128, 128, 128);
    const auto either = ContrastShift::LightenOrDarken;
    const auto lighten = ContrastShift::LightenOnly;
    QTest::newRow("blue already legible") << blue << QColor(239, 239, 239) << 4.5 << either << blue;
    QTest::newRow("blue lightened on a dark face")
        << blue << QColor(53, 53, 53) << 4.5 << either << QColor();
    QTest::newRow("blue lightened on black")
        << blue << QColor(Qt::black) << 4.5 << either << QColor();
    QTest::newRow("blue darkened on a mid grey")
        << blue << QColor(128, 128, 128) << 4.5 << either << QColor();
    QTest::newRow("blue darker than a dim face, black too weak: lightened")
        << blue << QColor(80, 80, 80) << 4.5 << either << QColor();
    QTest::newRow("lime kept on white when only lightening")
        << lime << QColor(Qt::white) << 3.0 << lighten << lime;
    QTest::newRow("red lightened on a mid grey") << red << grey << 3.0 << lighten << QColor();
    QTest::newRow("grey darkened on a light grey")
        << grey << QColor(192, 192, 192) << 3.0 << either << QColor();
    QTest::newRow("grey lightened on a darker grey")
        << grey << QColor(100, 100, 100) << 3.0 << either << QColor();
    QTest::newRow("unreachable: the closer end")
        << blue << QColor(120, 120, 120) << 7.0 << either << QColor(Qt::black);
    QTest::newRow("translucent keeps its alpha")
        << QColor(0, 0, 255, 128) << QColor(53, 53, 53) << 4.5 << either << QColor();
}

void TestChartParts::colourWithContrast() {
    QFETCH(QColor, colour);
    QFETCH(QColor, background);
    QFETCH(double, ratio);
    QFETCH(ContrastShift, shift);
    QFETCH(QColor, expected);
    const QColor result = chart::colourWithContrast(colour, background, ratio, shift);
    const QByteArray shown = result.name(QColor::HexArgb).toLatin1();
    QCOMPARE(result.alpha(), colour.alpha());
    if (expected.isValid()) {
        QCOMPARE(result, expected.toRgb());
        return;
    }
    QVERIFY2(chart::contrastRatio(result, background) >= ratio, shown);
    QVERIFY2(std::abs(result.hsvHue() - colour.hsvHue()) <= 2, shown);
    // One step back towards the given colour falls short: the change is the least there is.
    const bool lightened = relativeLuminance(result) > relativeLuminance(colour);
    const auto stepBack = [lightened](int from, int c) {
        return c == from ? c : c + (lightened ? -1 : 1);
    };
    const QColor shorter(stepBack(colour.red(), result.red()),
                         stepBack(colour.green(), result.green()),
                         stepBack(colour.blue(), result.blue()));
    QVERIFY2(chart::contrastRatio(shorter, background) < ratio, shown);
}

QTEST_MAIN(TestChartParts)
#include "tst_chart_parts.moc"
