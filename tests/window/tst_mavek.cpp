// SPDX-License-Identifier: MIT

#include "calc/load_calc.hpp"
#include "chart/tchart.hpp"
#include "readouts/readout_table.hpp"
#include "tests/fixtures/default_readouts.hpp"
#include "window/form_accessible.hpp"
#include "window/mavek.hpp"
#include "window/window_placement.hpp"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>
#include <cmath>
#include <memory>

namespace {

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

// A window as the program builds it, with the timers held still so each test runs the
// handlers itself.
struct Window {
    explicit Window(const char* sep = ",") : form(std::make_unique<TForm1>(sep)) {
        form->timer1().stop();
        form->timer2().stop();
        form->setBeep([this] { ++beeps; });
    }
    template <class W> W* get(const char* name) const {
        auto* w = form->findChild<W*>(QString::fromLatin1(name));
        if (w == nullptr) {
            qFatal("no control %s", name);
        }
        return w;
    }
    QScrollBar* bar(int n) const {
        return get<QScrollBar>(QByteArray("ScrollBar" + QByteArray::number(n)).constData());
    }
    QString label(int n) const {
        return get<QLabel>(QByteArray("Label" + QByteArray::number(n)).constData())->text();
    }
    void started() {
        form->FormCreate();
        form->Timer1Timer();
    }
    std::unique_ptr<TForm1> form;
    int beeps = 0;
};

bool finiteText(const QString& text) {
    const QString lower = text.toLower();
    return !lower.contains(QLatin1String("nan")) && !lower.contains(QLatin1String("inf"));
}

} // namespace

class TestMavek : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sliderTable_data();
    void sliderTable();
    void buttonTable_data();
    void buttonTable();
    void labelPositions_data();
    void labelPositions();
    void windowAndTabOrder();

    void createBeforeFirstRefresh();
    void firstRefresh_data();
    void firstRefresh();
    void idleRefreshChangesNothing();
    void settledRefreshStillFollowsInputs();

    void ratedPowerPullsPkDownAtNextRefresh();
    void ukPullsPkDownAtOnce();
    void pkNeverPassesTheLimit();
    void pkLimitFallbackAcrossTwoRefreshes();
    void pkMoveBeforeFirstRefresh();
    void cornerAt45WattsCompletes();
    void largeLimitLeftAlone();
    void currentDensityUpdatesWiresAtOnce();
    void shellTypeSurvivesReset();
    void powerFactorReadouts_data();
    void powerFactorReadouts();
    void pointLocale();
    void labelsGrowWithTheirText();
    void readoutTooWideIsCutAtItsColumn();
    void readoutsCarryTheirMeaning();
    void ticksBeforeFormCreateDoNothing();
    void radioTabStops();
    void koniecBeepsOnceAndCloses();
    void frameCloseDoesNotBeep();

    void sliderKeys_data();
    void sliderKeys();
    void wheelRaisesTheSliderScrollingDown();
    void returnPressesTheFocusedButton_data();
    void returnPressesTheFocusedButton();
    void focusedSliderIsMarked_data();
    void focusedSliderIsMarked();
    void placedOnScreen_data();
    void placedOnScreen();
};

// As the program does at start-up, before any window exists.
void TestMavek::initTestCase() {
    installFormAccessible();
}

void TestMavek::sliderTable_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("accessible");
    QTest::newRow("ScrollBar1") << 1 << QRect(17, 30, 232, 17) << 1 << 65000 << 1
                                << u8("Napätie prim. vinutia");
    QTest::newRow("ScrollBar2") << 2 << QRect(17, 78, 232, 17) << 1 << 10000 << 1
                                << u8("Napätie sek. vinutia");
    QTest::newRow("ScrollBar3") << 3 << QRect(17, 126, 232, 17) << 10 << 65000 << 50
                                << u8("Výkon transformátora");
    QTest::newRow("ScrollBar4") << 4 << QRect(17, 174, 232, 17) << 1 << 400 << 1
                                << u8("Indukcia magnet. poľa");
    QTest::newRow("ScrollBar5") << 5 << QRect(17, 222, 232, 17) << 1 << 1000 << 1
                                << u8("Intenzita mag. poľa");
    QTest::newRow("ScrollBar6") << 6 << QRect(17, 270, 232, 17) << 1 << 400 << 1
                                << u8("Pracovná frekvencia");
    QTest::newRow("ScrollBar7") << 7 << QRect(17, 326, 232, 17) << 1 << 200 << 1
                                << u8("Stredná dĺžka mag. obvodu");
    QTest::newRow("ScrollBar8") << 8 << QRect(17, 382, 232, 17) << 1 << 100 << 1
                                << u8("Prúdová hustota");
    QTest::newRow("ScrollBar9") << 9 << QRect(16, 432, 233, 17) << 0 << 200 << 100
                                << u8("Zaťažovací výkon");
    QTest::newRow("ScrollBar10") << 10 << QRect(16, 480, 233, 17) << -100 << 100 << 0
                                 << u8("Účinník záťaže");
    QTest::newRow("ScrollBar11") << 11 << QRect(264, 432, 145, 17) << 1 << 1000 << 4
                                 << u8("Straty nakrátko");
    QTest::newRow("ScrollBar12") << 12 << QRect(264, 480, 145, 17) << 10 << 850 << 100
                                 << u8("Nap. nakrátko");
}

void TestMavek::sliderTable() {
    QFETCH(int, n);
    QFETCH(QRect, geometry);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, start);
    QFETCH(QString, accessible);
    Window w;
    QScrollBar* bar = w.bar(n);
    QCOMPARE(bar->geometry(), geometry);
    QCOMPARE(bar->orientation(), Qt::Horizontal);
    QCOMPARE(bar->minimum(), minimum);
    QCOMPARE(bar->maximum(), maximum);
    QCOMPARE(bar->value(), start);
    QCOMPARE(bar->singleStep(), 1);
    QCOMPARE(bar->pageStep(), 1);
    QCOMPARE(bar->accessibleName(), accessible);
    QVERIFY(bar->focusPolicy() & Qt::TabFocus);
}

void TestMavek::buttonTable_data() {
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("checked"); // -1: not checkable
    QTest::newRow("RadioButton1") << QRect(434, 456, 160, 17) << QString() << 0;
    QTest::newRow("RadioButton2") << QRect(434, 480, 160, 17) << QString() << 1;
    QTest::newRow("Reset") << QRect(704, 480, 81, 25) << u8("Reset") << -1;
    QTest::newRow("Button1") << QRect(704, 416, 81, 25) << u8("Zoom In") << -1;
    QTest::newRow("Button2") << QRect(616, 416, 81, 25) << u8("Zoom Out") << -1;
    QTest::newRow("Button3") << QRect(664, 448, 81, 25) << u8("Undo Zoom") << -1;
    QTest::newRow("CheckBox2") << QRect(696, 272, 105, 17) << u8("2D Graph") << 1;
    QTest::newRow("CheckBox3") << QRect(696, 296, 105, 17) << u8("3D Graph") << 0;
    QTest::newRow("CheckBox1") << QRect(696, 320, 105, 17) << u8("Visible Graph") << 1;
    QTest::newRow("Koniec") << QRect(616, 480, 81, 25) << u8("Koniec") << -1;
}

void TestMavek::buttonTable() {
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(int, checked);
    Window w;
    auto* button = w.get<QAbstractButton>(QTest::currentDataTag());
    QCOMPARE(button->geometry(), geometry);
    if (!caption.isNull()) {
        QCOMPARE(button->text(), caption);
    }
    if (checked >= 0) {
        QCOMPARE(button->isChecked(), checked == 1);
    }
    QCOMPARE(button->accessibleName().isEmpty() ? button->text() : button->accessibleName(),
             button->text());
}

void TestMavek::labelPositions_data() {
    QTest::addColumn<QPoint>("topLeft");
    const std::pair<const char*, QPoint> rows[] = {
        {"Label1", {15, 6}},     {"Label2", {19, 54}},    {"Label3", {19, 102}},
        {"Label4", {19, 150}},   {"Label5", {19, 198}},   {"Label6", {19, 246}},
        {"Label7", {19, 302}},   {"Label8", {19, 358}},   {"Label9", {16, 408}},
        {"Label22", {16, 456}},  {"Label24", {264, 408}}, {"Label23", {262, 456}},
        {"Label11", {430, 272}}, {"Label12", {430, 296}}, {"Label13", {430, 320}},
        {"Label14", {430, 344}}, {"Label15", {430, 368}}, {"Label25", {430, 392}},
        {"Label10", {430, 416}}, {"Label16", {555, 272}}, {"Label17", {555, 296}},
        {"Label18", {555, 320}}, {"Label19", {555, 344}}, {"Label20", {555, 368}},
        {"Label21", {555, 392}},
    };
    for (const auto& [name, pos] : rows) {
        QTest::newRow(name) << pos;
    }
}

void TestMavek::labelPositions() {
    QFETCH(QPoint, topLeft);
    Window w;
    w.started();
    auto* label = w.get<QLabel>(QTest::currentDataTag());
    QCOMPARE(label->pos(), topLeft);
    QCOMPARE(label->height(), 16);
    QVERIFY2(label->width() >= label->sizeHint().width(),
             qPrintable(QStringLiteral("%1 px for a text of %2 px: %3 (font %4)")
                            .arg(label->width())
                            .arg(label->sizeHint().width())
                            .arg(label->text(), label->font().family())));
}

void TestMavek::windowAndTabOrder() {
    Window w;
    QCOMPARE(w.form->size(), QSize(801, 511));
    QVERIFY(w.form->windowTitle().startsWith(u8("Program MAVEK napísal: ")));
    QVERIFY(w.form->windowTitle().size() > u8("Program MAVEK napísal: ").size());
    QCOMPARE(w.get<QWidget>("Chart1")->geometry(), QRect(264, 0, 537, 273));
    QVERIFY(qobject_cast<TChart*>(w.get<QWidget>("Chart1")) != nullptr);

    const QStringList expected = {
        "ScrollBar1",   "ScrollBar2",   "ScrollBar3", "ScrollBar4",  "ScrollBar5",  "ScrollBar6",
        "ScrollBar7",   "ScrollBar8",   "ScrollBar9", "ScrollBar10", "ScrollBar11", "ScrollBar12",
        "RadioButton1", "RadioButton2", "Reset",      "Button1",     "Button2",     "Button3",
        "CheckBox2",    "CheckBox3",    "CheckBox1",  "Koniec",      "Chart1"};
    QStringList chain;
    QWidget* first = w.get<QWidget>("ScrollBar1");
    QWidget* it = first;
    do {
        if (expected.contains(it->objectName())) {
            chain << it->objectName();
        }
        it = it->nextInFocusChain();
    } while (it != first && chain.size() < 2 * expected.size());
    QCOMPARE(chain, expected);

    w.form->show();
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
    QCOMPARE(QApplication::focusWidget(), w.get<QWidget>("ScrollBar1"));

    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(w.form.get());
    QVERIFY(frame != nullptr);
    QCOMPARE(frame->role(), QAccessible::Window);
    QCOMPARE(frame->text(QAccessible::Name), w.form->windowTitle());
}

void TestMavek::createBeforeFirstRefresh() {
    Window w;
    w.form->FormCreate();
    const calc::DesignState& s = w.form->design();
    QCOMPARE(s.U1, std::uint16_t{230});
    QCOMPARE(s.k, 2.0L);
    QCOMPARE(s.Cos100, 80);
    QCOMPARE(s.uk, 0.0L); // only the first refresh's Sn move gives it a value
    QVERIFY(w.get<QCheckBox>("CheckBox3")->isChecked());
    QVERIFY(!w.get<QCheckBox>("CheckBox2")->isChecked());
    QVERIFY(w.get<TChart>("Chart1")->View3D());
    QCOMPARE(w.label(22), u8("Účinník záťaže cos(fi) = 0,80 ind."));
}

void TestMavek::firstRefresh_data() {
    QTest::addColumn<QString>("text");
    for (const auto& [label, text] : fixtures::defaultReadouts) {
        QTest::newRow(label) << u8(text);
    }
}

void TestMavek::firstRefresh() {
    QFETCH(QString, text);
    Window w;
    w.started();
    const QLabel& label = *w.get<QLabel>(QTest::currentDataTag());
    QCOMPARE(label.text(), text);
    QCOMPARE(label.text(), QString::fromStdString(w.form->readoutText(label)));

    const int defaults[] = {230, 10, 300, 100, 220, 50, 10, 33};
    for (int i = 1; i <= 8; ++i) {
        QCOMPARE(w.bar(i)->value(), defaults[i - 1]);
    }
    QCOMPARE(w.bar(11)->value(), 4);
    QCOMPARE(w.bar(11)->maximum(), 30);
    QCOMPARE(w.get<QRadioButton>("RadioButton1")->text(), u8("Transformátor plášťový"));
    QCOMPARE(w.get<QRadioButton>("RadioButton2")->text(), u8("Transformátor jadrový"));
}

void TestMavek::idleRefreshChangesNothing() {
    Window w;
    w.started();
    w.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    w.form->Timer1Timer();
    QCoreApplication::processEvents();

    struct Counter : QObject {
        int events = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint || e->type() == QEvent::Resize ||
                e->type() == QEvent::LayoutRequest) {
                ++events;
            }
            return false;
        }
    } counter;
    for (QLabel* label : w.form->findChildren<QLabel*>()) {
        label->installEventFilter(&counter);
    }
    for (QScrollBar* bar : w.form->findChildren<QScrollBar*>()) {
        bar->installEventFilter(&counter);
    }
    const calc::DesignState before = w.form->design();
    w.form->Timer1Timer();
    QCoreApplication::processEvents();
    QCOMPARE(counter.events, 0);
    QCOMPARE(w.form->design().Usek, before.Usek);
}

// Idle refreshes are skipped once the record is at rest; any input must still reach the results.
void TestMavek::settledRefreshStillFollowsInputs() {
    Window w;
    w.started();
    w.form->Timer1Timer();
    w.form->Timer1Timer();
    w.bar(2)->setValue(12);
    w.form->Timer1Timer();
    QCOMPARE(w.label(14), u8("N2 =  51 z"));
    w.form->Timer1Timer();
    QTest::mouseClick(w.get<QRadioButton>("RadioButton1"), Qt::LeftButton);
    w.form->Timer1Timer();
    QCOMPARE(w.label(11), u8("Sfe = 15,13 cm2"));
    w.form->Timer1Timer();
    w.bar(12)->setValue(50); // uk only reaches Usek through the refresh
    w.form->Timer1Timer();
    QVERIFY(w.label(25) != u8("Usek = 9,30 V"));
    QCOMPARE(w.label(25), QString::fromStdString(w.form->readoutText(*w.get<QLabel>("Label25"))));
}

void TestMavek::ratedPowerPullsPkDownAtNextRefresh() {
    Window w;
    w.started();
    w.bar(11)->setValue(30);
    w.bar(3)->setValue(100);
    QCOMPARE(w.form->design().Pk, 30.0L);
    QCOMPARE(w.label(3), u8("Výkon transformátora Sn = 100 VA"));
    QCOMPARE(w.label(24), u8("Straty nakrátko Pk = 30 W"));
    w.form->Timer1Timer();
    QCOMPARE(w.bar(11)->maximum(), 10);
    QCOMPARE(w.bar(11)->value(), 10);
    QCOMPARE(w.form->design().Pk, 10.0L);
    QCOMPARE(w.label(24), u8("Straty nakrátko Pk = 10 W"));
}

void TestMavek::ukPullsPkDownAtOnce() {
    Window w;
    w.started();
    w.bar(11)->setValue(30);
    w.bar(12)->setValue(50);
    QCOMPARE(w.bar(11)->maximum(), 15);
    QCOMPARE(w.bar(11)->value(), 15);
    QCOMPARE(w.form->design().Pk, 15.0L);
    QCOMPARE(w.label(24), u8("Straty nakrátko Pk = 15 W"));
    QCOMPARE(w.label(23), u8("Nap. nakrátko Uk = 5,0 %"));
}

void TestMavek::pkNeverPassesTheLimit() {
    Window w;
    w.started();
    w.bar(11)->setValue(1000);
    QCOMPARE(w.bar(11)->value(), 30);
    QCOMPARE(w.form->design().Pk, 30.0L);
    w.bar(11)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(w.bar(11)->value(), 30);
}

void TestMavek::pkLimitFallbackAcrossTwoRefreshes() {
    Window w;
    w.started();
    w.bar(12)->setValue(10); // uk = 1.0 %
    w.bar(3)->setValue(80);
    w.form->Timer1Timer();
    QCOMPARE(w.form->design().Sn, std::uint16_t{300});
    QCOMPARE(w.bar(11)->maximum(), 3);
    QCOMPARE(w.bar(3)->value(), 80); // the slider follows one run later
    w.form->Timer1Timer();
    QCOMPARE(w.bar(3)->value(), 300);
    QCOMPARE(w.label(3), u8("Výkon transformátora Sn = 300 VA"));
}

void TestMavek::pkMoveBeforeFirstRefresh() {
    Window w;
    w.form->FormCreate();
    w.bar(11)->setValue(5); // uk is still 0, so the limit is 0
    QCOMPARE(w.bar(11)->minimum(), 1);
    QVERIFY(w.bar(11)->maximum() >= 1);
    w.form->Timer1Timer();
    QCOMPARE(w.bar(11)->minimum(), 1);
    QVERIFY(finiteText(w.label(25)));
}

void TestMavek::cornerAt45WattsCompletes() {
    Window w;
    w.started();
    w.bar(12)->setValue(150);
    w.bar(11)->setValue(45);
    QCOMPARE(w.bar(11)->value(), 45);
    for (int i = 0; i < 3; ++i) {
        w.form->Timer1Timer();
    }
    QVERIFY(std::isfinite(w.form->design().uX));
    QVERIFY(std::isfinite(w.form->design().Usek));
    for (int n = 1; n <= 25; ++n) {
        QVERIFY2(finiteText(w.label(n)), qPrintable(w.label(n)));
    }
    w.form->Timer2Timer();
    for (int i = 0; i < w.form->series2()->Count(); ++i) {
        QVERIFY(std::isfinite(w.form->series2()->YValue(i)));
    }
}

void TestMavek::largeLimitLeftAlone() {
    Window w;
    w.started();
    w.bar(12)->setValue(850);
    w.bar(3)->setValue(65000);
    w.form->Timer1Timer();
    w.bar(12)->setValue(849); // the Uk handler sets a limit above 32767 directly
    QCOMPARE(w.bar(11)->maximum(), 55185);
    w.bar(11)->setValue(50000);
    w.bar(3)->setValue(40000); // new limit 33960, still above 32767: refresh leaves it
    w.form->Timer1Timer();
    QCOMPARE(w.bar(11)->maximum(), 55185);
    QCOMPARE(w.form->design().uX, 0.0L);
    QVERIFY(finiteText(w.label(25)));
}

void TestMavek::currentDensityUpdatesWiresAtOnce() {
    Window w;
    w.started();
    w.bar(8)->setValue(66);
    QCOMPARE(w.label(18), u8("S1 = 0,198 mm2"));
    QCOMPARE(w.label(8), u8("Prúdová hustota h = 3,3 A/mm2")); // follows at the next refresh
    w.form->Timer1Timer();
    QCOMPARE(w.label(8), u8("Prúdová hustota h = 6,6 A/mm2"));
}

void TestMavek::shellTypeSurvivesReset() {
    Window w;
    w.started();
    QTest::mouseClick(w.get<QRadioButton>("RadioButton1"), Qt::LeftButton);
    QCOMPARE(w.form->design().k, 1.0L);
    w.bar(1)->setValue(400);
    w.bar(9)->setValue(150);
    w.form->Timer1Timer();
    w.form->ResetClick();
    QCOMPARE(w.label(9), u8("Zaťažovací výkon Pz = 100% Sn"));
    QCOMPARE(w.bar(1)->value(), 400); // until the next refresh
    w.form->Timer1Timer();
    QCOMPARE(w.bar(1)->value(), 230);
    QVERIFY(w.get<QRadioButton>("RadioButton1")->isChecked());
    QCOMPARE(w.label(11), u8("Sfe = 15,13 cm2"));
    QCOMPARE(w.label(13), u8("N1 = 685 z"));
}

void TestMavek::powerFactorReadouts_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::newRow("capacitive -1") << -1 << u8("Účinník záťaže cos(fi) = 0,01 kap.");
    QTest::newRow("zero is inductive") << 0 << u8("Účinník záťaže cos(fi) = 0,00 ind.");
    QTest::newRow("capacitive -35") << -35 << u8("Účinník záťaže cos(fi) = 0,35 kap.");
    QTest::newRow("unity capacitive") << -100 << u8("Účinník záťaže cos(fi) = 1,00 kap.");
    QTest::newRow("unity inductive") << 100 << u8("Účinník záťaže cos(fi) = 1,00 ind.");
}

void TestMavek::powerFactorReadouts() {
    QFETCH(int, position);
    QFETCH(QString, text);
    Window w;
    w.started();
    w.bar(10)->setValue(position);
    QCOMPARE(w.label(22), text);
    QCOMPARE(w.form->design().Cos100, position);
}

void TestMavek::pointLocale() {
    Window w(".");
    w.started();
    QCOMPARE(w.label(25), u8("Usek = 9.30 V"));
    QCOMPARE(w.label(8), u8("Prúdová hustota h = 3.3 A/mm2"));
}

void TestMavek::labelsGrowWithTheirText() {
    Window w;
    w.started();
    auto* label = w.get<QLabel>("Label1");
    const int before = label->width();
    w.bar(1)->setValue(65000);
    QVERIFY(label->width() > before);
    QCOMPARE(label->width(), label->sizeHint().width());
}

// Im at U1 1 V with f, B, Sn, H and L at their ends is far wider than its column: the label
// ends before its neighbour, keeps the whole text (for copying) and shows it in the tooltip
// above what Im means; back within its column, the tooltip is the meaning alone again.
void TestMavek::readoutTooWideIsCutAtItsColumn() {
    Window w;
    w.started();
    auto* im = w.get<QLabel>("Label15");
    auto* neighbour = w.get<QLabel>("Label16");
    const QString imMeaning = u8("magnetizačný prúd podľa vzorca programu (s dĺžkou L v "
                                 "centimetroch), nie prúd naprázdno");
    const QString i1Meaning = u8("prúd primárneho vinutia pri menovitom výkone");
    QCOMPARE(im->toolTip(), imMeaning);
    for (const auto& [bar, value] :
         {std::pair{6, 400}, {4, 400}, {3, 65000}, {5, 1000}, {7, 200}}) {
        w.bar(bar)->setValue(value);
    }
    w.form->Timer1Timer();
    w.bar(1)->setValue(1);
    w.form->Timer1Timer();
    QCOMPARE(im->text(), QString::fromStdString(w.form->readoutText(*im)));
    QVERIFY(im->sizeHint().width() > neighbour->x() - im->x());
    QVERIFY(im->geometry().right() < neighbour->x());
    QCOMPARE(im->toolTip(), im->text() + u8("\n") + imMeaning);
    QCOMPARE(im->accessibleDescription(), imMeaning);
    QCOMPARE(neighbour->toolTip(), i1Meaning); // a text that fits is left as it was
    QCOMPARE(neighbour->width(), neighbour->sizeHint().width());

    w.bar(1)->setValue(230);
    w.form->Timer1Timer();
    QCOMPARE(im->width(), im->sizeHint().width());
    QCOMPARE(im->toolTip(), imMeaning);
}

// Every readout carries its meaning as tooltip and accessible description, and nothing else
// of the label changes: its text byte for byte, read by its text alone.
void TestMavek::readoutsCarryTheirMeaning() {
    Window w;
    w.started();
    const readouts::ReadoutDescriptions slovak;
    QSet<QString> seen;
    for (const readouts::Readout& readout : readouts::readoutTable()) {
        const QByteArray name = "Label" + QByteArray::number(readout.label);
        auto* label = w.get<QLabel>(name.constData());
        const QString meaning = QString::fromStdString(readout.describedIn(slovak));
        QVERIFY2(!meaning.isEmpty() && !seen.contains(meaning), name.constData());
        seen.insert(meaning);
        QCOMPARE(label->toolTip(), meaning);
        QCOMPARE(label->accessibleDescription(), meaning);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(reader->text(QAccessible::Description), meaning);
        QCOMPARE(reader->text(QAccessible::Name), label->text());
        const std::string_view text = fixtures::defaultReadoutText(name.toStdString());
        QCOMPARE(label->text(),
                 QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        QVERIFY(label->accessibleName().isEmpty());
    }
}

// A library user who constructs the form and lets a tick run before FormCreate gets no
// readouts of a record that holds no design yet.
void TestMavek::ticksBeforeFormCreateDoNothing() {
    Window w;
    const QString before = w.label(15);
    w.form->Timer1Timer();
    w.form->Timer2Timer();
    QCOMPARE(w.label(15), before);
    QVERIFY(finiteText(w.label(15)));
    QCOMPARE(w.form->series1()->Count(), 0);
}

void TestMavek::radioTabStops() {
    Window w;
    auto* shell = w.get<QRadioButton>("RadioButton1");
    auto* core = w.get<QRadioButton>("RadioButton2");
    QVERIFY(!(shell->focusPolicy() & Qt::TabFocus));
    QVERIFY(core->focusPolicy() & Qt::TabFocus);
    shell->setChecked(true);
    QVERIFY(shell->focusPolicy() & Qt::TabFocus);
    QVERIFY(!(core->focusPolicy() & Qt::TabFocus));
}

void TestMavek::koniecBeepsOnceAndCloses() {
    Window w;
    w.started();
    w.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    QTest::mouseClick(w.get<QPushButton>("Koniec"), Qt::LeftButton);
    QCOMPARE(w.beeps, 1);
    QVERIFY(!w.form->isVisible());
}

void TestMavek::frameCloseDoesNotBeep() {
    Window w;
    w.started();
    w.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    w.form->close();
    QCOMPARE(w.beeps, 0);
    QVERIFY(!w.form->isVisible());
}

void TestMavek::sliderKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("value"); // of ScrollBar1, from 230
    QTest::newRow("Left") << int(Qt::Key_Left) << false << 229;
    QTest::newRow("Up") << int(Qt::Key_Up) << false << 229;
    QTest::newRow("Right") << int(Qt::Key_Right) << false << 231;
    QTest::newRow("Down") << int(Qt::Key_Down) << false << 231;
    QTest::newRow("PageUp") << int(Qt::Key_PageUp) << false << 229;
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << false << 231;
    QTest::newRow("Home") << int(Qt::Key_Home) << false << 1;
    QTest::newRow("End") << int(Qt::Key_End) << false << 65000;
    QTest::newRow("Left, right to left") << int(Qt::Key_Left) << true << 231;
    QTest::newRow("Right, right to left") << int(Qt::Key_Right) << true << 229;
    QTest::newRow("Up, right to left") << int(Qt::Key_Up) << true << 229;
}

// Keys go to whatever has the focus, as the user's do.
void TestMavek::sliderKeys() {
    QFETCH(int, key);
    QFETCH(bool, rightToLeft);
    QFETCH(int, value);
    Window w;
    w.started();
    w.form->show();
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
    QScrollBar* bar = w.bar(1);
    QCOMPARE(QApplication::focusWidget(), bar);
    if (rightToLeft) {
        bar->setLayoutDirection(Qt::RightToLeft);
    }
    QCOMPARE(w.label(1), u8("Napätie prim. vinutia U = 230 V"));
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key(key));
    QCOMPARE(bar->value(), value);
    QCOMPARE(int(w.form->design().U1), value);
    QCOMPARE(w.label(1), u8("Napätie prim. vinutia U = %1 V").arg(value));
}

// The wheel stays as Qt has it for scroll bars: scrolling down moves the thumb right.
void TestMavek::wheelRaisesTheSliderScrollingDown() {
    Window w;
    w.started();
    QScrollBar* bar = w.bar(2);
    const QPoint at = bar->rect().center();
    QWheelEvent down(at, bar->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, {},
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &down);
    QCOMPARE(bar->value(), 11);
    QCOMPARE(w.label(2), u8("Napätie sek.  vinutia U = 11 V"));
}

void TestMavek::returnPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("pressed"); // empty: none
    const char* buttons[] = {"Koniec", "Reset", "Button1", "Button2", "Button3"};
    for (const char* name : buttons) {
        QTest::addRow("Return on %s", name) << u8(name) << int(Qt::Key_Return) << u8(name);
        QTest::addRow("Enter on %s", name) << u8(name) << int(Qt::Key_Enter) << u8(name);
    }
    QTest::newRow("Return on a slider") << u8("ScrollBar3") << int(Qt::Key_Return) << QString();
    QTest::newRow("Return on a check box") << u8("CheckBox1") << int(Qt::Key_Return) << QString();
    QTest::newRow("Return on a radio button")
        << u8("RadioButton2") << int(Qt::Key_Return) << QString();
}

void TestMavek::returnPressesTheFocusedButton() {
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(QString, pressed);
    Window w;
    w.started();
    w.form->show();
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    const QList<QPushButton*> buttons = w.form->findChildren<QPushButton*>();
    for (QPushButton* b : buttons) {
        spies.push_back(std::make_unique<QSignalSpy>(b, &QPushButton::clicked));
    }
    QWidget* target = w.get<QWidget>(focused.toLatin1().constData());
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);
    const int before = w.bar(3)->value();
    const bool checked = w.get<QCheckBox>("CheckBox1")->isChecked();
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key(key));
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const int expected = buttons[i]->objectName() == pressed ? 1 : 0;
        QVERIFY2(spies[static_cast<std::size_t>(i)]->count() == expected,
                 qPrintable(buttons[i]->objectName()));
    }
    QCOMPARE(w.beeps, pressed == u8("Koniec") ? 1 : 0);
    QCOMPARE(w.bar(3)->value(), before);
    QCOMPARE(w.get<QCheckBox>("CheckBox1")->isChecked(), checked);
    // Not by becoming default buttons, which would change how they are drawn.
    for (QPushButton* b : buttons) {
        QVERIFY(!b->isDefault());
        QVERIFY(!b->autoDefault());
    }
}

void TestMavek::focusedSliderIsMarked_data() {
    QTest::addColumn<QString>("style");
    for (const QString& name : QStyleFactory::keys()) {
        QTest::newRow(qPrintable(name)) << name;
    }
}

void TestMavek::focusedSliderIsMarked() {
    QFETCH(QString, style);
    const std::unique_ptr<QStyle> look(QStyleFactory::create(style));
    QVERIFY(look != nullptr);
    Window w;
    w.started();
    for (QScrollBar* bar : {w.bar(1), w.bar(2)}) {
        bar->setStyle(look.get());
    }
    w.form->show();
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
    QScrollBar* first = w.bar(1);
    QScrollBar* second = w.bar(2);
    QVERIFY(first->hasFocus());
    const QRect geometry = first->geometry();
    const QImage focused = first->grab().toImage();
    const QImage secondBefore = second->grab().toImage();

    second->setFocus(Qt::TabFocusReason);
    QVERIFY(second->hasFocus());
    const QImage unfocused = first->grab().toImage();
    QCOMPARE(first->geometry(), geometry);
    QCOMPARE(focused.size(), unfocused.size());
    QVERIFY(focused != unfocused);
    QVERIFY(second->grab().toImage() != secondBefore);
    for (QScrollBar* bar : {first, second}) {
        bar->setStyle(nullptr);
    }
}

void TestMavek::placedOnScreen_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("topLeft");
    // 801 × 511 with a title bar of about 30 px; the scaled screens are in logical pixels.
    QTest::newRow("fits: centred")
        << QRect(0, 0, 1920, 1040) << QSize(801, 541) << QPoint(559, 249);
    QTest::newRow("1366 x 768 at 150 %: too tall")
        << QRect(0, 0, 911, 488) << QSize(803, 541) << QPoint(54, 0);
    QTest::newRow("1280 x 720 at 150 %")
        << QRect(0, 0, 853, 480) << QSize(801, 511) << QPoint(26, 0);
    QTest::newRow("640 x 480: too wide and tall")
        << QRect(0, 0, 640, 480) << QSize(801, 511) << QPoint(0, 0);
    QTest::newRow("second screen with a panel")
        << QRect(1920, 32, 640, 448) << QSize(801, 541) << QPoint(1920, 32);
}

void TestMavek::placedOnScreen() {
    QFETCH(QRect, available);
    QFETCH(QSize, frame);
    QFETCH(QPoint, topLeft);
    QCOMPARE(::placedOnScreen(available, frame), topLeft);
}

QTEST_MAIN(TestMavek)
#include "tst_mavek.moc"
