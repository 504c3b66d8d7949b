// SPDX-License-Identifier: MIT

#include "livedesign/live_design.hpp"

#include <QtTest>
#include <vector>

// The live design alone, with no widget and no application object: the handlers and the
// refresh keep the sliders' rules themselves, as the window's sliders would.

namespace {

// After FormCreate and the first refresh, which puts the sliders at the starting design.
struct Started {
    Started() {
        live.FormCreate();
        live.refresh();
    }
    LiveDesign live;
};

} // namespace

class TestLiveDesign : public QObject {
    Q_OBJECT

private slots:
    void fallbackReachesTheSnSliderARefreshLate();
    void lowerBoundPullsPk_data();
    void lowerBoundPullsPk();
    void handlersRebuildTheirReadoutsInOrder();
};

// Sn 80 VA at Uk 1 %: the next refresh falls back to 300 VA in the record and bounds Pk by 3 W,
// while the Sn slider still stands at 80; the refresh after moves it to 300.
void TestLiveDesign::fallbackReachesTheSnSliderARefreshLate() {
    Started s;
    s.live.setPosition(12, 10);
    s.live.setPosition(3, 80);
    s.live.refresh();
    QCOMPARE(s.live.record().Sn, 300);
    QCOMPARE(s.live.slider(11).maximum, 3);
    QCOMPARE(s.live.position(3), 80);
    s.live.refresh();
    QCOMPARE(s.live.position(3), 300);
}

// A lower bound pulls the Pk slider down and its handler stores the new Pk: at once when Uk
// lowers it, at the next refresh when Sn does.
void TestLiveDesign::lowerBoundPullsPk_data() {
    QTest::addColumn<int>("slider");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("pkAtOnce");
    QTest::addColumn<int>("pkAfterRefresh");
    QTest::newRow("Uk 10 % to 5 %") << 12 << 50 << 15 << 15;
    QTest::newRow("Sn 300 VA to 100 VA") << 3 << 100 << 30 << 10;
}

void TestLiveDesign::lowerBoundPullsPk() {
    QFETCH(int, slider);
    QFETCH(int, position);
    QFETCH(int, pkAtOnce);
    QFETCH(int, pkAfterRefresh);
    Started s;
    s.live.setPosition(11, 30);
    s.live.setPosition(slider, position);
    QCOMPARE(s.live.position(11), pkAtOnce);
    QCOMPARE(static_cast<int>(s.live.record().Pk), pkAtOnce);
    s.live.refresh();
    QCOMPARE(s.live.position(11), pkAfterRefresh);
    QCOMPARE(static_cast<int>(s.live.record().Pk), pkAfterRefresh);
    QCOMPARE(s.live.slider(11).maximum, pkAfterRefresh);
}

// The rated-power handler rebuilds Sn, Uk and Pk; the Uk handler, pulling Pk down, rebuilds
// Uk and then, from the nested Pk handler, Pk.
void TestLiveDesign::handlersRebuildTheirReadoutsInOrder() {
    Started s;
    s.live.setPosition(11, 30);
    std::vector<int> rebuilt;
    connect(&s.live, &LiveDesign::readoutRebuilt, this,
            [&rebuilt](int label) { rebuilt.push_back(label); });
    s.live.setPosition(3, 400);
    QCOMPARE(rebuilt, (std::vector<int>{3, 23, 24}));
    rebuilt.clear();
    s.live.setPosition(12, 50);
    QCOMPARE(rebuilt, (std::vector<int>{23, 24}));
}

QTEST_GUILESS_MAIN(TestLiveDesign)
#include "tst_live_design.moc"
