// SPDX-License-Identifier: MIT

#include "calc/load_calc.hpp"
#include "document/design_file.hpp"
#include "tests/document/full_disk.hpp"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>
#include <clocale>
#include <string>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

Q_DECLARE_METATYPE(DesignInputs)

namespace {

const QByteArray defaultText = "[MAVEK]\n"
                               "format=1\n"
                               "[design]\n"
                               "U1=230\n"
                               "U2=10\n"
                               "Sn=300\n"
                               "B=1.00\n"
                               "H=220\n"
                               "f=50\n"
                               "L=10\n"
                               "h=3.3\n"
                               "construction=core\n"
                               "Pz=100\n"
                               "cos=0.80\n"
                               "load=inductive\n"
                               "Pk=4\n"
                               "Uk=10.0\n"
                               "[build-sheet]\n"
                               "grade=1\n"
                               "core=automatic\n"
                               "lamination=90\n"
                               "a=25.0\n"
                               "b=45.0\n"
                               "c=12.5\n"
                               "hw=37.5\n"
                               "steel=M530-50A\n";

const QString fileName = QStringLiteral("návrh.mavek");

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

// The default file with one key's line replaced (or removed when `value` is null).
QByteArray defaultWith(const char* key, const char* value) {
    QList<QByteArray> lines = defaultText.split('\n');
    const QByteArray prefix = QByteArray(key) + '=';
    for (QByteArray& line : lines) {
        if (line.startsWith(prefix)) {
            line = value == nullptr ? QByteArray() : prefix + value;
        }
    }
    return lines.join('\n');
}

int pkLimit(int Sn, int Uk10) {
    calc::DesignState state;
    state.Sn = static_cast<std::uint16_t>(Sn);
    state.uk = Uk10 / 10.0L;
    return calc::PkLimit(state);
}

// Every key at its minimum but Uk: 10 VA needs 10 % for a Pk bound of 1 W.
DesignInputs minimum() {
    DesignInputs in;
    in.U1 = 1;
    in.U2 = 1;
    in.Sn = 10;
    in.B100 = 1;
    in.H = 1;
    in.f = 1;
    in.L = 1;
    in.h10 = 1;
    in.Pz = 0;
    in.Cos100 = 0;
    in.Pk = 1;
    in.Uk10 = 100;
    in.sheet.custom = {10, 10, 10, 10};
    return in;
}

DesignInputs maximum() {
    DesignInputs in;
    in.U1 = 65000;
    in.U2 = 10000;
    in.Sn = 65000;
    in.B100 = 400;
    in.H = 1000;
    in.f = 400;
    in.L = 200;
    in.h10 = 100;
    in.shell = true;
    in.Pz = 200;
    in.Cos100 = -100;
    in.Uk10 = 850;
    in.Pk = pkLimit(in.Sn, in.Uk10);
    in.sheet.grade = 2;
    in.sheet.custom = {5000, 5000, 5000, 5000};
    return in;
}

template <class Change> DesignInputs changed(Change change) {
    DesignInputs in;
    change(in);
    return in;
}

// Restores the process's locales however the test ends.
struct LocaleGuard {
    QLocale saved;
    std::string c = std::setlocale(LC_ALL, nullptr);
    ~LocaleGuard() {
        QLocale::setDefault(saved);
        std::setlocale(LC_ALL, c.c_str());
    }
};

// Whether a file without permissions is really closed to this process: not for root, and not
// on Windows, where Qt can only set the read-only attribute.
bool permissionsStopUs() {
    QTemporaryDir dir;
    QFile probe(dir.filePath(QStringLiteral("probe")));
    if (!probe.open(QIODevice::WriteOnly)) {
        return false;
    }
    probe.close();
    QFile::setPermissions(probe.fileName(), QFileDevice::Permissions{});
    const bool stopped = !probe.open(QIODevice::ReadOnly);
    QFile::setPermissions(probe.fileName(), QFile::ReadOwner | QFile::WriteOwner);
    return stopped;
}

} // namespace

class DesignFileTest : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void defaultDesignText();
    void badFiles_data();
    void badFiles();
    void exactMessages();
    void acceptedVariants_data();
    void acceptedVariants();
    void seriesWidthOnlyForSeriesCore();
    void writtenLaminationIsTheSheets();
    void newerKeysSayFormat2();
    void format1WithNewerKeys();
    void optimiserSection();
    void invisibleCharactersEscaped_data();
    void invisibleCharactersEscaped();
    void longValuesCut();
    void readFromDisk();
    void badFilesOnDisk();
    void localeIndependence();
    void saveFailureKeepsReadOnlyFile();
    void saveFailureWithoutDirectory();
    void saveOverDirectory();
    void specialFilesAreRefused();
    void saveOntoFullDisk();
    void nameNotUtf8();
    void windingsSayFormat3();
    void windingsRoundTrip_data();
    void windingsRoundTrip();
    void badWindings_data();
    void badWindings();
    void windingsInAnOlderFormat();
};

void DesignFileTest::roundTrip_data() {
    using buildsheet::CoreChoice;
    using buildsheet::Steel;
    QTest::addColumn<DesignInputs>("inputs");
    QTest::newRow("defaults") << DesignInputs{};
    QTest::newRow("shell") << changed([](DesignInputs& in) { in.shell = true; });
    QTest::newRow("capacitive") << changed([](DesignInputs& in) { in.Cos100 = -35; });
    QTest::newRow("capacitive 0.01") << changed([](DesignInputs& in) { in.Cos100 = -1; });
    QTest::newRow("every minimum") << minimum();
    QTest::newRow("every maximum") << maximum();
    QTest::newRow("Pk at PkLimit") << changed([](DesignInputs& in) {
        in.Sn = 1234;
        in.Uk10 = 77;
        in.Pk = pkLimit(in.Sn, in.Uk10);
    });
    QTest::newRow("Uk at its minimum") << changed([](DesignInputs& in) {
        in.Sn = 100;
        in.Uk10 = 10;
        in.Pk = 1;
    });
    // Above 32767 W the window keeps the bound a larger rated power set, up to that of 65000 VA.
    QTest::newRow("Pk of the guide's example") << changed([](DesignInputs& in) {
        in.Sn = 43823;
        in.Uk10 = 850;
        in.Pk = 55250;
    });
    QTest::newRow("Pk above a bound over 32767 W at 50.5 %") << changed([](DesignInputs& in) {
        in.Sn = 64900;
        in.Uk10 = 505;
        in.Pk = 32825;
    });
    QTest::newRow("grade 2") << changed([](DesignInputs& in) { in.sheet.grade = 2; });
    QTest::newRow("UI series") << changed([](DesignInputs& in) {
        in.sheet.core = CoreChoice::series;
        in.sheet.seriesWidth = 30;
    });
    QTest::newRow("EI series") << changed([](DesignInputs& in) {
        in.shell = true;
        in.sheet.core = CoreChoice::series;
        in.sheet.seriesWidth = 35;
    });
    QTest::newRow("custom") << changed([](DesignInputs& in) {
        in.sheet.core = CoreChoice::custom;
        in.sheet.custom = {123, 4567, 89, 1001};
    });
    QTest::newRow("M400-50A") << changed(
        [](DesignInputs& in) { in.sheet.steel = Steel::M400_50A; });
    QTest::newRow("M800-50A") << changed(
        [](DesignInputs& in) { in.sheet.steel = Steel::M800_50A; });
    QTest::newRow("two chambers") << changed(
        [](DesignInputs& in) { in.sheet.bobbin = buildsheet::Bobbin::split; });
    QTest::newRow("UI series, stack at ⌈a/2⌉") << changed([](DesignInputs& in) {
        in.sheet.core = CoreChoice::series;
        in.sheet.seriesWidth = 25;
        in.sheet.stack = 13;
    });
    QTest::newRow("EI series, stack at 2a, two chambers") << changed([](DesignInputs& in) {
        in.shell = true;
        in.sheet.core = CoreChoice::series;
        in.sheet.seriesWidth = 32;
        in.sheet.stack = 64;
        in.sheet.bobbin = buildsheet::Bobbin::split;
    });
    QTest::newRow("optimiser, one limit")
        << changed([](DesignInputs& in) { in.optimiser.maxCurrentDensity10 = 60; });
    QTest::newRow("optimiser, every minimum")
        << changed([](DesignInputs& in) { in.optimiser = {10, 5, 10, 1, 0, 0}; });
    QTest::newRow("optimiser, every maximum") << changed(
        [](DesignInputs& in) { in.optimiser = {200, 100, 150, 100000, 100000, 100000}; });
}

void DesignFileTest::roundTrip() {
    QFETCH(DesignInputs, inputs);
    const DesignFileResult result = parseDesignFile(designFileText(inputs), fileName);
    QCOMPARE(result.error, QString());
    QVERIFY(result.inputs.has_value());
    QVERIFY(*result.inputs == inputs);
}

void DesignFileTest::defaultDesignText() {
    QCOMPARE(designFileText(DesignInputs{}), defaultText);
}

void DesignFileTest::badFiles_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("words");
    const auto row = [](const char* name, const QByteArray& content, const QStringList& words) {
        QTest::newRow(name) << content << words;
    };
    row("empty", "", {"prázdny"});
    row("too large", QByteArray(designFileMaximumBytes + 1, 'x'), {"1048577", "1048576"});
    row("NUL byte", defaultText + QByteArray("x=\0", 3), {"UTF-8"});
    row("not UTF-8", defaultWith("steel", "M530-50A\xff"), {"UTF-8"});
    row("no [MAVEK]", defaultWith("format", nullptr), {"[MAVEK]", "format"});
    row("plain text", "hello\n", {"[MAVEK]"});
    row("unclosed group", QByteArray(defaultText).replace("[design]", "[design"), {"INI"});
    row("format 1.0", defaultWith("format", "1.0"), {"format", "„1.0“", "celé číslo"});
    row("format abc", defaultWith("format", "abc"), {"format", "„abc“"});
    row("format 0", defaultWith("format", "0"), {"format", "„0“"});
    row("format 4", defaultWith("format", "4"), {"novšou verziou", "formát 4", "formáty 1 až 3"});
    row("truncated", defaultText.left(defaultText.indexOf("Uk=")), {"chýba kľúč Uk", "[design]"});
    row("B missing", defaultWith("B", nullptr), {"chýba kľúč B"});
    // Keys differ by case alone: h must not stand in for H.
    row("H missing, h there", defaultWith("H", nullptr), {"chýba kľúč H"});
    row("U1 without =", QByteArray(defaultText).replace("U1=230\n", "U1\n"),
        {"U1 = „“", "nie je číslo"});
    row("U1 70000", defaultWith("U1", "70000"), {"U1", "„70000“", "mimo rozsahu", "65000 V"});
    row("U1 0", defaultWith("U1", "0"), {"U1", "„0“", "mimo rozsahu", "od 1 do"});
    row("U1 huge", defaultWith("U1", "99999999999999999999999"),
        {"U1", "mimo rozsahu", "99999999999999999999999"});
    row("U1 230.5", defaultWith("U1", "230.5"), {"U1", "„230.5“", "nie je celé číslo"});
    row("U1 1e2", defaultWith("U1", "1e2"), {"U1", "„1e2“", "nie je číslo"});
    row("U1 0x10", defaultWith("U1", "0x10"), {"„0x10“", "nie je číslo"});
    row("U1 +5", defaultWith("U1", "+5"), {"„+5“", "nie je číslo"});
    row("U1 -5", defaultWith("U1", "-5"), {"„-5“", "nie je číslo"});
    row("U1 empty", defaultWith("U1", ""), {"U1 = „“", "nie je číslo"});
    row("U1 abc", defaultWith("U1", "abc"), {"„abc“", "nie je číslo"});
    row("U1 1,5", defaultWith("U1", "1,5"), {"„1,5“", "nie je číslo"});
    row("U1 1 5", defaultWith("U1", "1 5"), {"„1 5“", "nie je číslo"});
    row("U1 two points", defaultWith("U1", "1.0.0"), {"„1.0.0“", "nie je číslo"});
    row("U1 Arabic digits", defaultWith("U1", "\xd9\xa2\xd9\xa3"), {"nie je číslo"});
    row("B .5", defaultWith("B", ".5"), {"B", "„.5“", "nie je číslo"});
    row("B 5.", defaultWith("B", "5."), {"B", "„5.“", "nie je číslo"});
    row("B 0.00", defaultWith("B", "0.00"), {"B", "mimo rozsahu", "0.01 až 4.00 T"});
    row("h 3.35", defaultWith("h", "3.35"), {"h", "„3.35“", "násobok 0.1", "0.1 až 10.0 A/mm²"});
    row("h 10.1", defaultWith("h", "10.1"), {"h", "mimo rozsahu"});
    row("construction Core", defaultWith("construction", "Core"),
        {"construction", "„Core“", "„core“ alebo „shell“"});
    row("load resistive", defaultWith("load", "resistive"),
        {"load", "„resistive“", "„inductive“ alebo „capacitive“"});
    row("Pz 201", defaultWith("Pz", "201"), {"Pz", "„201“", "200 %"});
    row("cos 1.01", defaultWith("cos", "1.01"), {"cos", "„1.01“", "0.00 až 1.00 v krokoch"});
    row("Pk above PkLimit", defaultWith("Pk", "31"), {"Pk", "„31“", "od 1 do 30 W", "300 VA"});
    // Sn × Uk / 100 below 1 W, truncated: the window would take Sn = 300 VA.
    row("Sn 10, Uk 5.0", defaultWith("Sn", "10").replace("Uk=10.0", "Uk=5.0"),
        {"Sn = 10 VA", "Uk = 5.0 %", "pod 1 W", "300 VA"});
    row("Sn 99, Uk 1.0", defaultWith("Sn", "99").replace("Uk=10.0", "Uk=1.0"),
        {"Sn = 99 VA", "Uk = 1.0 %", "300 VA"});
    row("Sn 76, Uk 1.3", defaultWith("Sn", "76").replace("Uk=10.0", "Uk=1.3"),
        {"Sn = 76 VA", "Uk = 1.3 %"});
    row("every slider at its minimum", defaultWith("Sn", "10").replace("Uk=10.0", "Uk=1.0"),
        {"Sn = 10 VA", "Uk = 1.0 %"});
    row("Pk above 65000 VA's bound",
        defaultWith("Sn", "43823").replace("Uk=10.0", "Uk=85.0").replace("Pk=4", "Pk=55251"),
        {"Pk", "„55251“", "od 1 do 55250 W", "Sn = 43823 VA", "32767 W", "Sn = 65000 VA"});
    row("Pk above 65000 VA's bound at 50.5 %",
        defaultWith("Sn", "64900").replace("Uk=10.0", "Uk=50.5").replace("Pk=4", "Pk=32826"),
        {"Pk", "od 1 do 32825 W"});
    row("Pk above a bound of 32767 W",
        defaultWith("Sn", "65000").replace("Uk=10.0", "Uk=50.0").replace("Pk=4", "Pk=32501"),
        {"Pk", "od 1 do 32500 W", "Sn = 65000 VA a Uk = 50.0 %)"});
    row("Pk 0", defaultWith("Pk", "0"), {"Pk", "„0“", "mimo rozsahu"});
    row("Pk missing", defaultWith("Pk", nullptr), {"chýba kľúč Pk"});
    row("Uk 0.9", defaultWith("Uk", "0.9"), {"Uk", "„0.9“", "1.0 až 85.0 %"});
    row("Uk 85.1", defaultWith("Uk", "85.1"), {"Uk", "„85.1“", "mimo rozsahu"});
    row("grade 3", defaultWith("grade", "3"), {"grade", "„3“", "od 1 do 2"});
    row("core auto", defaultWith("core", "auto"), {"core", "„auto“", "„series“"});
    row("lamination 91", defaultWith("lamination", "91"), {"lamination", "„91“", "30, 39, 42"});
    row("lamination 300", defaultWith("lamination", "300"), {"lamination", "mimo rozsahu", "240"});
    // A series core of the other construction's series: the sheet would show another one.
    row("EI 54 on a core type",
        defaultWith("core", "series").replace("lamination=90", "lamination=54"),
        {"lamination", "„54“", "construction = core", "UI", "30, 39, 48, 60, 75, 90"});
    row("UI 90 on a shell type",
        defaultWith("core", "series").replace("construction=core", "construction=shell"),
        {"lamination", "„90“", "construction = shell", "EI", "30, 42, 48, 54"});
    row("no lamination on a shell type",
        defaultWith("core", "series")
            .replace("construction=core", "construction=shell")
            .replace("lamination=90\n", ""),
        {"lamination", "„90“", "EI"});
    row("a 500.1", defaultWith("a", "500.1"), {"a = „500.1“", "1.0 až 500.0 mm"});
    row("b 0.9", defaultWith("b", "0.9"), {"b = „0.9“", "mimo rozsahu"});
    row("c 12.55", defaultWith("c", "12.55"), {"c = „12.55“", "násobok 0.1"});
    row("hw x", defaultWith("hw", "x"), {"hw = „x“", "nie je číslo"});
    row("steel M600-50A", defaultWith("steel", "M600-50A"),
        {"steel", "„M600-50A“", "„M400-50A“, „M530-50A“ alebo „M800-50A“"});
    // UI 90 (a = 30 mm) takes a stack of 15 to 60 mm; EI 96 (a = 32 mm) 16 to 64 mm.
    const QByteArray series = defaultWith("core", "series");
    const auto withStack = [&series](const char* stack) {
        return QByteArray(series).replace("lamination=90\n",
                                          "lamination=90\nstack=" + QByteArray(stack) + '\n');
    };
    row("stack 14 below ⌈a/2⌉", withStack("14"),
        {"stack", "„14“", "mimo rozsahu", "od 15 do 60 mm"});
    row("stack 61 above 2a", withStack("61"), {"stack", "„61“", "mimo rozsahu", "lamely 90"});
    row("stack 40.5", withStack("40.5"), {"stack", "„40.5“", "nie je celé číslo", "zo Sfe"});
    row("stack -1", withStack("-1"), {"stack", "„-1“", "nie je číslo"});
    row("stack x", withStack("x"), {"stack", "„x“", "nie je číslo"});
    row("stack of another lamination's range",
        QByteArray(series)
            .replace("construction=core", "construction=shell")
            .replace("lamination=90\n", "lamination=96\nstack=65\n"),
        {"stack", "„65“", "od 16 do 64 mm", "lamely 96"});
    // Kept only for a series core, but checked for every one: a slip is not read silently.
    row("stack 200 on an automatic core",
        QByteArray(defaultText).replace("lamination=90\n", "lamination=90\nstack=200\n"),
        {"stack", "„200“", "mimo rozsahu"});
    row("bobbin double", defaultText + "bobbin=double\n",
        {"bobbin", "„double“", "„single“ alebo „split“"});
    row("bobbin Split", defaultText + "bobbin=Split\n", {"bobbin", "„Split“"});
    const auto optimiser = [](const char* line) {
        return defaultText + "[optimiser]\n" + QByteArray(line) + '\n';
    };
    row("max-flux 2.01", optimiser("max-flux=2.01"),
        {"max-flux", "„2.01“", "mimo rozsahu", "0.10 až 2.00 T v krokoch po 0.01"});
    row("max-flux 0.09", optimiser("max-flux=0.09"), {"max-flux", "mimo rozsahu"});
    row("max-flux 1.505", optimiser("max-flux=1.505"), {"max-flux", "„1.505“", "násobok 0.01"});
    row("max-flux empty", optimiser("max-flux="), {"max-flux = „“", "nie je číslo"});
    row("max-current-density 4.55", optimiser("max-current-density=4.55"),
        {"max-current-density", "násobok 0.1", "0.5 až 10.0 A/mm²"});
    row("max-current-density 0.4", optimiser("max-current-density=0.4"), {"mimo rozsahu"});
    row("max-rise 60.5", optimiser("max-rise=60.5"),
        {"max-rise", "nie je celé číslo", "od 10 do 150 K"});
    row("max-rise 151", optimiser("max-rise=151"), {"max-rise", "mimo rozsahu"});
    row("max-mass 0", optimiser("max-mass=0"),
        {"max-mass", "„0“", "mimo rozsahu", "0.01 až 1000.00 kg", "prázdne"});
    row("max-mass abc", optimiser("max-mass=abc"), {"max-mass", "„abc“", "nie je číslo"});
    row("max-mass 1000.01", optimiser("max-mass=1000.01"), {"max-mass", "mimo rozsahu"});
    row("steel-price -1", optimiser("steel-price=-1"), {"steel-price", "nie je číslo"});
    row("copper-price 1000.01", optimiser("copper-price=1000.01"),
        {"copper-price", "mimo rozsahu", "0.00 až 1000.00"});
    row("copper-price 12.001", optimiser("copper-price=12.001"), {"copper-price", "násobok 0.01"});
}

void DesignFileTest::badFiles() {
    QFETCH(QByteArray, content);
    QFETCH(QStringList, words);

    const DesignFileResult result = parseDesignFile(content, fileName);
    QVERIFY(!result.inputs.has_value());
    QVERIFY2(result.error.startsWith(QStringLiteral("Súbor „návrh.mavek“")),
             qPrintable(result.error));
    for (const QString& word : words) {
        QVERIFY2(result.error.contains(word),
                 qPrintable(result.error + QStringLiteral(" / ") + word));
    }
    QVERIFY2(!result.error.contains(u'\n') && result.error.size() < 300, qPrintable(result.error));
}

void DesignFileTest::exactMessages() {
    QCOMPARE(parseDesignFile(defaultWith("U1", "70000"), fileName).error,
             QStringLiteral("Súbor „návrh.mavek“: U1 = „70000“ je mimo rozsahu; povolené je celé "
                            "číslo od 1 do 65000 V."));
    QCOMPARE(parseDesignFile(defaultWith("B", "1.005"), fileName).error,
             QStringLiteral("Súbor „návrh.mavek“: B = „1.005“ nie je násobok 0.01; povolené je "
                            "0.01 až 4.00 T v krokoch po 0.01."));
    QCOMPARE(parseDesignFile(defaultWith("format", "4"), fileName).error,
             QStringLiteral("Súbor „návrh.mavek“ bol uložený novšou verziou programu (formát 4); "
                            "tento program číta formáty 1 až 3."));
    QCOMPARE(
        parseDesignFile(
            defaultWith("core", "series").replace("lamination=90\n", "lamination=90\nstack=61\n"),
            fileName)
            .error,
        QStringLiteral("Súbor „návrh.mavek“: stack = „61“ je mimo rozsahu; povolené je 0 "
                       "(zväzok zo Sfe) alebo celé číslo od 15 do 60 mm (⌈a/2⌉ až 2a lamely "
                       "90)."));
}

void DesignFileTest::acceptedVariants_data() {
    QTest::addColumn<QByteArray>("content");
    QByteArray crlf = defaultText;
    crlf.replace("\n", "\r\n");
    QTest::newRow("CRLF") << crlf;
    QTest::newRow("BOM") << QByteArray("\xef\xbb\xbf") + defaultText;
    QTest::newRow("BOM and CRLF") << QByteArray("\xef\xbb\xbf") + crlf;
    QTest::newRow("unknown key") << defaultWith("Pz", "100\nnote=Ahoj, svet\nPz2=x");
    QTest::newRow("unknown group") << defaultText + "[window]\nx=1\n";
    QTest::newRow("comments and blank lines")
        << QByteArray("; made by hand\n\n") + defaultWith("U1", "230\n; U1=1\n");
    QTest::newRow("spaces") << defaultWith("U1", " 230  ").replace("B=", "B =  ");
    QTest::newRow("tab before value") << defaultWith("Uk", "\t10.0");
    QTest::newRow("more zeros") << defaultWith("B", "1.0000").replace("h=3.3", "h=3.30");
    QTest::newRow("leading zeros") << defaultWith("U1", "0230");
    QTest::newRow("whole number with point") << defaultWith("Pz", "100.0");
    QTest::newRow("keys in another order") << defaultWith("U1", nullptr) + "[design]\nU1=230\n";
    QTest::newRow("no build sheet") << defaultText.left(defaultText.indexOf("[build-sheet]"));
    QTest::newRow("part of the build sheet") << defaultWith("a", nullptr).replace("steel=", "x=");
}

void DesignFileTest::acceptedVariants() {
    QFETCH(QByteArray, content);
    const DesignFileResult result = parseDesignFile(content, fileName);
    QCOMPARE(result.error, QString());
    QVERIFY(result.inputs.has_value());
    QVERIFY(*result.inputs == DesignInputs{});
}

// The lamination is a choice only for a series core; for the others it is a placeholder.
void DesignFileTest::seriesWidthOnlyForSeriesCore() {
    const DesignFileResult series = parseDesignFile(
        defaultWith("core", "series").replace("lamination=90", "lamination=75"), fileName);
    QVERIFY(series.inputs.has_value());
    QCOMPARE(series.inputs->sheet.seriesWidth, 25);
    const DesignFileResult automatic = parseDesignFile(defaultWith("lamination", "75"), fileName);
    QVERIFY(automatic.inputs.has_value());
    QCOMPARE(automatic.inputs->sheet.seriesWidth, 0);
    // Older files hold the width last chosen, of either series, with any core but a series one.
    QVERIFY(parseDesignFile(defaultWith("lamination", "54"), fileName).inputs.has_value());
}

// A width kept from the other construction is written as the lamination the sheet shows; a
// core other than a series one writes the placeholder, whatever width was chosen before.
void DesignFileTest::writtenLaminationIsTheSheets() {
    DesignInputs in;
    in.sheet.core = buildsheet::CoreChoice::series;
    in.sheet.seriesWidth = 18; // EI 54
    QVERIFY(designFileText(in).contains("\nlamination=60\n"));
    QCOMPARE(parseDesignFile(designFileText(in), fileName).inputs->sheet.seriesWidth, 20);
    in.shell = true;
    in.sheet.seriesWidth = 20; // UI 60
    QVERIFY(designFileText(in).contains("\nlamination=60\n"));
    in.sheet.seriesWidth = 80;
    QVERIFY(designFileText(in).contains("\nlamination=240\n"));
    in.sheet.core = buildsheet::CoreChoice::automatic;
    in.sheet.seriesWidth = 18;
    QVERIFY(designFileText(in).contains("\nlamination=90\n"));
}

// Only a file holding a chosen stack or two chambers says format 2, so that an older MAVEK
// refuses it rather than open another design; every other file stays format 1 byte for byte.
void DesignFileTest::newerKeysSayFormat2() {
    const QByteArray format2 = QByteArray(defaultText).replace("format=1", "format=2");
    DesignInputs split;
    split.sheet.bobbin = buildsheet::Bobbin::split;
    QCOMPARE(designFileText(split), format2 + "bobbin=split\n");

    DesignInputs stack;
    stack.sheet.core = buildsheet::CoreChoice::series;
    stack.sheet.seriesWidth = 30;
    stack.sheet.stack = 40;
    const QByteArray series = QByteArray(format2).replace("core=automatic", "core=series");
    QCOMPARE(designFileText(stack),
             QByteArray(series).replace("lamination=90\n", "lamination=90\nstack=40\n"));
    // Written as the sheet uses it: within the range of the lamination it is written with.
    stack.sheet.stack = 500;
    QVERIFY(designFileText(stack).contains("\nstack=60\n"));

    // A stack the sheet does not use (none chosen, or another core) is no key and no format 2.
    stack.sheet.stack = 0;
    QCOMPARE(designFileText(stack), QByteArray(series).replace("format=2", "format=1"));
    stack.sheet.stack = 40;
    stack.sheet.core = buildsheet::CoreChoice::automatic;
    QCOMPARE(designFileText(stack), defaultText);

    // Format 2 itself reads as any other file; stack 0 is the stack from Sfe.
    QVERIFY(*parseDesignFile(format2, fileName).inputs == DesignInputs{});
    QCOMPARE(
        parseDesignFile(QByteArray(series).replace("lamination=90\n", "lamination=90\nstack=0\n"),
                        fileName)
            .inputs->sheet.stack,
        0);
    // A stack beside another core is checked but not kept, as the lamination is not.
    const DesignFileResult automatic = parseDesignFile(
        QByteArray(format2).replace("lamination=90\n", "lamination=90\nstack=40\n"), fileName);
    QVERIFY(automatic.inputs.has_value());
    QCOMPARE(automatic.inputs->sheet.stack, 0);
}

// The optimiser's limits are written only when one differs from its default, then every key,
// and such a file says format 2; the reader takes each key alone, an empty max-mass being
// the default mass rule.
void DesignFileTest::optimiserSection() {
    DesignInputs in;
    in.optimiser.maxRise = 75;
    in.optimiser.copperPrice100 = 1050;
    QCOMPARE(designFileText(in), QByteArray(defaultText).replace("format=1", "format=2") +
                                     "[optimiser]\n"
                                     "max-flux=1.50\n"
                                     "max-current-density=4.5\n"
                                     "max-rise=75\n"
                                     "max-mass=\n"
                                     "steel-price=2.50\n"
                                     "copper-price=10.50\n");
    in.optimiser.maxMass100 = 1234;
    QVERIFY(designFileText(in).contains("\nmax-mass=12.34\n"));

    const auto read = [](const QByteArray& section) {
        const DesignFileResult result =
            parseDesignFile(defaultText + "[optimiser]\n" + section, fileName);
        if (!result.inputs) {
            qWarning() << result.error;
        }
        return result.inputs.value_or(DesignInputs{}).optimiser;
    };
    QCOMPARE(read("max-rise=80\n").maxRise, 80);
    QVERIFY(read("max-rise=80\n").maxFlux100 == OptimiserLimits{}.maxFlux100);
    QCOMPARE(read("max-mass=\n").maxMass100, 0);
    QCOMPARE(read("max-mass=  \n").maxMass100, 0);
    QCOMPARE(read("max-mass=0.5\n").maxMass100, 50);
    QCOMPARE(read("steel-price=0\ncopper-price=0.00\n").copperPrice100, 0);
    QVERIFY(read("") == OptimiserLimits{});
    // A file holding the defaults written out is the default design, and is written without.
    const QByteArray explicitDefaults =
        defaultText + "[optimiser]\nmax-flux=1.5\nmax-current-density=4.5\nmax-rise=60\n"
                      "max-mass=\nsteel-price=2.5\ncopper-price=12\n";
    QVERIFY(*parseDesignFile(explicitDefaults, fileName).inputs == DesignInputs{});
}

// A format-1 file holding a newer key was edited by hand (no MAVEK writes one); the key means
// what it means in format 2, so it is read, and the next save says format 2.
void DesignFileTest::format1WithNewerKeys() {
    const QByteArray text =
        defaultWith("core", "series").replace("lamination=90\n", "lamination=90\nstack=20\n") +
        "bobbin=split\n";
    const DesignFileResult result = parseDesignFile(text, fileName);
    QCOMPARE(result.error, QString());
    QCOMPARE(result.inputs->sheet.stack, 20);
    QVERIFY(result.inputs->sheet.bobbin == buildsheet::Bobbin::split);
    QVERIFY(designFileText(*result.inputs).startsWith("[MAVEK]\nformat=2\n"));
    QVERIFY(*parseDesignFile(defaultText + "bobbin=single\n", fileName).inputs == DesignInputs{});
}

void DesignFileTest::invisibleCharactersEscaped_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("terminal title and clear")
        << QByteArray("\x1b]0;x\x07\x1b[2J") << QStringLiteral("„\\x1b]0;x\\x07\\x1b[2J“");
    QTest::newRow("zero-width space")
        << QByteArray("4\xe2\x80\x8b") << QStringLiteral("„4\\u200b“");
    QTest::newRow("BOM inside") << QByteArray("\xef\xbb\xbf"
                                              "4")
                                << QStringLiteral("„\\ufeff4“");
    QTest::newRow("DEL") << QByteArray("4\x7f") << QStringLiteral("„4\\x7f“");
    QTest::newRow("C1 CSI") << QByteArray("4\xc2\x9b"
                                          "2J")
                            << QStringLiteral("„4\\x9b2J“");
    QTest::newRow("line separator") << QByteArray("4\xe2\x80\xa8"
                                                  "5")
                                    << QStringLiteral("„4\\u20285“");
    QTest::newRow("right-to-left override") << QByteArray("\xe2\x80\xae"
                                                          "12")
                                            << QStringLiteral("„\\u202e12“");
    QTest::newRow("no-break space") << QByteArray("4\xc2\xa0"
                                                  "5")
                                    << QStringLiteral("„4\\xa05“");
    QTest::newRow("Hangul filler") << QByteArray("4\xe3\x85\xa4") << QStringLiteral("„4\\u3164“");
    QTest::newRow("variation selector 17")
        << QByteArray("4\xf3\xa0\x84\x80") << QStringLiteral("„4\\U000e0100“");
    QTest::newRow("private use") << QByteArray("4\xee\x80\x80") << QStringLiteral("„4\\ue000“");
    QTest::newRow("tab inside") << QByteArray("4\t5") << QStringLiteral("„4\\x095“");
    QTest::newRow("visible text stays")
        << QByteArray("\xc5\xa1tyri \xe2\x82\xac \\x1b") << QStringLiteral("„štyri € \\x1b“");
}

// A value or a file name from a file reaches a message and a terminal only in visible characters.
void DesignFileTest::invisibleCharactersEscaped() {
    QFETCH(QByteArray, value);
    QFETCH(QString, shown);
    const QString error = parseDesignFile(defaultWith("Pk", value.constData()), fileName).error;
    QVERIFY2(error.contains(u8("Pk = ") + shown), qPrintable(error));
    const QString named =
        parseDesignFile(defaultWith("U1", "0"), QString::fromUtf8("a" + value + ".mavek")).error;
    QVERIFY2(named.startsWith(u8("Súbor „a") + shown.mid(1, shown.size() - 2) + u8(".mavek“")),
             qPrintable(named));
}

// Values are cut to 40 characters before they are escaped, never inside a surrogate pair.
void DesignFileTest::longValuesCut() {
    const QByteArray value = QByteArray(39, '7') + "\xf0\x9f\x98\x80" + "\x1b";
    const QString error = parseDesignFile(defaultWith("Pk", value.constData()), fileName).error;
    QVERIFY2(error.contains(u8("„") + QString(39, u'7') + u8("…“")), qPrintable(error));
    const QString shorter =
        parseDesignFile(defaultWith("Pk", (QByteArray(38, '7') + "\x1b").constData()), fileName)
            .error;
    QVERIFY2(shorter.contains(u8("„") + QString(38, u'7') + u8("\\x1b“")), qPrintable(shorter));
}

void DesignFileTest::readFromDisk() {
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    const DesignInputs inputs = maximum();
    QCOMPARE(writeDesignFile(path, inputs), QString());
    const DesignFileResult result = readDesignFile(path);
    QCOMPARE(result.error, QString());
    QVERIFY(result.inputs == inputs);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), designFileText(inputs));
}

void DesignFileTest::badFilesOnDisk() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(fileName));
    const DesignFileResult directory = readDesignFile(dir.filePath(fileName));
    QVERIFY(!directory.inputs);
    QCOMPARE(directory.error, QStringLiteral("Súbor „návrh.mavek“ nie je návrh: je to priečinok."));

    const DesignFileResult absent = readDesignFile(dir.filePath(QStringLiteral("iný.mavek")));
    QVERIFY(!absent.inputs);
    QVERIFY2(absent.error.startsWith(QStringLiteral("Súbor „iný.mavek“ sa nedá čítať: ")),
             qPrintable(absent.error));

    if (permissionsStopUs()) {
        const QString locked = dir.filePath(QStringLiteral("zamknutý.mavek"));
        QCOMPARE(writeDesignFile(locked, DesignInputs{}), QString());
        QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions{}));
        QVERIFY(readDesignFile(locked).error.startsWith(
            QStringLiteral("Súbor „zamknutý.mavek“ sa nedá čítať: ")));
    }

    QFile large(dir.filePath(QStringLiteral("veľký.mavek")));
    QVERIFY(large.open(QIODevice::WriteOnly));
    QVERIFY(large.write(defaultText + QByteArray(designFileMaximumBytes, ';')) > 0);
    large.close();
    const DesignFileResult tooLarge = readDesignFile(large.fileName());
    QVERIFY(!tooLarge.inputs);
    QVERIFY2(tooLarge.error.contains(QStringLiteral("„veľký.mavek“ nie je návrh: má ")),
             qPrintable(tooLarge.error));
}

void DesignFileTest::localeIndependence() {
    const LocaleGuard guard;
    QLocale::setDefault(QLocale(QLocale::Slovak));
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        qWarning("de_DE.UTF-8 is not installed; only Qt's locale is changed");
    }
    QCOMPARE(designFileText(DesignInputs{}), defaultText);
    const DesignInputs inputs = maximum();
    const DesignFileResult result = parseDesignFile(designFileText(inputs), fileName);
    QVERIFY(result.inputs == inputs);
    QVERIFY(!parseDesignFile(defaultWith("B", "1,00"), fileName).inputs);
}

void DesignFileTest::saveFailureKeepsReadOnlyFile() {
    if (!permissionsStopUs()) {
        QSKIP("permissions do not stop this user (root, or Windows's read-only attribute)");
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    QCOMPARE(writeDesignFile(path, DesignInputs{}), QString());
    // A writable design in a read-only folder is saved in place; a read-only one is refused.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    const QString error = writeDesignFile(path, maximum());
    QVERIFY(
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(error,
             QStringLiteral("Súbor „návrh.mavek“ sa nepodarilo uložiť: súbor je len na čítanie."));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), defaultText);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{fileName});
}

void DesignFileTest::saveFailureWithoutDirectory() {
    QTemporaryDir dir;
    const QString error =
        writeDesignFile(dir.filePath(QStringLiteral("chýba/") + fileName), DesignInputs{});
    QVERIFY2(error.startsWith(QStringLiteral("Súbor „návrh.mavek“ sa nepodarilo uložiť: ")) &&
                 error.size() > 45,
             qPrintable(error));
    QVERIFY(QDir(dir.path()).isEmpty());
}

// A directory in the way stays what it was, with what it holds.
void DesignFileTest::saveOverDirectory() {
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    QVERIFY(QDir(dir.path()).mkdir(fileName));
    QFile inside(path + QStringLiteral("/old.txt"));
    QVERIFY(inside.open(QIODevice::WriteOnly) && inside.write("old") == 3);
    inside.close();
    const QString error = writeDesignFile(path, DesignInputs{});
    QVERIFY2(error.startsWith(QStringLiteral("Súbor „návrh.mavek“ sa nepodarilo uložiť: ")),
             qPrintable(error));
    QVERIFY(QFileInfo(path).isDir());
    QVERIFY(inside.open(QIODevice::ReadOnly));
    QCOMPARE(inside.readAll(), QByteArray("old"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{fileName});
}

// Anything but a regular file is refused at once: a FIFO would block the open (and a pipe
// such as /dev/stdin from a pipe or process substitution is one), a device never ends.
void DesignFileTest::specialFilesAreRefused() {
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    const QString fifo = dir.filePath(fileName);
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QElapsedTimer clock;
    clock.start();
    const DesignFileResult pipe = readDesignFile(fifo);
    QVERIFY(clock.elapsed() < 5000);
    QVERIFY(!pipe.inputs);
    QCOMPARE(pipe.error, QStringLiteral("Súbor „návrh.mavek“ nie je návrh: nie je to obyčajný "
                                        "súbor (ale napríklad rúra alebo zariadenie)."));
    const DesignFileResult device = readDesignFile(QStringLiteral("/dev/null"));
    QVERIFY(
        device.error.startsWith(QStringLiteral("Súbor „null“ nie je návrh: nie je to obyčajný")));
    // A regular file the kernel refuses to read is unreadable, not empty.
    if (QFileInfo::exists(QStringLiteral("/proc/self/mem"))) {
        const DesignFileResult mem = readDesignFile(QStringLiteral("/proc/self/mem"));
        QVERIFY2(mem.error.startsWith(QStringLiteral("Súbor „mem“ sa nedá čítať: ")),
                 qPrintable(mem.error));
    }
#else
    QSKIP("FIFOs and devices as files are POSIX's");
#endif
}

// A full disk fails the save, names the file and leaves the old one whole, with nothing
// beside it.
void DesignFileTest::saveOntoFullDisk() {
    if (const QString why = FullDisk::unavailable(); !why.isEmpty()) {
        QSKIP(qPrintable(why));
    }
    FullDisk disk;
    const QString path = disk.filePath(fileName);
    QCOMPARE(writeDesignFile(path, DesignInputs{}), QString());
    const QString error = disk.whileFull([&] { return writeDesignFile(path, maximum()); });
    QVERIFY2(error.startsWith(QStringLiteral("Súbor „návrh.mavek“ sa nepodarilo uložiť: ")),
             qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), defaultText);
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{fileName});
    if (!disk.isTmpfs()) {
        qInfo("the full disk was a file-size limit, not a tmpfs (the test does not run as root)");
    }
}

// A name that is not UTF-8 is read and written by its bytes.
void DesignFileTest::nameNotUtf8() {
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    const QByteArray name = QFile::encodeName(dir.path()) + "/n\xff\xfe.mavek";
    const NativePath path = NativePath::fromArgument(name.constData());
    QVERIFY(!path.isText());
    QCOMPARE(writeDesignFile(path, maximum()), QString());
    struct stat status {};
    QCOMPARE(::stat(name.constData(), &status), 0);
    const DesignFileResult result = readDesignFile(path);
    QCOMPARE(result.error, QString());
    QVERIFY(result.inputs == maximum());
    QCOMPARE(path.fileName(), QStringLiteral("n\uFFFD\uFFFD.mavek"));
    // Relative names are made absolute by bytes too.
    QVERIFY(QDir::setCurrent(dir.path()));
    QCOMPARE(NativePath::fromArgument("./sub/../n\xff\xfe.mavek").absolute(), path.absolute());
    QCOMPARE(path.absolute().native(), name);
    ::unlink(name.constData()); // QTemporaryDir cannot name it
#else
    QSKIP("Windows names are UTF-16, which QString holds whole");
#endif
}

// Further windings, a tap or a name of winding 2 are groups of their own after every other,
// and only such a file says format 3.
void DesignFileTest::windingsSayFormat3() {
    DesignInputs in;
    in.sheet.secondaryTap = true;
    in.sheet.further = {{63, 100, false, "žhavenie"}, {2500, 5, true, " anóda "}};
    QCOMPARE(designFileText(in), QByteArray(defaultText).replace("format=1", "format=3") +
                                     "[winding-2]\n"
                                     "tap=yes\n"
                                     "[winding-3]\n"
                                     "U=6.3\n"
                                     "I=1.00\n"
                                     "tap=no\n"
                                     "name=žhavenie\n"
                                     "[winding-4]\n"
                                     "U=250.0\n"
                                     "I=0.05\n"
                                     "tap=yes\n"
                                     "name=\" anóda \"\n");
    in.sheet = {};
    in.sheet.secondaryName = "±15 V";
    QVERIFY(designFileText(in).endsWith("[winding-2]\ntap=no\nname=±15 V\n"));
    QVERIFY(designFileText(in).startsWith("[MAVEK]\nformat=3\n"));
}

void DesignFileTest::windingsRoundTrip_data() {
    QTest::addColumn<DesignInputs>("inputs");
    QTest::newRow("tap of winding 2")
        << changed([](DesignInputs& in) { in.sheet.secondaryTap = true; });
    QTest::newRow("six further windings, every limit") << changed([](DesignInputs& in) {
        in.sheet.further = {{1, 1, false, {}},
                            {100000, 100000, true, "x"},
                            {63, 100, false, "žhavenie"},
                            {120, 200, true, "<b>12 V</b>"},
                            {50, 300, false, "\"quoted\""},
                            {2500, 5, true, "čččččččččččččččččččččččč"}}; // 24 letters
        in.sheet.bobbin = buildsheet::Bobbin::split;
    });
    QTest::newRow("names on spaces and quotes") << changed([](DesignInputs& in) {
        in.sheet.secondaryName = " a";
        in.sheet.further = {{10, 10, false, "b "}, {10, 10, false, "\""}, {10, 10, false, "a\"b"}};
    });
}

void DesignFileTest::windingsRoundTrip() {
    QFETCH(DesignInputs, inputs);
    const DesignFileResult result = parseDesignFile(designFileText(inputs), fileName);
    QCOMPARE(result.error, QString());
    QVERIFY(result.inputs.has_value());
    QVERIFY(*result.inputs == inputs);
}

void DesignFileTest::badWindings_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");
    const QByteArray three = defaultText + "[winding-3]\nU=6.3\nI=1.00\n";
    const auto row = [](const char* name, const QByteArray& content, const char* error) {
        QTest::newRow(name) << content << QString::fromUtf8(error);
    };
    row("U missing", defaultText + "[winding-3]\nI=1\n",
        "Súbor „návrh.mavek“: chýba kľúč U v skupine [winding-3].");
    row("empty group", defaultText + "[winding-3]\n",
        "Súbor „návrh.mavek“: chýba kľúč U v skupine [winding-3].");
    row("U off step", QByteArray(three).replace("U=6.3", "U=6.35"),
        "Súbor „návrh.mavek“: [winding-3] U = „6.35“ nie je násobok 0.1; povolené je 0.1 až "
        "10000.0 V v krokoch po 0.1.");
    row("U zero", QByteArray(three).replace("U=6.3", "U=0.0"),
        "Súbor „návrh.mavek“: [winding-3] U = „0.0“ je mimo rozsahu; povolené je 0.1 až 10000.0 V "
        "v krokoch po 0.1.");
    row("U above", QByteArray(three).replace("U=6.3", "U=10000.1"),
        "Súbor „návrh.mavek“: [winding-3] U = „10000.1“ je mimo rozsahu; povolené je 0.1 až "
        "10000.0 V v krokoch po 0.1.");
    row("I not a number", QByteArray(three).replace("I=1.00", "I=1,00"),
        "Súbor „návrh.mavek“: [winding-3] I = „1,00“ nie je číslo; povolené je 0.01 až 1000.00 A "
        "v krokoch po 0.01.");
    row("I above", QByteArray(three).replace("I=1.00", "I=1000.01"),
        "Súbor „návrh.mavek“: [winding-3] I = „1000.01“ je mimo rozsahu; povolené je 0.01 až "
        "1000.00 A v krokoch po 0.01.");
    row("tap", three + "tap=ano\n",
        "Súbor „návrh.mavek“: [winding-3] tap = „ano“ nie je povolená hodnota; povolené je „no“ "
        "alebo „yes“.");
    row("name empty", three + "name=\n",
        "Súbor „návrh.mavek“: [winding-3] name = „“ nie je povolený názov; povolené je 1 až 24 "
        "znakov bez riadiacich znakov.");
    row("name with a control", three + "name=a\x1b[2Jb\n",
        "Súbor „návrh.mavek“: [winding-3] name = „a\\x1b[2Jb“ nie je povolený názov; povolené je 1 "
        "až 24 znakov bez riadiacich znakov.");
    row("name of 25", three + "name=aaaaaaaaaaaaaaaaaaaaaaaaa\n",
        "Súbor „návrh.mavek“: [winding-3] name = „aaaaaaaaaaaaaaaaaaaaaaaaa“ nie je povolený "
        "názov; "
        "povolené je 1 až 24 znakov bez riadiacich znakov.");
    row("repeated group", three + "[build-sheet]\n[winding-3]\nU=1.0\n",
        "Súbor „návrh.mavek“: skupina [winding-3] je v súbore viackrát; každé vinutie má jednu "
        "skupinu.");
    row("repeated key", three + "U=1.0\n",
        "Súbor „návrh.mavek“: kľúč U je v skupine [winding-3] viackrát.");
    row("gap", defaultText + "[winding-4]\nU=6.3\nI=1\n",
        "Súbor „návrh.mavek“: skupina [winding-4] bez skupiny [winding-3]; ďalšie vinutia sú "
        "číslované od 3 bez medzery.");
    row("too many", defaultText + "[winding-9]\nU=6.3\nI=1\n",
        "Súbor „návrh.mavek“: [winding-9] je vinutie navyše; návrh má najviac 8 vinutí, ďalšie "
        "vinutia v skupinách [winding-3] až [winding-8].");
    row("primary as a winding", defaultText + "[winding-1]\ntap=no\n",
        "Súbor „návrh.mavek“: skupina [winding-1] nie je povolená; primár je v skupine [design], "
        "vinutia 2 až 8 v [winding-2] až [winding-8].");
    row("U of winding 2", defaultText + "[winding-2]\nU=10.0\n",
        "Súbor „návrh.mavek“: [winding-2] U nie je kľúč vinutia 2; jeho napätie a výkon sú U2 a Sn "
        "v skupine [design].");
    row("tap of winding 2", defaultText + "[winding-2]\ntap=\n",
        "Súbor „návrh.mavek“: [winding-2] tap = „“ nie je povolená hodnota; povolené je „no“ alebo "
        "„yes“.");
}

void DesignFileTest::badWindings() {
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    const DesignFileResult result = parseDesignFile(content, fileName);
    QVERIFY(!result.inputs.has_value());
    QCOMPARE(result.error, error);
}

// Winding groups in a file that says format 1 or 2 were added by hand: they mean what they
// mean in format 3, and the next save says so. Other groups keep "the last one counts".
void DesignFileTest::windingsInAnOlderFormat() {
    const QByteArray text = defaultText + "[winding-3]\nU=6.3\nI=1\n[winding-2]\nname=x\n";
    const DesignFileResult result = parseDesignFile(text, fileName);
    QCOMPARE(result.error, QString());
    QCOMPARE(result.inputs->sheet.further.size(), std::size_t{1});
    QCOMPARE(result.inputs->sheet.further[0].U10, 63);
    QCOMPARE(result.inputs->sheet.further[0].I100, 100);
    QVERIFY(!result.inputs->sheet.further[0].tap);
    QCOMPARE(result.inputs->sheet.secondaryName, std::string("x"));
    QVERIFY(designFileText(*result.inputs).startsWith("[MAVEK]\nformat=3\n"));
    const DesignFileResult twice =
        parseDesignFile(defaultText + "[build-sheet]\ngrade=2\n", fileName);
    QCOMPARE(twice.inputs->sheet.grade, 2);
}

QTEST_GUILESS_MAIN(DesignFileTest)
#include "tst_design_file.moc"