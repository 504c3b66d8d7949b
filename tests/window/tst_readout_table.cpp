// SPDX-License-Identifier: MIT

#include "document/design_report.hpp"
#include "readouts/readout_table.hpp"
#include "tests/window/created_form.hpp"
#include "tests/window/seeded_run.hpp"
#include "window/mavek.hpp"

#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>
#include <random>
#include <vector>

// The readout table drives the window: each label shows its row, the report copies the rows
// the labels show, and a tick and each slider handler rebuild their labels in their order.

namespace {

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

struct Window : CreatedForm {
    // The labels rebuilt while `act` runs, in order.
    template <class Act> std::vector<int> rebuiltBy(Act&& act) {
        std::vector<int> rebuilt;
        form.setRebuildObserver([&rebuilt](int n) { rebuilt.push_back(n); });
        act();
        form.setRebuildObserver({});
        return rebuilt;
    }
};

} // namespace

class TestReadoutTable : public QObject {
    Q_OBJECT

private slots:
    void oneTickRebuildsInItsOrder();
    void handlersRebuildTheirReadouts_data();
    void handlersRebuildTheirReadouts();
    void reportCopiesWhatTheLabelsShow();
};

// The refresh's order: the inputs, p, each result as it is computed, the currents with h,
// the wires, then Uk and Usek; L, cos(fi) and Pk are their handlers' alone.
void TestReadoutTable::oneTickRebuildsInItsOrder() {
    Window w;
    w.slider(12)->setValue(120); // an input a tick has not yet taken in
    const std::vector<int> tick = w.rebuiltBy([&] { w.form.Timer1Timer(); });
    QCOMPARE(tick, (std::vector<int>{1,  2,  3,  4,  5, 6,  9,  10, 11, 12, 13,
                                     14, 15, 16, 17, 8, 18, 19, 20, 21, 23, 25}));
    // The run after finds what this one stored; from then on a tick rebuilds nothing.
    w.form.Timer1Timer();
    QCOMPARE(w.rebuiltBy([&] { w.form.Timer1Timer(); }), std::vector<int>{});
}

void TestReadoutTable::handlersRebuildTheirReadouts_data() {
    QTest::addColumn<int>("slider");
    QTest::addColumn<int>("value");
    QTest::addColumn<std::vector<int>>("rebuilt");
    QTest::newRow("U1") << 1 << 231 << std::vector<int>{1};
    QTest::newRow("U2") << 2 << 11 << std::vector<int>{2};
    QTest::newRow("Sn") << 3 << 301 << std::vector<int>{3, 23, 24};
    QTest::newRow("B") << 4 << 101 << std::vector<int>{4};
    QTest::newRow("H") << 5 << 221 << std::vector<int>{5};
    QTest::newRow("f") << 6 << 51 << std::vector<int>{6};
    QTest::newRow("L") << 7 << 11 << std::vector<int>{7};
    QTest::newRow("h") << 8 << 34 << std::vector<int>{18, 19, 20, 21};
    QTest::newRow("Pz") << 9 << 99 << std::vector<int>{9};
    QTest::newRow("cos") << 10 << 79 << std::vector<int>{22};
    QTest::newRow("Pk") << 11 << 5 << std::vector<int>{24};
    QTest::newRow("Uk") << 12 << 101 << std::vector<int>{23};
}

void TestReadoutTable::handlersRebuildTheirReadouts() {
    QFETCH(int, slider);
    QFETCH(int, value);
    QFETCH(std::vector<int>, rebuilt);
    Window w;
    QCOMPARE(w.rebuiltBy([&] { w.slider(slider)->setValue(value); }), rebuilt);
}

// For random designs, settled: every label shows its row's text, and the report's rows are
// those texts split into quantity and value.
void TestReadoutTable::reportCopiesWhatTheLabelsShow() {
    std::mt19937 random(envOr("MAVEK_FAULT_SEED", 1));
    for (int design = 0; design < 200; ++design) {
        Window w;
        for (int n = 1; n <= 12; ++n) {
            QScrollBar* s = w.slider(n);
            s->setValue(std::uniform_int_distribution<int>(s->minimum(), s->maximum())(random));
        }
        w.form
            .findChild<QRadioButton*>(random() % 2 == 0 ? u8("RadioButton1") : u8("RadioButton2"))
            ->setChecked(true);
        w.form.Timer1Timer();
        w.form.Timer1Timer(); // a rated-power fallback settles in the run after
        const std::vector<readouts::ReadoutRow> rows = w.form.shownReportRows();
        QCOMPARE(rows.size(), readouts::readoutCount + 1);
        for (const readouts::Readout& readout : readouts::readoutTable()) {
            const QString shown = w.label(readout.label)->text();
            QCOMPARE(QString::fromStdString(w.form.readoutText(*w.label(readout.label))), shown);
            const readouts::ReadoutRow& row =
                rows.at(static_cast<std::size_t>(readout.reportPlace));
            QCOMPARE(rowQuantity(row) + u8(" = ") + rowValue(row), shown);
        }
        const bool shell = w.form.findChild<QRadioButton*>(u8("RadioButton1"))->isChecked();
        QCOMPARE(rowText(rows.back()),
                 w.form.findChild<QRadioButton*>(shell ? u8("RadioButton1") : u8("RadioButton2"))
                     ->text());
    }
}

QTEST_MAIN(TestReadoutTable)
#include "tst_readout_table.moc"
