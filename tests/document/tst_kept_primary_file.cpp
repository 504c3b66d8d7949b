// SPDX-License-Identifier: MIT

#include "document/design_file.hpp"
#include "document/evaluated_design.hpp"
#include "document/optimiser_inputs.hpp"
#include "tests/fixtures/kept_primary.hpp"

#include <QtTest>

Q_DECLARE_METATYPE(DesignInputs)

namespace {

// The salvaged EI 96 of the fixtures, its primary kept: 230 V to 24 V at 100 VA, B 1,12 T.
DesignInputs rewound() {
    DesignInputs in;
    in.U2 = 24;
    in.Sn = 100;
    in.B100 = 112;
    in.shell = true;
    in.sheet = fixtures::keptOnEi96();
    return in;
}

const QByteArray rewoundText = "[MAVEK]\n"
                               "format=3\n"
                               "[design]\n"
                               "U1=230\n"
                               "U2=24\n"
                               "Sn=100\n"
                               "B=1.12\n"
                               "H=220\n"
                               "f=50\n"
                               "L=10\n"
                               "h=3.3\n"
                               "construction=shell\n"
                               "Pz=100\n"
                               "cos=0.80\n"
                               "load=inductive\n"
                               "Pk=4\n"
                               "Uk=10.0\n"
                               "[build-sheet]\n"
                               "grade=1\n"
                               "core=series\n"
                               "lamination=96\n"
                               "stack=32\n"
                               "a=25.0\n"
                               "b=45.0\n"
                               "c=12.5\n"
                               "hw=37.5\n"
                               "steel=M530-50A\n"
                               "primary=kept\n"
                               "room=8.0\n"
                               "test-turns=10\n"
                               "test-voltage=2.17\n"
                               "R1=8.345\n";

const QString fileName = QStringLiteral("jadro.mavek");

template <class Change> DesignInputs changed(Change change) {
    DesignInputs in = rewound();
    change(in);
    return in;
}

QByteArray without(const char* key) {
    QList<QByteArray> lines = rewoundText.split('\n');
    lines.removeIf([&](const QByteArray& line) { return line.startsWith(QByteArray(key) + '='); });
    return lines.join('\n');
}

QByteArray replaced(const char* line, const char* by) {
    return QByteArray(rewoundText).replace(line, by);
}

} // namespace

class KeptPrimaryFileTest : public QObject {
    Q_OBJECT

private slots:
    void writtenInFormat3();
    void woundWritesNone();
    void roundTrip_data();
    void roundTrip();
    void badKeys_data();
    void badKeys();
    void optimiserKeepsItOnlyWhereTheSheetDoes();
};

void KeptPrimaryFileTest::writtenInFormat3() {
    QCOMPARE(designFileText(rewound()), rewoundText);
    DesignInputs unmeasured = rewound();
    unmeasured.sheet.kept.R1_1000 = 0;
    QCOMPARE(designFileText(unmeasured), without("R1"));
}

// A wound primary's file is today's, whatever was measured before the choice went back.
void KeptPrimaryFileTest::woundWritesNone() {
    DesignInputs in = rewound();
    in.sheet.primary = buildsheet::Primary::wound;
    DesignInputs plain = in;
    plain.sheet.kept = {};
    QCOMPARE(designFileText(in), designFileText(plain));
    QVERIFY(designFileText(in).startsWith("[MAVEK]\nformat=2\n")); // for its stack
    QVERIFY(!designFileText(in).contains("primary="));
    const DesignFileResult read = parseDesignFile(without("primary"), fileName);
    QCOMPARE(read.error, QString());
    QVERIFY(read.inputs->sheet.primary == buildsheet::Primary::wound);
    QVERIFY(read.inputs->sheet.kept == buildsheet::KeptPrimary{}); // checked, not kept
}

void KeptPrimaryFileTest::roundTrip_data() {
    QTest::addColumn<DesignInputs>("inputs");
    QTest::newRow("EI 96, R1 measured") << rewound();
    QTest::newRow("without R1") << changed([](DesignInputs& in) { in.sheet.kept.R1_1000 = 0; });
    QTest::newRow("every minimum") << changed([](DesignInputs& in) {
        in.sheet.kept = {buildsheet::roomMinimum10, buildsheet::testTurnsMinimum,
                         buildsheet::testVoltageMinimum100, buildsheet::keptR1Minimum1000};
    });
    QTest::newRow("every maximum, custom core, further winding") << changed([](DesignInputs& in) {
        in.sheet.core = buildsheet::CoreChoice::custom;
        in.sheet.seriesWidth = 0;
        in.sheet.stack = 0;
        in.sheet.kept = {buildsheet::roomMaximum10, buildsheet::testTurnsMaximum,
                         buildsheet::testVoltageMaximum100, buildsheet::keptR1Maximum1000};
        in.sheet.further = {{63, 100, false, "žhavenie"}};
    });
}

void KeptPrimaryFileTest::roundTrip() {
    QFETCH(DesignInputs, inputs);
    const DesignFileResult result = parseDesignFile(designFileText(inputs), fileName);
    QCOMPARE(result.error, QString());
    QVERIFY(result.inputs.has_value());
    QVERIFY(*result.inputs == inputs);
}

void KeptPrimaryFileTest::badKeys_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");
    const auto row = [](const char* name, const QByteArray& content, const char* error) {
        QTest::newRow(name) << content << QString::fromUtf8(error);
    };
    const char* needsCore = "Súbor „jadro.mavek“: primary = „kept“ nie je povolená hodnota; "
                            "povolené je „wound“; „kept“ len pri core = series so stack alebo pri "
                            "core = custom (ponechaný primár potrebuje skutočné jadro).";
    row("another word", replaced("primary=kept", "primary=yes"),
        "Súbor „jadro.mavek“: primary = „yes“ nie je povolená hodnota; povolené je „wound“ alebo "
        "„kept“.");
    row("the automatic core", replaced("core=series", "core=automatic"), needsCore);
    row("the stack from Sfe", without("stack"), needsCore);
    row("a stack of 0", replaced("stack=32", "stack=0"), needsCore);
    for (const char* key : {"room", "test-turns", "test-voltage"}) {
        QTest::newRow(QByteArray(key).append(" missing").constData())
            << without(key)
            << QString::fromUtf8("Súbor „jadro.mavek“: chýba kľúč %1 v skupine [build-sheet]; "
                                 "pri primary = kept je povinný.")
                   .arg(QLatin1String(key));
    }
    row("room off its step", replaced("room=8.0", "room=8.05"),
        "Súbor „jadro.mavek“: room = „8.05“ nie je násobok 0.1; povolené je 0.1 až 500.0 mm v "
        "krokoch po 0.1.");
    row("room of 0", replaced("room=8.0", "room=0.0"),
        "Súbor „jadro.mavek“: room = „0.0“ je mimo rozsahu; povolené je 0.1 až 500.0 mm v krokoch "
        "po 0.1.");
    row("room above", replaced("room=8.0", "room=500.1"),
        "Súbor „jadro.mavek“: room = „500.1“ je mimo rozsahu; povolené je 0.1 až 500.0 mm v "
        "krokoch po 0.1.");
    row("turns not whole", replaced("test-turns=10", "test-turns=10.5"),
        "Súbor „jadro.mavek“: test-turns = „10.5“ nie je celé číslo; povolené je celé číslo od 1 "
        "do 1000.");
    row("no turns", replaced("test-turns=10", "test-turns=0"),
        "Súbor „jadro.mavek“: test-turns = „0“ je mimo rozsahu; povolené je celé číslo od 1 do "
        "1000.");
    row("turns above", replaced("test-turns=10", "test-turns=1001"),
        "Súbor „jadro.mavek“: test-turns = „1001“ je mimo rozsahu; povolené je celé číslo od 1 do "
        "1000.");
    row("voltage off its step", replaced("test-voltage=2.17", "test-voltage=2.175"),
        "Súbor „jadro.mavek“: test-voltage = „2.175“ nie je násobok 0.01; povolené je 0.01 až "
        "1000.00 V v krokoch po 0.01.");
    row("no voltage", replaced("test-voltage=2.17", "test-voltage=0"),
        "Súbor „jadro.mavek“: test-voltage = „0“ je mimo rozsahu; povolené je 0.01 až 1000.00 V v "
        "krokoch po 0.01.");
    row("voltage above", replaced("test-voltage=2.17", "test-voltage=1000.01"),
        "Súbor „jadro.mavek“: test-voltage = „1000.01“ je mimo rozsahu; povolené je 0.01 až "
        "1000.00 V v krokoch po 0.01.");
    row("voltage with a comma", replaced("test-voltage=2.17", "test-voltage=2,17"),
        "Súbor „jadro.mavek“: test-voltage = „2,17“ nie je číslo; povolené je 0.01 až 1000.00 V v "
        "krokoch po 0.01.");
    row("R1 of 0", replaced("R1=8.345", "R1=0.000"),
        "Súbor „jadro.mavek“: R1 = „0.000“ je mimo rozsahu; povolené je 0.001 až 10000.000 Ω v "
        "krokoch po 0.001.");
    row("R1 above", replaced("R1=8.345", "R1=10000.001"),
        "Súbor „jadro.mavek“: R1 = „10000.001“ je mimo rozsahu; povolené je 0.001 až 10000.000 Ω "
        "v krokoch po 0.001.");
    row("R1 empty", replaced("R1=8.345", "R1="),
        "Súbor „jadro.mavek“: R1 = „“ nie je číslo; povolené je 0.001 až 10000.000 Ω v krokoch po "
        "0.001.");
    row("a bad measurement with a wound primary", replaced("primary=kept\nroom=8.0", "room=-1"),
        "Súbor „jadro.mavek“: room = „-1“ nie je číslo; povolené je 0.1 až 500.0 mm v krokoch po "
        "0.1.");
}

void KeptPrimaryFileTest::badKeys() {
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    const DesignFileResult result = parseDesignFile(content, fileName);
    QVERIFY(!result.inputs.has_value());
    QCOMPARE(result.error, error);
}

// The optimiser searches over a kept primary only where the sheet keeps one: on a core that
// follows Sn the sheet winds it, and so does the search, without the measurements.
void KeptPrimaryFileTest::optimiserKeepsItOnlyWhereTheSheetDoes() {
    EvaluatedDesign design;
    design.sheetChoices = fixtures::keptOnEi96();
    optimiser::Requirements r = requirementsOf(design);
    QVERIFY(r.primary == buildsheet::Primary::kept);
    QVERIFY(r.kept == fixtures::keptOnEi96().kept);
    design.sheetChoices.stack = 0;
    r = requirementsOf(design);
    QVERIFY(r.primary == buildsheet::Primary::wound);
    QVERIFY(r.kept == buildsheet::KeptPrimary{});
}

QTEST_GUILESS_MAIN(KeptPrimaryFileTest)
#include "tst_kept_primary_file.moc"
