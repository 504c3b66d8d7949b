// SPDX-License-Identifier: MIT

#include "document/design_inputs.hpp"
#include "document/design_report.hpp"
#include "livedesign/evaluate_design.hpp"
#include "livedesign/live_design.hpp"
#include "tests/window/created_form.hpp"
#include "tests/window/seeded_run.hpp"
#include "window/mavek.hpp"

#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>
#include <random>

// The design as data against the window: the input table agrees with the form's sliders, and
// a design evaluated without a window shows what the window shows once it has settled.

Q_DECLARE_METATYPE(DesignInputs)

namespace {

using Window = CreatedForm;

QStringList texts(const DesignReport& report) {
    QStringList all;
    for (const readouts::ReadoutRow& row : report.readouts) {
        all << rowText(row);
    }
    for (const readouts::ReadoutRow& row : report.appendix) {
        all << rowText(row);
    }
    return all;
}

// Anywhere in the sliders' ranges, and now and then at their ends, where the Pk bound falls
// back or lies above what the refresh applies.
DesignInputs randomInputs(std::mt19937& random) {
    DesignInputs in;
    for (const InputField& field : designFields) {
        if (field.member == nullptr) {
            continue;
        }
        const int lo = field.key == "cos" ? -field.maximum : field.minimum;
        const int pick = std::uniform_int_distribution<int>(0, 9)(random);
        in.*field.member = pick == 0 ? lo
                           : pick == 1
                               ? field.maximum
                               : std::uniform_int_distribution<int>(lo, field.maximum)(random);
    }
    in.shell = random() % 2 == 0;
    in.sheet.grade = 1 + static_cast<int>(random() % 2);
    in.sheet.core = static_cast<buildsheet::CoreChoice>(random() % 3);
    in.sheet.seriesWidth =
        in.sheet.core == buildsheet::CoreChoice::series ? 10 + static_cast<int>(random() % 70) : 0;
    in.sheet.steel = static_cast<buildsheet::Steel>(random() % 3);
    return in;
}

} // namespace

class TestDesignDocument : public QObject {
    Q_OBJECT

private slots:
    void tableAgreesWithTheForm();
    void evaluationShowsWhatTheWindowShows();
    void liveDesignSettlesAsTheWidgetsShow_data();
    void liveDesignSettlesAsTheWidgetsShow();
    void restoredStateShowsAsBefore();
};

// Every field's slider has the field's range, and starts where the design starts, with the
// exceptions the form has by design: Pk's maximum is set at run time, cos runs −100 … 100
// (its sign is the file's load) and starts at 0 until FormCreate sets 80, and sliders 1 to 8
// start away from the design, which the first refresh then puts them at.
void TestDesignDocument::tableAgreesWithTheForm() {
    TForm1 fresh(",");
    fresh.timer1().stop();
    fresh.timer2().stop();
    Window created;
    for (const InputField& field : designFields) {
        if (field.slider == 0) {
            continue;
        }
        const QString name = QStringLiteral("ScrollBar%1").arg(field.slider);
        const QScrollBar* atStart = fresh.findChild<QScrollBar*>(name);
        QVERIFY2(atStart != nullptr, qPrintable(name));
        const QString key =
            QString::fromLatin1(field.key.data(), static_cast<qsizetype>(field.key.size()));
        if (field.key == "cos") {
            QCOMPARE(atStart->minimum(), -field.maximum);
            QCOMPARE(atStart->value(), 0);
        } else {
            QVERIFY2(atStart->minimum() == field.minimum, qPrintable(key));
        }
        if (field.key != "Pk") {
            QVERIFY2(atStart->maximum() == field.maximum, qPrintable(key));
        }
        if (field.slider <= 8) {
            QVERIFY2(atStart->value() != field.defaultValue(), qPrintable(key));
        } else if (field.key != "cos") {
            QVERIFY2(atStart->value() == field.defaultValue(), qPrintable(key));
        }
        QVERIFY2(created.slider(field.slider)->value() == field.defaultValue(), qPrintable(key));
    }
    QVERIFY(created.form.designInputs() == DesignInputs{});
}

void TestDesignDocument::evaluationShowsWhatTheWindowShows() {
    std::mt19937 random(envOr("MAVEK_FAULT_SEED", 1));
    for (int design = 0; design < 300; ++design) {
        const DesignInputs in = randomInputs(random);
        Window w;
        w.form.applyDesignInputs(in);
        (void)w.form.settledDesignInputs();
        const QStringList shown = texts(w.form.shownReport());
        const QStringList evaluated = texts(designReport(evaluateDesign(in), ","));
        if (shown != evaluated) {
            for (qsizetype i = 0; i < std::min(shown.size(), evaluated.size()); ++i) {
                if (shown[i] != evaluated[i]) {
                    QFAIL(qPrintable(
                        QStringLiteral("design %1, line %2: window \"%3\", evaluated \"%4\"")
                            .arg(str(design), str(i), shown[i], evaluated[i])));
                }
            }
            QFAIL(qPrintable(QStringLiteral("design %1: %2 lines in the window, %3 evaluated")
                                 .arg(str(design), str(shown.size()), str(evaluated.size()))));
        }
    }
}

namespace {

DesignInputs withInputs(int Sn, int Uk10, int Pk) {
    DesignInputs in;
    in.Sn = Sn;
    in.Uk10 = Uk10;
    in.Pk = Pk;
    return in;
}

// Moves the form's own widgets as a user would, in the order in which a user gets a design
// onto the window (the nominal sliders, the construction, Uk, then Pk within the bound Uk
// gave, from the largest rated power where Pk lies above it), and lets the refresh settle.
void setThroughWidgets(Window& w, const DesignInputs& in) {
    for (int n = 1; n <= 8; ++n) {
        w.slider(n)->setValue(in.*sliderField(n).member);
    }
    w.form
        .findChild<QRadioButton*>(in.shell ? QStringLiteral("RadioButton1")
                                           : QStringLiteral("RadioButton2"))
        ->setChecked(true);
    w.slider(12)->setValue(in.Uk10);
    QScrollBar* pk = w.slider(11);
    if (in.Pk > pk->maximum()) {
        w.slider(3)->setValue(w.slider(3)->maximum());
    }
    pk->setValue(in.Pk);
    w.slider(3)->setValue(in.Sn);
    w.slider(9)->setValue(in.Pz);
    w.slider(10)->setValue(in.Cos100);
    for (int run = 0; run < 4; ++run) {
        w.form.Timer1Timer();
    }
}

} // namespace

// A live design settled from the same inputs holds the record, the sliders and the rows the
// window shows through its widgets: the fallback of a small rated power, Pk at a bound that
// rounding puts a hair below uR, a bound truncated below a whole number, a bound above what
// the refresh applies, and a Pk above the bound pulled down.
void TestDesignDocument::liveDesignSettlesAsTheWidgetsShow_data() {
    QTest::addColumn<DesignInputs>("inputs");
    DesignInputs shellCapacitive;
    shellCapacitive.shell = true;
    shellCapacitive.Cos100 = -80;
    shellCapacitive.Pz = 200;
    DesignInputs noLoad;
    noLoad.Pz = 0;
    noLoad.U2 = 400;
    QTest::newRow("starting design") << DesignInputs{};
    QTest::newRow("Sn 80 VA at Uk 1 % falls back to 300 VA") << withInputs(80, 10, 3);
    QTest::newRow("Pk at its bound 45 W, uR a hair above uk") << withInputs(300, 150, 45);
    QTest::newRow("bound of 3000 VA at 1,3 % truncates to 38 W") << withInputs(3000, 13, 38);
    QTest::newRow("bound above 32767 W held") << withInputs(65000, 850, 40000);
    QTest::newRow("Sn lowered under a held bound") << withInputs(50000, 850, 42000);
    QTest::newRow("Pk above its bound pulled down") << withInputs(100, 100, 500);
    QTest::newRow("shell type, capacitive, twice the load") << shellCapacitive;
    QTest::newRow("no load") << noLoad;
}

void TestDesignDocument::liveDesignSettlesAsTheWidgetsShow() {
    QFETCH(DesignInputs, inputs);
    Window w;
    setThroughWidgets(w, inputs);

    LiveDesign live;
    live.FormCreate();
    live.refresh();
    live.load(inputs);
    live.settle();

    QVERIFY(live.record() == w.form.design());
    for (int n = 1; n <= LiveDesign::sliderCount; ++n) {
        const QScrollBar* bar = w.slider(n);
        const LiveDesign::Slider& s = live.slider(n);
        QVERIFY2(s.value == bar->value() && s.minimum == bar->minimum() &&
                     s.maximum == bar->maximum(),
                 qPrintable(QStringLiteral("ScrollBar%1: %2 of %3 … %4 live, %5 of %6 … %7 shown")
                                .arg(str(n), str(s.value), str(s.minimum), str(s.maximum),
                                     str(bar->value()), str(bar->minimum()), str(bar->maximum()))));
    }
    for (int n = 1; n <= static_cast<int>(readouts::readoutCount); ++n) {
        QCOMPARE(w.label(n)->text(), rowText(live.shownRow(n)));
    }
    QCOMPARE(w.form.findChild<QRadioButton*>(QStringLiteral("RadioButton1"))->isChecked(),
             inputs.shell);
    const EvaluatedDesign evaluated = evaluateDesign(inputs);
    QVERIFY(evaluated.state == w.form.design());
    QCOMPARE(evaluated.pkPosition, w.slider(11)->value());
    QCOMPARE(texts(designReport(evaluated, ",")), texts(w.form.shownReport()));
}

// A state taken whole and put back shows as it did, the Pk slider's held maximum and the
// readouts only a slider handler rebuilds (L, the power factor, Pk) included.
void TestDesignDocument::restoredStateShowsAsBefore() {
    Window w;
    setThroughWidgets(w, withInputs(65000, 850, 40000));
    LiveDesign& live = w.form.liveDesign();
    const LiveDesign::State before = live.state();
    QStringList shown;
    for (int n = 1; n <= static_cast<int>(readouts::readoutCount); ++n) {
        shown << w.label(n)->text();
    }
    setThroughWidgets(w, withInputs(90, 12, 1));
    w.slider(7)->setValue(150);
    w.slider(10)->setValue(-30);
    w.form.findChild<QRadioButton*>(QStringLiteral("RadioButton1"))->setChecked(true);

    live.restore(before);
    QVERIFY(live.state() == before);
    QCOMPARE(w.slider(11)->maximum(), before.sliders.at(10).maximum);
    QCOMPARE(w.slider(11)->value(), 40000);
    QVERIFY(w.form.findChild<QRadioButton*>(QStringLiteral("RadioButton2"))->isChecked());
    for (int n = 1; n <= static_cast<int>(readouts::readoutCount); ++n) {
        QCOMPARE(w.label(n)->text(), shown.at(n - 1));
    }
}

QTEST_MAIN(TestDesignDocument)
#include "tst_design_document.moc"
