// SPDX-License-Identifier: MIT

#include "chart/tchart.hpp"
#include "readouts/readout_texts.hpp"
#include "window/mavek.hpp"

#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <memory>

namespace {

constexpr double eps = 1e-9;

struct Window {
    Window() : form(std::make_unique<TForm1>(",")) {
        form->timer1().stop();
        form->timer2().stop();
        form->FormCreate();
        chart = form->findChild<TChart*>(QStringLiteral("Chart1"));
        box1 = form->findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
        box2 = form->findChild<QCheckBox*>(QStringLiteral("CheckBox2"));
        box3 = form->findChild<QCheckBox*>(QStringLiteral("CheckBox3"));
    }
    void refreshAndRebuild() {
        form->Timer1Timer();
        form->Timer2Timer();
    }
    void click(const char* name) {
        QTest::mouseClick(form->findChild<QAbstractButton*>(QString::fromLatin1(name)),
                          Qt::LeftButton);
    }
    std::unique_ptr<TForm1> form;
    TChart* chart = nullptr;
    QCheckBox* box1 = nullptr;
    QCheckBox* box2 = nullptr;
    QCheckBox* box3 = nullptr;
};

} // namespace

class TestMavekChart : public QObject {
    Q_OBJECT

private slots:
    void defaultSeries();
    void rebuildBeforeFirstRefreshIsFlat();
    void capacitiveRisesAboveU2();
    void rebuildRestartsItsTimer();
    void settledRebuildStillFollowsInputs();
    void zoomButtons();
    void zoomSurvivesRebuildsAndViewSwitch();
    void referenceLineWholeAtTheTop_data();
    void referenceLineWholeAtTheTop();
    void checkBoxPairing_data();
    void checkBoxPairing();
    void visibleGraphStopsAndResumes();
};

void TestMavekChart::defaultSeries() {
    Window w;
    w.refreshAndRebuild();
    TFastLineSeries* s1 = w.form->series1();
    TFastLineSeries* s2 = w.form->series2();
    QCOMPARE(w.chart->MaxPointsPerPage(), 20);
    QCOMPARE(s1->Count(), 21);
    QCOMPARE(s2->Count(), 21);
    for (int i = 0; i < 21; ++i) {
        QCOMPARE(s1->XValue(i), 10.0 * i);
        QCOMPARE(s2->XValue(i), 10.0 * i);
        QCOMPARE(s1->YValue(i), 10.0);
        QCOMPARE(s2->Label(i), QString::fromStdString(readouts::chartPointLabel(i, ",")));
        QCOMPARE(s2->Color(i), QColor(255, 0, 0));
        QCOMPARE(s1->Color(i), QColor(255, 255, 0));
    }
    QCOMPARE(s2->YValue(0), 10.0);
    QVERIFY(std::abs(s2->YValue(20) - 8.59738) < 5e-6);
    QCOMPARE(s2->Label(19), QStringLiteral("1,9 Sn"));
    QCOMPARE(w.chart->BottomRange(), (chart::AxisRange{0.0, 190.0}));
    QVERIFY(std::abs(w.chart->LeftRange().lower - s2->YValue(20)) < eps);
    QCOMPARE(w.chart->LeftRange().upper, 10.0);
}

void TestMavekChart::rebuildBeforeFirstRefreshIsFlat() {
    Window w;
    w.form->Timer2Timer();
    for (int i = 0; i < w.form->series2()->Count(); ++i) {
        QCOMPARE(w.form->series2()->YValue(i), 10.0);
    }
    QCOMPARE(w.chart->LeftRange().size(), 0.0);
}

void TestMavekChart::capacitiveRisesAboveU2() {
    Window w;
    w.form->findChild<QScrollBar*>(QStringLiteral("ScrollBar10"))->setValue(-80);
    w.refreshAndRebuild();
    QVERIFY(w.form->series2()->YValue(20) > 10.0);
    QVERIFY(std::abs(w.form->series2()->YValue(10) - 10.48798) < 5e-6);
}

// A rebuild restarts its timer; one that finds nothing new lets it rest until a refresh or
// a handler of the chart's inputs wakes it.
void TestMavekChart::rebuildRestartsItsTimer() {
    Window w;
    w.form->findChild<QScrollBar*>(QStringLiteral("ScrollBar10"))->setValue(-80);
    w.form->Timer2Timer();
    QVERIFY(w.form->timer2().isActive());
    w.form->Timer2Timer();
    QVERIFY(!w.form->timer2().isActive());
    w.form->findChild<QScrollBar*>(QStringLiteral("ScrollBar10"))->setValue(-70);
    QVERIFY(w.form->timer2().isActive());
    w.form->Timer2Timer();
    w.form->Timer2Timer();
    QVERIFY(!w.form->timer2().isActive());
    w.form->findChild<QScrollBar*>(QStringLiteral("ScrollBar11"))->setValue(20);
    w.form->Timer1Timer();
    QVERIFY(w.form->timer2().isActive());
    QCOMPARE(w.form->timer2().interval(), 100);
    QCOMPARE(w.form->timer1().interval(), 50);
    QCOMPARE(w.form->timer1().timerType(), Qt::PreciseTimer);
    QCOMPARE(w.form->timer2().timerType(), Qt::PreciseTimer);
}

void TestMavekChart::settledRebuildStillFollowsInputs() {
    Window w;
    w.refreshAndRebuild();
    w.refreshAndRebuild();
    const double before = w.form->series2()->YValue(20);
    w.form->findChild<QScrollBar*>(QStringLiteral("ScrollBar10"))->setValue(-80);
    w.form->Timer2Timer(); // the power factor reaches the chart without a refresh
    QVERIFY(w.form->series2()->YValue(20) > 10.0);
    w.form->findChild<QScrollBar*>(QStringLiteral("ScrollBar10"))->setValue(80);
    w.form->Timer2Timer();
    QCOMPARE(w.form->series2()->YValue(20), before);
    w.form->findChild<QScrollBar*>(QStringLiteral("ScrollBar11"))->setValue(20);
    w.form->Timer2Timer(); // Pk reaches it only after the next refresh
    QCOMPARE(w.form->series2()->YValue(20), before);
    w.refreshAndRebuild();
    QVERIFY(w.form->series2()->YValue(20) != before);
    QCOMPARE(w.form->series2()->Count(), 21);
    QVERIFY(w.form->timer2().isActive());
}

void TestMavekChart::zoomButtons() {
    Window w;
    w.refreshAndRebuild();
    w.click("Button3"); // no zoom yet: nothing changes
    QCOMPARE(w.chart->BottomRange(), (chart::AxisRange{0.0, 190.0}));
    QVERIFY(!w.chart->IsZoomed());

    w.click("Button1");
    QVERIFY(std::abs(w.chart->BottomRange().lower - 19.0) < eps);
    QVERIFY(std::abs(w.chart->BottomRange().upper - 171.0) < eps);
    w.click("Button2");
    QVERIFY(std::abs(w.chart->BottomRange().lower - 3.8) < eps);
    QVERIFY(std::abs(w.chart->BottomRange().upper - 186.2) < eps);
    w.click("Button3");
    QCOMPARE(w.chart->BottomRange(), (chart::AxisRange{0.0, 190.0}));
    QVERIFY(!w.chart->IsZoomed());

    w.click("Button2"); // zooming out brings the point at 200 into view
    QVERIFY(w.chart->BottomRange().contains(200.0));
}

void TestMavekChart::zoomSurvivesRebuildsAndViewSwitch() {
    Window w;
    w.refreshAndRebuild();
    w.click("Button1");
    const chart::AxisRange bottom = w.chart->BottomRange();
    const chart::AxisRange left = w.chart->LeftRange();
    w.form->findChild<QScrollBar*>(QStringLiteral("ScrollBar2"))->setValue(50);
    w.refreshAndRebuild();
    w.click("CheckBox2");
    QCOMPARE(w.chart->BottomRange(), bottom);
    QCOMPARE(w.chart->LeftRange(), left);
    QVERIFY(!w.chart->View3D());
}

void TestMavekChart::referenceLineWholeAtTheTop_data() {
    QTest::addColumn<bool>("view3D");
    QTest::newRow("2D") << false;
    QTest::newRow("3D") << true;
}

// U2 is the largest y, so automatic scaling puts the reference line on the top edge of its
// plane, where the frame runs; it must still show as 2 px dots of lime.
void TestMavekChart::referenceLineWholeAtTheTop() {
    QFETCH(bool, view3D);
    const QColor lime(0, 255, 0);
    Window w;
    w.refreshAndRebuild();
    w.chart->SetView3D(view3D);
    const QImage image = w.chart->grab().toImage();
    const chart::ChartMapping m = w.chart->Mapping();
    const QRect plane = m.seriesPlane(0);
    QCOMPARE(m.toPixel(100, 10, 0).y(), double(plane.top()));
    int dots = 0;
    for (int x = static_cast<int>(m.toPixel(60, 10, 0).x()); x < plane.right() - 2; ++x) {
        QList<int> rows;
        for (int y = plane.top() - 4; y <= plane.top() + 4; ++y) {
            if (image.pixelColor(x, y) == lime) {
                rows << y;
            }
        }
        if (!rows.isEmpty()) {
            QCOMPARE(rows, (QList<int>{plane.top() - 1, plane.top()}));
            ++dots;
        }
    }
    // A dot and a gap of twice its length: a third of the columns.
    QVERIFY2(dots > (plane.right() - m.toPixel(60, 10, 0).x()) / 4,
             qPrintable(QString::number(dots)));
}

void TestMavekChart::checkBoxPairing_data() {
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<bool>("twoD");
    QTest::newRow("2D while unchecked") << QStringLiteral("CheckBox2") << true;
    QTest::newRow("3D while checked") << QStringLiteral("CheckBox3") << true;
}

void TestMavekChart::checkBoxPairing() {
    QFETCH(QString, clicked);
    QFETCH(bool, twoD);
    Window w;
    QVERIFY(w.box3->isChecked() && !w.box2->isChecked());
    w.click(clicked.toLatin1().constData());
    QCOMPARE(w.box2->isChecked(), twoD);
    QCOMPARE(w.box3->isChecked(), !twoD);
    QCOMPARE(w.chart->View3D(), !twoD);

    w.click(clicked.toLatin1().constData()); // and back: exactly one box stays checked
    QCOMPARE(w.box2->isChecked(), !twoD);
    QCOMPARE(w.box3->isChecked(), twoD);
    QCOMPARE(w.chart->View3D(), twoD);
}

void TestMavekChart::visibleGraphStopsAndResumes() {
    Window w;
    w.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    w.form->timer2().start();
    w.click("CheckBox1");
    QVERIFY(!w.box1->isChecked());
    QVERIFY(!w.chart->isVisible());
    QVERIFY(!w.box2->isVisible());
    QVERIFY(!w.box3->isVisible());
    QVERIFY(!w.form->timer2().isActive());

    w.click("CheckBox1");
    QVERIFY(w.chart->isVisible());
    QVERIFY(w.box2->isVisible());
    QVERIFY(w.box3->isVisible());
    QVERIFY(w.form->timer2().isActive());
}

QTEST_MAIN(TestMavekChart)
#include "tst_mavek_chart.moc"
