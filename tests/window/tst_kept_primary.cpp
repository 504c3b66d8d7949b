// SPDX-License-Identifier: MIT

#include "buildsheet/build_sheet.hpp"
#include "buildsheet/kept_primary.hpp"
#include "tests/fixtures/kept_primary.hpp"
#include "tests/window/created_form.hpp"
#include "window/build_sheet_window.hpp"
#include "window/kept_primary_box.hpp"
#include "window/mavek.hpp"
#include "window/ui_language.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>
#include <cmath>
#include <memory>

namespace {

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

// The main window after its first refresh, set to the fixtures' rewound 230 V to 24 V at
// 100 VA, shell type, B 1,00 T, with the build sheet open.
struct Window {
    Window() : form(std::make_unique<TForm1>(",")) {
        createActive(*form);
        form->findChild<QRadioButton*>(u8("RadioButton1"))->click();
        slider(2)->setValue(24);
        slider(3)->setValue(100);
        form->Timer1Timer();
        form->showBuildSheet();
        sheet = form->buildSheet();
        if (sheet == nullptr || !QTest::qWaitForWindowExposed(sheet)) {
            qFatal("no build sheet");
        }
        box = sheet->findChild<KeptPrimaryBox*>(u8("keptPrimaryBox"));
    }
    QScrollBar* slider(int n) const {
        return form->findChild<QScrollBar*>(QStringLiteral("ScrollBar%1").arg(n));
    }
    QString line(const char* symbol) const {
        for (const QString& text : sheet->shownLines()) {
            if (text.startsWith(u8(symbol) + u8(" = "))) {
                return text;
            }
        }
        return {};
    }
    std::unique_ptr<TForm1> form;
    BuildSheetWindow* sheet = nullptr;
    KeptPrimaryBox* box = nullptr;
};

} // namespace

class TestKeptPrimary : public QObject {
    Q_OBJECT

private slots:
    void offeredOnlyOnACoreOfItsOwn();
    void enteredByKeys();
    void woundAgainKeepsWhatWasTyped();
    void useInTheDesignSetsB();
    void pkOfTheWindingNeedsR1();
    void namedForScreenReaders_data();
    void namedForScreenReaders();
};

void TestKeptPrimary::offeredOnlyOnACoreOfItsOwn() {
    Window w;
    auto* core = w.sheet->findChild<QComboBox*>(u8("coreBox"));
    auto* stack = w.sheet->findChild<QCheckBox*>(u8("stackCheck"));
    QCheckBox& kept = w.box->keptCheck();
    QVERIFY(!kept.isEnabled()); // the automatic core
    core->setCurrentIndex(core->findData(32));
    QVERIFY(!kept.isEnabled()); // the stack from Sfe
    stack->setChecked(true);
    QVERIFY(kept.isEnabled());
    kept.setChecked(true);
    QVERIFY(buildsheet::primaryKept(w.form->buildSheetChoices()));
    QVERIFY(!w.line("Uizm").isEmpty());
    // Back to the stack from Sfe: wound again, and the file would say so.
    stack->setChecked(false);
    QVERIFY(!kept.isEnabled() && !kept.isChecked());
    QVERIFY(w.form->buildSheetChoices().primary == buildsheet::Primary::wound);
    QVERIFY(w.line("Uizm").isEmpty());
    core->setCurrentIndex(core->count() - 1); // custom dimensions
    QVERIFY(kept.isEnabled());
}

// Alt+H keeps the primary; the boxes take the measurements, each edit one change of the
// design; the two-chamber bobbin is not offered meanwhile.
void TestKeptPrimary::enteredByKeys() {
    Window w;
    buildsheet::SheetChoices series = w.form->buildSheetChoices();
    series.core = buildsheet::CoreChoice::series;
    series.seriesWidth = 32;
    series.stack = 32;
    series.bobbin = buildsheet::Bobbin::split;
    w.form->setBuildSheetChoices(series);
    auto* bobbin = w.sheet->findChild<QComboBox*>(u8("bobbinBox"));
    QVERIFY(bobbin->isEnabled());
    QSignalSpy changes(w.form.get(), &TForm1::designChanged);
    w.sheet->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.sheet));
    QTest::keyClick(w.sheet->windowHandle(), Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(w.box->keptCheck().isChecked()); // a mnemonic clicks after its animation
    QCOMPARE(changes.count(), 1);
    QVERIFY(!bobbin->isEnabled());
    QCOMPARE(bobbin->currentIndex(), 0);
    QCOMPARE(w.sheet->sheet().bobbin, buildsheet::Bobbin::single);

    QTest::keyClick(w.sheet->windowHandle(), Qt::Key_M, Qt::AltModifier);
    QVERIFY(w.box->roomBox().hasFocus());
    w.box->roomBox().selectAll();
    const QString point = w.box->roomBox().locale().decimalPoint();
    QTest::keyClicks(&w.box->roomBox(), u8("8") + point + u8("0"));
    QTest::keyClick(&w.box->roomBox(), Qt::Key_Tab);
    QVERIFY(w.box->turnsBox().hasFocus());
    w.box->turnsBox().selectAll();
    QTest::keyClicks(&w.box->turnsBox(), u8("10"));
    QTest::keyClick(w.sheet->windowHandle(), Qt::Key_U, Qt::AltModifier);
    w.box->voltageBox().selectAll();
    QTest::keyClicks(&w.box->voltageBox(), u8("2") + point + u8("17"));
    const buildsheet::KeptPrimary entered = w.form->buildSheetChoices().kept;
    QCOMPARE(entered.room10, 80);
    QCOMPARE(entered.testTurns, 10);
    QCOMPARE(entered.testVoltage100, 217);
    QCOMPARE(entered.R1_1000, 0);
    QCOMPARE(w.line("Uizm"), u8("Uizm = 4,608 z/V"));
    QCOMPARE(w.line("Bfem"), u8("Bfem = 1,00 T"));
    QCOMPARE(w.line("R1"), u8("R1 = –"));
    QVERIFY(!w.box->resistanceBox().isEnabled());
    QTest::keyClick(w.sheet->windowHandle(), Qt::Key_1, Qt::AltModifier);
    QTRY_VERIFY(w.box->resistanceCheck().isChecked());
    QVERIFY(w.box->resistanceBox().isEnabled());
    w.box->resistanceBox().setValue(8.345);
    QCOMPARE(w.form->buildSheetChoices().kept.R1_1000, 8345);
    QCOMPARE(w.line("R1"), u8("R1 = 8,3450 Ω"));
}

// The button takes the B step nearest the test in one move of the slider: 1,12 T for 10 turns at
// 2,17 V, and the sheet's turns follow; the 1 % note goes.
// Wound again and kept once more: what was typed comes back, and the bobbin chosen before.
void TestKeptPrimary::woundAgainKeepsWhatWasTyped() {
    Window w;
    buildsheet::SheetChoices choices = fixtures::keptOnEi96();
    choices.bobbin = buildsheet::Bobbin::split;
    w.form->setBuildSheetChoices(choices);
    auto* bobbin = w.sheet->findChild<QComboBox*>(u8("bobbinBox"));
    QVERIFY(!bobbin->isEnabled());
    QSignalSpy changes(w.form.get(), &TForm1::designChanged);
    w.box->keptCheck().setChecked(false);
    QVERIFY(w.form->buildSheetChoices().kept == buildsheet::KeptPrimary{});
    QVERIFY(bobbin->isEnabled());
    QCOMPARE(bobbin->currentIndex(), 1); // the choice the kept primary overrode
    w.box->keptCheck().setChecked(true);
    QCOMPARE(changes.count(), 2);
    QVERIFY(w.form->buildSheetChoices().kept == fixtures::keptOnEi96().kept);
}

void TestKeptPrimary::useInTheDesignSetsB() {
    Window w;
    w.form->setBuildSheetChoices(fixtures::keptOnEi96());
    const QString differs = QCoreApplication::translate(
        "SheetWords", "Uiz návrhu sa od nameraného Uizm líši o viac ako 1 %: „Prevziať do "
                      "návrhu“ nastaví B podľa skúšobného vinutia.");
    const auto warnings = [&] { return w.sheet->findChild<QLabel*>(u8("warningsLabel"))->text(); };
    QVERIFY(warnings().contains(differs));
    QCOMPARE(w.slider(4)->value(), 100);
    QSignalSpy moves(w.slider(4), &QScrollBar::valueChanged);
    QTest::mouseClick(&w.box->useButton(), Qt::LeftButton);
    QCOMPARE(w.slider(4)->value(), 112);
    QCOMPARE(moves.count(), 1);
    w.form->Timer1Timer();
    QVERIFY(!warnings().contains(differs));
    QCOMPARE(w.sheet->sheet().secondary.turns, 110);
}

void TestKeptPrimary::pkOfTheWindingNeedsR1() {
    Window w;
    auto* usePk = w.sheet->findChild<QPushButton*>(u8("usePkButton"));
    QVERIFY(usePk->isEnabled());
    w.form->setBuildSheetChoices(fixtures::keptOnEi96(0));
    QVERIFY(!usePk->isEnabled());
    w.form->setBuildSheetChoices(fixtures::keptOnEi96(8345));
    QVERIFY(usePk->isEnabled());
    // The pair's primary part is R1 at 75 °C: 0,434783² · 10,148772 + winding 2's at I2.
    const buildsheet::BuildSheet& sheet = w.sheet->sheet();
    const int expected = static_cast<int>(std::floor(sheet.pairPCu + 0.5L));
    QTest::mouseClick(usePk, Qt::LeftButton);
    QCOMPARE(w.slider(11)->value(), expected);
}

void TestKeptPrimary::namedForScreenReaders_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("Slovak") << u8("sk");
    QTest::newRow("English") << u8("en");
}

// Every control has a name and a description of its own, in the language shown.
void TestKeptPrimary::namedForScreenReaders() {
    QFETCH(QString, language);
    UiTranslation translation;
    translation.install(language);
    Window w;
    const QList<QWidget*> controls{&w.box->keptCheck(),       &w.box->roomBox(),
                                   &w.box->turnsBox(),        &w.box->voltageBox(),
                                   &w.box->resistanceCheck(), &w.box->resistanceBox()};
    QStringList names;
    for (const QWidget* control : controls) {
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        QVERIFY(!control->accessibleDescription().isEmpty());
        QVERIFY(!names.contains(control->accessibleName()));
        names << control->accessibleName();
    }
    QCOMPARE(w.box->keptCheck().accessibleName(),
             language == u8("en") ? u8("Primary kept") : u8("Ponechaný primár"));
    QCOMPARE(w.box->useButton().text(),
             language == u8("en") ? u8("Use in the desi&gn") : u8("Prevziať do &návrhu"));
}

QTEST_MAIN(TestKeptPrimary)
#include "tst_kept_primary.moc"
