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

} // namespace

class TestChartModel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void paintsWithoutWidgets_data();
    void paintsWithoutWidgets();
    void copyKeepsItsPicture();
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

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    TestChartModel test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_chart_model.moc"
