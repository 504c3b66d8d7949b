// SPDX-License-Identifier: MIT

#include "document/design_inputs.hpp"
#include "document/design_report.hpp"
#include "livedesign/evaluate_design.hpp"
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

QTEST_MAIN(TestDesignDocument)
#include "tst_design_document.moc"
