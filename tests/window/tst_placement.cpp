// SPDX-License-Identifier: MIT

#include "window/mavek.hpp"

#include <QScreen>
#include <QtTest>

// Run once per screen the test registration sets up (size, scale factor); on each, the
// shown window's frame must start inside the available area.
class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    void frameTopLeftOnScreen();
};

void TestPlacement::frameTopLeftOnScreen() {
    TForm1 form(",");
    form.timer1().stop();
    form.timer2().stop();
    form.FormCreate();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect area = form.screen()->availableGeometry();
    const QRect frame = form.frameGeometry();
    qInfo() << "screen" << form.screen()->geometry() << "available" << area << "frame" << frame;
    QVERIFY(frame.width() > form.width()); // the platform's frame is counted
    QVERIFY2(area.contains(frame.topLeft()), "the title bar is off screen");
    QCOMPARE(form.size(), QSize(801, 511));
    // Where it fits, the window is still centred.
    if (frame.width() <= area.width()) {
        QVERIFY(std::abs(frame.center().x() - area.center().x()) <= 1);
    }
}

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
