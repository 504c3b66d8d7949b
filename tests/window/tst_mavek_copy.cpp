// SPDX-License-Identifier: MIT

// Mouse events go through the window, as the platform delivers them, so a right press also
// brings the platform's context menu event.
#define QTEST_QPA_MOUSE_HANDLING

#include "chart/tchart.hpp"
#include "document/design_report.hpp"
#include "release_info.hpp"
#include "tests/fixtures/default_readouts.hpp"
#include "window/mavek.hpp"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>
#include <memory>
#include <string>
#include <string_view>

namespace {

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

// The readout labels in report order: the nominal inputs, the results column by column, then
// the load side. The construction type follows them.
constexpr int kReportLabels[] = {1,  2,  3,  4,  5,  6,  7,  8, 11, 12, 13, 14, 15,
                                 10, 16, 17, 18, 19, 20, 21, 9, 22, 24, 23, 25};

// The default design as the window shows it with a comma separator, in report order.
QStringList defaultReport() {
    QStringList lines;
    for (const int n : kReportLabels) {
        const std::string_view text = fixtures::defaultReadoutText("Label" + std::to_string(n));
        lines << QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    lines << u8("Transformátor jadrový");
    return lines;
}

const QStringList kDefaultReadouts = defaultReport();

// The window after its first refresh and chart rebuild, shown and active so its shortcuts
// work, with the timers held still.
struct Window {
    Window() : form(std::make_unique<TForm1>(",")) {
        form->timer1().stop();
        form->timer2().stop();
        form->FormCreate();
        form->Timer1Timer();
        form->Timer2Timer();
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get())) {
            qFatal("window not active");
        }
        chart = form->findChild<TChart*>(QStringLiteral("Chart1"));
        menu = form->findChild<QMenu*>();
        QApplication::clipboard()->clear();
    }
    template <class W> W* get(const QString& name) const {
        auto* w = form->findChild<W*>(name);
        if (w == nullptr) {
            qFatal("no control %s", qPrintable(name));
        }
        return w;
    }
    void key(QKeyCombination combination) const {
        QTest::keyClick(form->windowHandle(), combination.key(), combination.keyboardModifiers());
    }
    QAction* item(const char* text) const {
        for (QAction* action : menu->actions()) {
            if (action->text() == u8(text)) {
                return action;
            }
        }
        qFatal("no menu item %s", text);
    }
    void rightClick(QWidget* widget, QPoint at) const {
        QTest::mouseClick(widget, Qt::RightButton, {}, at);
    }
    void closeMenu() const {
        menu->hide();
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    }
    std::unique_ptr<TForm1> form;
    TChart* chart = nullptr;
    QMenu* menu = nullptr;
};

QString programLine() {
    return QStringLiteral("MAVEK " MAVEK_VERSION);
}

QStringList copiedText() {
    QStringList lines = QApplication::clipboard()->mimeData()->text().split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast(); // the last line ends in a newline too
    }
    return lines;
}

// The design's part of the copied text: up to the empty line before the build sheet.
QStringList copiedLines() {
    QStringList lines = copiedText();
    const qsizetype gap = lines.indexOf(QString());
    return gap < 0 ? lines : lines.first(gap);
}

QStringList shownReadouts(const Window& w) {
    QStringList texts;
    for (const int n : kReportLabels) {
        texts << w.get<QLabel>(QStringLiteral("Label%1").arg(n))->text();
    }
    for (const char* name : {"RadioButton1", "RadioButton2"}) {
        auto* button = w.get<QRadioButton>(QLatin1String(name));
        if (button->isChecked()) {
            texts << button->text();
        }
    }
    return texts;
}

int countRed(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += image.pixelColor(x, y) == QColor(255, 0, 0) ? 1 : 0;
        }
    }
    return n;
}

} // namespace

class TestMavekCopy : public QObject {
    Q_OBJECT

private slots:
    void copyDesign_data();
    void copyDesign();
    void copiedHtmlIsATable();
    void htmlEscapesRows();
    void copyFollowsTheWindow();
    void copyChart_data();
    void copyChart();
    void hiddenChartCopiesNothing();
    void menuOpens_data();
    void menuOpens();
    void rightDragOnChartPansWithoutMenu();
    void menuItemsShowTheirShortcuts();
};

void TestMavekCopy::copyDesign_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QKeySequence>("keys"); // empty: the menu item
    QTest::newRow("Ctrl+C on a slider") << u8("ScrollBar1") << QKeySequence(Qt::CTRL | Qt::Key_C);
    QTest::newRow("Ctrl+Insert on a slider")
        << u8("ScrollBar9") << QKeySequence(Qt::CTRL | Qt::Key_Insert);
    QTest::newRow("Ctrl+C on a button") << u8("Reset") << QKeySequence(Qt::CTRL | Qt::Key_C);
    QTest::newRow("Ctrl+C on a check box") << u8("CheckBox2") << QKeySequence(Qt::CTRL | Qt::Key_C);
    QTest::newRow("menu item") << u8("ScrollBar1") << QKeySequence();
}

void TestMavekCopy::copyDesign() {
    QFETCH(QString, focus);
    QFETCH(QKeySequence, keys);
    Window w;
    auto* focused = w.get<QWidget>(focus);
    focused->setFocus();
    const std::array<int, 12> before = [&] {
        std::array<int, 12> values{};
        for (int i = 0; i < 12; ++i) {
            values[static_cast<std::size_t>(i)] =
                w.get<QScrollBar>(QStringLiteral("ScrollBar%1").arg(i + 1))->value();
        }
        return values;
    }();
    if (keys.isEmpty()) {
        w.rightClick(w.get<QLabel>(u8("Label13")), QPoint(5, 5));
        QTRY_VERIFY(w.menu->isVisible());
        QAction* item = w.item("Kopírovať výsledky");
        QTest::mouseClick(w.menu, Qt::LeftButton, {}, w.menu->actionGeometry(item).center());
    } else {
        w.key(keys[0]);
    }
    QStringList lines = copiedLines();
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.takeFirst(), programLine());
    QCOMPARE(lines, kDefaultReadouts);
    // The keys stay with the window: no control moved or took them.
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(w.get<QScrollBar>(QStringLiteral("ScrollBar%1").arg(i + 1))->value(),
                 before[static_cast<std::size_t>(i)]);
    }
    QCOMPARE(QApplication::focusWidget(), focused);
}

void TestMavekCopy::copiedHtmlIsATable() {
    Window w;
    w.key(Qt::CTRL | Qt::Key_C);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data->hasHtml());
    const QString html = data->html();
    QVERIFY(html.contains(u8("<meta charset=\"utf-8\">")));
    QVERIFY(html.contains(QLatin1String("<p>") + programLine() + QLatin1String("</p>")));
    qsizetype from = 0;
    for (const QString& readout : kDefaultReadouts) {
        const qsizetype split = readout.indexOf(QLatin1String(" = "));
        const QString row = split < 0 ? u8("<tr><td colspan=\"2\">") + readout + u8("</td></tr>")
                                      : u8("<tr><td>") + readout.left(split) + u8("</td><td>") +
                                            readout.mid(split + 3) + u8("</td></tr>");
        const qsizetype at = html.indexOf(row, from);
        QVERIFY2(at >= 0, qPrintable(row));
        from = at + row.size();
    }
    const qsizetype firstTable = html.indexOf(QLatin1String("</table>"));
    QCOMPARE(html.first(firstTable).count(QLatin1String("<tr>")), kDefaultReadouts.size());
    QVERIFY(html.contains(u8("<tr><td>N1</td><td>968 z</td></tr>")));
    QVERIFY(html.contains(u8("<tr><td>Usek</td><td>9,30 V</td></tr>")));
}

// Rows keep their own pieces: an " = " inside a value stays in the value, and markup in any
// piece is escaped.
void TestMavekCopy::htmlEscapesRows() {
    const DesignReport report = designReport({{"a < b & ", "c", "\"d\" = 1", " > 0"}});
    QVERIFY(reportPlainText(report).contains(u8("\na < b & c = \"d\" = 1 > 0\n")));
    QVERIFY(reportHtml(report).contains(
        u8("<tr><td>a &lt; b &amp; c</td><td>&quot;d&quot; = 1 &gt; 0</td></tr>")));
}

void TestMavekCopy::copyFollowsTheWindow() {
    // Whatever the window shows now: another design, another separator, the shell type.
    Window w;
    w.get<QScrollBar>(u8("ScrollBar2"))->setValue(12);
    w.get<QRadioButton>(u8("RadioButton1"))->setChecked(true);
    w.get<QScrollBar>(u8("ScrollBar10"))->setValue(-35);
    w.form->Timer1Timer();
    w.key(Qt::CTRL | Qt::Key_C);
    QStringList lines = copiedLines();
    lines.removeFirst();
    QCOMPARE(lines, shownReadouts(w));
    QVERIFY(lines.contains(u8("Napätie sek.  vinutia U = 12 V")));
    QVERIFY(lines.contains(u8("Účinník záťaže cos(fi) = 0,35 kap.")));
    QCOMPARE(lines.last(), u8("Transformátor plášťový"));
}

void TestMavekCopy::copyChart_data() {
    QTest::addColumn<bool>("view3D");
    QTest::addColumn<int>("zoomIns");
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("3D, by keys") << true << 0 << false;
    QTest::newRow("2D, by keys") << false << 0 << false;
    QTest::newRow("3D zoomed, by keys") << true << 2 << false;
    QTest::newRow("2D, by menu") << false << 0 << true;
}

void TestMavekCopy::copyChart() {
    QFETCH(bool, view3D);
    QFETCH(int, zoomIns);
    QFETCH(bool, byMenu);
    Window w;
    w.get<QCheckBox>(u8("CheckBox2"))->setChecked(!view3D);
    for (int i = 0; i < zoomIns; ++i) {
        w.get<QPushButton>(u8("Button1"))->click();
    }
    if (byMenu) {
        w.rightClick(w.chart, QPoint(200, 100));
        QTRY_VERIFY(w.menu->isVisible());
        QAction* item = w.item("Kopírovať graf");
        QTest::mouseClick(w.menu, Qt::LeftButton, {}, w.menu->actionGeometry(item).center());
    } else {
        w.key(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    }
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data->hasImage());
    const QImage image = qvariant_cast<QImage>(data->imageData());
    QCOMPARE(image.size(), w.chart->size() * 2 * w.chart->devicePixelRatio());
    // The same view as the window: the picture is the chart drawn at twice the scale.
    QCOMPARE(image, w.chart->RenderImage(2.0));
    QVERIFY(countRed(image) > 500);
}

void TestMavekCopy::hiddenChartCopiesNothing() {
    Window w;
    w.get<QCheckBox>(u8("CheckBox1"))->setChecked(false);
    QVERIFY(!w.item("Kopírovať graf")->isEnabled());
    w.key(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data == nullptr || !data->hasImage());
    w.get<QCheckBox>(u8("CheckBox1"))->setChecked(true);
    QVERIFY(w.item("Kopírovať graf")->isEnabled());
}

void TestMavekCopy::menuOpens_data() {
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QKeySequence>("keys"); // empty: a right click
    QTest::newRow("right click on a readout") << u8("Label13") << QKeySequence();
    QTest::newRow("right click on a slider") << u8("ScrollBar3") << QKeySequence();
    QTest::newRow("right click on a button") << u8("Reset") << QKeySequence();
    QTest::newRow("right click on the window") << u8("TForm1") << QKeySequence();
    QTest::newRow("right click on the chart") << u8("Chart1") << QKeySequence();
    QTest::newRow("Menu key on a slider") << u8("ScrollBar1") << QKeySequence(Qt::Key_Menu);
    QTest::newRow("Shift+F10 on a slider")
        << u8("ScrollBar1") << QKeySequence(Qt::SHIFT | Qt::Key_F10);
    QTest::newRow("Menu key on a button") << u8("Koniec") << QKeySequence(Qt::Key_Menu);
    QTest::newRow("Shift+F10 on a radio button")
        << u8("RadioButton2") << QKeySequence(Qt::SHIFT | Qt::Key_F10);
}

void TestMavekCopy::menuOpens() {
    QFETCH(QString, widget);
    QFETCH(QKeySequence, keys);
    Window w;
    QWidget* target = widget == u8("TForm1") ? w.form.get() : w.get<QWidget>(widget);
    const int value = w.get<QScrollBar>(u8("ScrollBar3"))->value();
    if (keys.isEmpty()) {
        // The window's own face, clear of every control, for the window itself.
        w.rightClick(target, target == w.form.get() ? QPoint(300, 330) : target->rect().center());
    } else if (keys == QKeySequence(Qt::Key_Menu)) {
        // The X11 and Windows platforms turn the Menu key into this event for the window, which
        // hands it to the focused control; the offscreen platform does not.
        target->setFocus();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QApplication::sendEvent(w.form->windowHandle(), &event);
    } else {
        target->setFocus();
        w.key(keys[0]);
    }
    QTRY_VERIFY(w.menu->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), w.menu);
    // Its own menu, not the slider's, and the slider did not move.
    QCOMPARE(w.get<QScrollBar>(u8("ScrollBar3"))->value(), value);
    w.closeMenu();
    QVERIFY(!w.chart->IsZoomed());
}

void TestMavekCopy::rightDragOnChartPansWithoutMenu() {
    Window w;
    const QPoint from(250, 120);
    QTest::mousePress(w.chart, Qt::RightButton, {}, from);
    QTest::mouseMove(w.chart, from + QPoint(20, 5));
    QTest::mouseMove(w.chart, from + QPoint(40, 10));
    QTest::mouseRelease(w.chart, Qt::RightButton, {}, from + QPoint(40, 10));
    QTest::qWait(50);
    QVERIFY(!w.menu->isVisible());
    QVERIFY(w.chart->IsZoomed());
    QVERIFY(w.chart->BottomRange().lower < 0.0);
}

void TestMavekCopy::menuItemsShowTheirShortcuts() {
    Window w;
    // The two copy commands, then the build sheet behind a separator.
    QCOMPARE(w.menu->actions().size(), 4);
    QAction* design = w.menu->actions().at(0);
    QAction* chart = w.menu->actions().at(1);
    QVERIFY(w.menu->actions().at(2)->isSeparator());
    QAction* sheet = w.menu->actions().at(3);
    QCOMPARE(design->text(), u8("Kopírovať výsledky"));
    QCOMPARE(chart->text(), u8("Kopírovať graf"));
    QCOMPARE(sheet->text(), u8("Podklady na navinutie"));
    QCOMPARE(sheet->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(design->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    QVERIFY(design->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Insert)));
    QCOMPARE(chart->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    for (QAction* action : {design, chart, sheet}) {
        QVERIFY(action->isShortcutVisibleInContextMenu());
        QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
    }
}

QTEST_MAIN(TestMavekCopy)
#include "tst_mavek_copy.moc"
