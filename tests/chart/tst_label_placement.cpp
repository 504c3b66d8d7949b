// SPDX-License-Identifier: MIT

#include "chart/label_placement.hpp"
#include "chart/segment_clip.hpp"

#include <QTest>
#include <cmath>
#include <vector>

using namespace chart;

namespace {

constexpr double kRadius = 3.5; // px, of a marker
constexpr double kClearance = kRadius + 2.0;
const QSizeF kLabel(80.0, 15.0);
const QRectF kPlot(0.0, 0.0, 400.0, 300.0);

QRectF markerAt(QPointF at) {
    return {at.x() - kRadius, at.y() - kRadius, 2.0 * kRadius, 2.0 * kRadius};
}

double distanceTo(const QRectF& box, QPointF p) {
    const double dx = std::max({box.left() - p.x(), 0.0, p.x() - box.right()});
    const double dy = std::max({box.top() - p.y(), 0.0, p.y() - box.bottom()});
    return std::hypot(dx, dy);
}

struct Fixture {
    std::vector<QPointF> markers;
    std::vector<std::size_t> labelled; // which markers carry a label
    // Whether a leader has a way out between the markers; from inside a grid of points every
    // straight line crosses some.
    bool leadersClear = true;
};

// A descending front of 60 points, labelled at both ends and twice between, as the optimiser
// marks its picks.
Fixture front() {
    Fixture f;
    for (int i = 0; i < 60; ++i) {
        const double t = i / 59.0;
        f.markers.emplace_back(6.0 + 388.0 * t, 294.0 - 288.0 * (1.0 - t) * (1.0 - t));
    }
    f.labelled = {0, 59, 20, 40};
    return f;
}

} // namespace

Q_DECLARE_METATYPE(Fixture)

class TestLabelPlacement : public QObject {
    Q_OBJECT

private slots:
    void noLabelCoversALabelOrAPoint_data();
    void noLabelCoversALabelOrAPoint();
    void firstChoiceAboveRight();
    void noFreePlaceStaysInside();
};

void TestLabelPlacement::noLabelCoversALabelOrAPoint_data() {
    QTest::addColumn<Fixture>("fixture");
    QTest::newRow("a front with four picks") << front();
    QTest::newRow("four labels on one point") << Fixture{{{200.0, 150.0}}, {0, 0, 0, 0}};
    QTest::newRow("a point in each corner")
        << Fixture{{{6.0, 6.0}, {394.0, 6.0}, {6.0, 294.0}, {394.0, 294.0}}, {0, 1, 2, 3}};
    Fixture cluster;
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            cluster.markers.emplace_back(180.0 + 9.0 * i, 140.0 + 9.0 * j);
        }
    }
    cluster.labelled = {0, 6, 12, 18, 24};
    cluster.leadersClear = false;
    QTest::newRow("labels inside a cluster of points") << cluster;
}

// Inside the plot, clear of every marker and of each other; a leader line exactly when a label
// stands off its point, over no marker away from it.
void TestLabelPlacement::noLabelCoversALabelOrAPoint() {
    QFETCH(Fixture, fixture);
    std::vector<QRectF> markers;
    for (const QPointF& at : fixture.markers) {
        markers.push_back(markerAt(at));
    }
    std::vector<LabelRequest> requests;
    for (const std::size_t i : fixture.labelled) {
        requests.push_back({fixture.markers[i], kClearance, kLabel});
    }
    const std::vector<PlacedLabel> placed = placeLabels(requests, markers, kPlot);
    QCOMPARE(placed.size(), requests.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const QRectF& box = placed[i].box;
        QVERIFY(kPlot.contains(box));
        QCOMPARE(box.size(), kLabel);
        for (const QRectF& marker : markers) {
            QVERIFY2(!box.intersects(marker), qPrintable(QString::number(i)));
        }
        for (std::size_t j = 0; j < i; ++j) {
            QVERIFY2(!box.intersects(placed[j].box), qPrintable(QString::number(i)));
        }
        const bool standsOff =
            distanceTo(box, requests[i].anchor) > kClearance * std::sqrt(2.0) + 0.01;
        QCOMPARE(placed[i].leader.has_value(), standsOff);
        if (const std::optional<QLineF>& leader = placed[i].leader) {
            QVERIFY(distanceTo(box, leader->p2()) < 0.01);
            // Markers crowding the point's own may lie on every way out.
            for (const QRectF& marker : markers) {
                if (QLineF(marker.center(), requests[i].anchor).length() < 2.0 * kClearance) {
                    continue;
                }
                QPointF a = leader->p1();
                QPointF b = leader->p2();
                QVERIFY2(!fixture.leadersClear || !clipSegment(a, b, marker),
                         "a leader over a marker");
            }
        }
    }
}

void TestLabelPlacement::firstChoiceAboveRight() {
    const QPointF at(100.0, 100.0);
    const std::vector<QRectF> markers{markerAt(at)};
    const std::vector<LabelRequest> requests{{at, kClearance, kLabel}};
    const std::vector<PlacedLabel> placed = placeLabels(requests, markers, kPlot);
    QCOMPARE(placed.front().box.bottomLeft(), at + QPointF(kClearance, -kClearance));
    QVERIFY(!placed.front().leader);
}

// Bounds too small for a free place: the label still stays inside them.
void TestLabelPlacement::noFreePlaceStaysInside() {
    const QRectF tight(0.0, 0.0, 90.0, 20.0);
    const QPointF at(45.0, 10.0);
    const std::vector<QRectF> markers{markerAt(at)};
    const std::vector<LabelRequest> requests{{at, kClearance, kLabel}};
    const std::vector<PlacedLabel> placed = placeLabels(requests, markers, tight);
    QVERIFY(tight.contains(placed.front().box));
}

QTEST_APPLESS_MAIN(TestLabelPlacement)
#include "tst_label_placement.moc"
