// SPDX-License-Identifier: MIT

#include "window/window_placement.hpp"

#include <QtTest>
#include <cstdint>
#include <limits>

namespace {

// Frames as a window manager with a 30 px title bar gives them: the main window, and the
// build sheet's and the optimiser's as they ask for them and at their least.
const QSize mainFrame(803, 561);
const FrameSizes sheet{{680, 615}, {640, 600}};
const FrameSizes optimiser{{763, 561}, {700, 480}};

std::int64_t overlap(const QRect& a, const QRect& b) {
    const QRect shared = a & b;
    return shared.isEmpty() ? 0 : std::int64_t{shared.width()} * shared.height();
}

// The least a frame of this size can cover of main anywhere inside the area, tried at every
// pixel.
std::int64_t leastOverlap(const QRect& area, const QSize& size, const QRect& main) {
    std::int64_t least = std::numeric_limits<std::int64_t>::max();
    for (int x = area.left(); x + size.width() <= area.left() + area.width(); ++x) {
        for (int y = area.top(); y + size.height() <= area.top() + area.height(); ++y) {
            least = std::min(least, overlap(QRect(QPoint(x, y), size), main));
        }
    }
    return least;
}

enum class Side { right, left, edge };

} // namespace

Q_DECLARE_METATYPE(FrameSizes)
Q_DECLARE_METATYPE(Side)

class TestWindowPlacement : public QObject {
    Q_OBJECT

private slots:
    void besideTheMainWindow_data();
    void besideTheMainWindow();
    void largerThanTheScreen();
    void rememberedPlace_data();
    void rememberedPlace();
};

void TestWindowPlacement::besideTheMainWindow_data() {
    QTest::addColumn<QList<QRect>>("screens"); // their free areas
    QTest::addColumn<int>("screen");           // the main window's
    QTest::addColumn<QString>("where");        // of the main window on it
    QTest::addColumn<FrameSizes>("sizes");
    QTest::addColumn<Side>("side");
    const QList<QRect> laptop{{0, 0, 1280, 720}};
    const QList<QRect> desktop{{0, 0, 1920, 1040}}; // a task bar at the bottom
    const QList<QRect> large{{0, 0, 2560, 1440}};
    const QList<QRect> two{{0, 0, 1920, 1080}, {1920, 0, 1920, 1080}};
    const QList<QRect> panel{{64, 0, 1856, 1080}}; // a dock at the left
    struct Row {
        const char* name;
        QList<QRect> screens;
        int screen;
        const char* where;
        FrameSizes sizes;
        Side side;
    };
    const Row rows[]{
        {"1280x720 centred, sheet", laptop, 0, "centred", sheet, Side::edge},
        {"1280x720 centred, optimiser", laptop, 0, "centred", optimiser, Side::edge},
        {"1280x720 left edge, sheet", laptop, 0, "left", sheet, Side::edge},
        {"1280x720 right edge, optimiser", laptop, 0, "right", optimiser, Side::edge},
        {"1920x1080 centred, sheet", desktop, 0, "centred", sheet, Side::edge},
        {"1920x1080 centred, optimiser", desktop, 0, "centred", optimiser, Side::edge},
        {"1920x1080 left edge, sheet", desktop, 0, "left", sheet, Side::right},
        {"1920x1080 right edge, optimiser", desktop, 0, "right", optimiser, Side::left},
        {"2560x1440 centred, sheet", large, 0, "centred", sheet, Side::right},
        {"2560x1440 centred, optimiser", large, 0, "centred", optimiser, Side::right},
        {"2560x1440 right edge, sheet", large, 0, "right", sheet, Side::left},
        // The other screen's room is not this screen's.
        {"two screens, left one centred, optimiser", two, 0, "centred", optimiser, Side::edge},
        {"two screens, left one right edge, sheet", two, 0, "right", sheet, Side::left},
        {"two screens, right one left edge, optimiser", two, 1, "left", optimiser, Side::right},
        {"two screens, right one centred, sheet", two, 1, "centred", sheet, Side::edge},
        {"panel at the left, centred, sheet", panel, 0, "centred", sheet, Side::edge},
        {"panel at the left, centred, optimiser", panel, 0, "centred", optimiser, Side::edge},
        {"panel at the left, left edge, optimiser", panel, 0, "left", optimiser, Side::right},
    };
    for (const Row& row : rows) {
        QTest::newRow(row.name) << row.screens << row.screen << QString::fromLatin1(row.where)
                                << row.sizes << row.side;
    }
}

// Inside the free area of the main window's screen, beside it where a side has room, and
// never covering more of it than some place on that screen would.
void TestWindowPlacement::besideTheMainWindow() {
    QFETCH(QList<QRect>, screens);
    QFETCH(int, screen);
    QFETCH(QString, where);
    QFETCH(FrameSizes, sizes);
    QFETCH(Side, side);
    const QRect area = screens.at(screen);
    QRect main(placedOnScreen(area, mainFrame), mainFrame);
    if (where == QLatin1String("left")) {
        main.moveLeft(area.left());
    } else if (where == QLatin1String("right")) {
        main.moveRight(area.right());
    }
    const QRect placed = placedBeside(main, sizes, screens);
    QVERIFY2(area.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                   .arg(placed.x())
                                                   .arg(placed.y())
                                                   .arg(placed.width())
                                                   .arg(placed.height())));
    QCOMPARE(placed.size(), sizes.wanted.boundedTo(area.size()));
    QCOMPARE(overlap(placed, main), leastOverlap(area, placed.size(), main));
    switch (side) {
    case Side::right:
        QCOMPARE(placed.left(), main.right() + 1);
        QCOMPARE(placed.top(), main.top());
        break;
    case Side::left:
        QCOMPARE(placed.right(), main.left() - 1);
        QCOMPARE(placed.top(), main.top());
        break;
    case Side::edge:
        QVERIFY(overlap(placed, main) > 0);
        QVERIFY(placed.left() == area.left() || placed.right() == area.right());
        break;
    }
}

// Cut to the screen down to its least size, then its title bar stays on it.
void TestWindowPlacement::largerThanTheScreen() {
    const QList<QRect> small{{0, 0, 640, 480}};
    const QRect main(0, 0, 640, 480);
    const QRect placed = placedBeside(main, optimiser, small);
    QCOMPARE(placed.size(), optimiser.minimum);
    QCOMPARE(placed.topLeft(), QPoint(0, 0));
    const QRect cut = placedBeside(main, {{900, 470}, {600, 400}}, small);
    QCOMPARE(cut, QRect(0, 0, 640, 470));
    QCOMPARE(placedBeside(main, optimiser, {}), QRect(main.topLeft(), optimiser.wanted));
}

void TestWindowPlacement::rememberedPlace_data() {
    QTest::addColumn<QRect>("remembered");
    QTest::addColumn<bool>("used");
    QTest::newRow("on the first screen") << QRect(100, 50, 763, 561) << true;
    QTest::newRow("on the second screen") << QRect(2500, 400, 763, 561) << true;
    QTest::newRow("touching the second screen's corner") << QRect(3077, 519, 763, 561) << true;
    QTest::newRow("across both screens") << QRect(1500, 100, 763, 561) << false;
    QTest::newRow("under the panel") << QRect(1930, 0, 763, 561) << false;
    QTest::newRow("on a screen since unplugged") << QRect(4000, 100, 763, 561) << false;
    QTest::newRow("none") << QRect() << false;
}

// Used on any screen whose free area holds it whole, dropped otherwise.
void TestWindowPlacement::rememberedPlace() {
    QFETCH(QRect, remembered);
    QFETCH(bool, used);
    const QList<QRect> screens{{0, 0, 1920, 1040}, {1920, 32, 1920, 1048}};
    const std::optional<QRect> place = rememberedOnScreen(remembered, screens);
    QCOMPARE(place.has_value(), used);
    if (used) {
        QCOMPARE(*place, remembered);
    }
}

QTEST_APPLESS_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"
