// SPDX-License-Identifier: MIT

#include "calc/load_calc.hpp"
#include "tests/window/full_disk.hpp"
#include "window/design_file.hpp"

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
    in.Uk10 = 10;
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
    void readFromDisk();
    void badFilesOnDisk();
    void localeIndependence();
    void saveFailureKeepsReadOnlyFile();
    void saveFailureWithoutDirectory();
    void saveOverDirectory();
    void specialFilesAreRefused();
    void saveOntoFullDisk();
    void nameNotUtf8();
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
    // 10 VA at 1 % is below 100: the limit is that of 300 VA.
    QTest::newRow("Pk at the fallback limit") << changed([](DesignInputs& in) {
        in = minimum();
        in.Pk = pkLimit(in.Sn, in.Uk10);
    });
    QTest::newRow("grade 2") << changed([](DesignInputs& in) { in.sheet.grade = 2; });
    QTest::newRow("UI series") << changed([](DesignInputs& in) {
        in.sheet.core = CoreChoice::series;
        in.sheet.seriesWidth = 30;
    });
    QTest::newRow("EI width on a core type") << changed([](DesignInputs& in) {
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
    row("format 2", defaultWith("format", "2"), {"novšou verziou", "formát 2", "formát 1"});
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
    row("h 3.35", defaultWith("h", "3.35"), {"h", "„3.35“", "násobok 0,1", "0.1 až 10.0 A/mm²"});
    row("h 10.1", defaultWith("h", "10.1"), {"h", "mimo rozsahu"});
    row("construction Core", defaultWith("construction", "Core"),
        {"construction", "„Core“", "„core“ alebo „shell“"});
    row("load resistive", defaultWith("load", "resistive"),
        {"load", "„resistive“", "„inductive“ alebo „capacitive“"});
    row("Pz 201", defaultWith("Pz", "201"), {"Pz", "„201“", "200 %"});
    row("cos 1.01", defaultWith("cos", "1.01"), {"cos", "„1.01“", "0.00 až 1.00 v krokoch"});
    row("Pk above PkLimit", defaultWith("Pk", "31"), {"Pk", "„31“", "od 1 do 30 W", "300 VA"});
    row("Pk 0", defaultWith("Pk", "0"), {"Pk", "„0“", "mimo rozsahu"});
    row("Pk missing", defaultWith("Pk", nullptr), {"chýba kľúč Pk"});
    row("Uk 0.9", defaultWith("Uk", "0.9"), {"Uk", "„0.9“", "1.0 až 85.0 %"});
    row("Uk 85.1", defaultWith("Uk", "85.1"), {"Uk", "„85.1“", "mimo rozsahu"});
    row("grade 3", defaultWith("grade", "3"), {"grade", "„3“", "od 1 do 2"});
    row("core auto", defaultWith("core", "auto"), {"core", "„auto“", "„series“"});
    row("lamination 91", defaultWith("lamination", "91"), {"lamination", "„91“", "30, 39, 42"});
    row("lamination 300", defaultWith("lamination", "300"), {"lamination", "mimo rozsahu", "240"});
    row("a 500.1", defaultWith("a", "500.1"), {"a = „500.1“", "1.0 až 500.0 mm"});
    row("b 0.9", defaultWith("b", "0.9"), {"b = „0.9“", "mimo rozsahu"});
    row("c 12.55", defaultWith("c", "12.55"), {"c = „12.55“", "násobok 0,1"});
    row("hw x", defaultWith("hw", "x"), {"hw = „x“", "nie je číslo"});
    row("steel M600-50A", defaultWith("steel", "M600-50A"),
        {"steel", "„M600-50A“", "„M400-50A“, „M530-50A“ alebo „M800-50A“"});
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
             QStringLiteral("Súbor „návrh.mavek“: B = „1.005“ nie je násobok 0,01; povolené je "
                            "0.01 až 4.00 T v krokoch po 0.01."));
    QCOMPARE(parseDesignFile(defaultWith("format", "2"), fileName).error,
             QStringLiteral("Súbor „návrh.mavek“ bol uložený novšou verziou programu (formát 2); "
                            "tento program číta formát 1."));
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
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    const QString error = writeDesignFile(path, maximum());
    QVERIFY(
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY2(error.startsWith(QStringLiteral("Súbor „návrh.mavek“ sa nepodarilo uložiť: ")),
             qPrintable(error));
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
    QVERIFY(device.error.startsWith(QStringLiteral("Súbor „null“ nie je návrh: nie je to obyčajný")));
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

QTEST_GUILESS_MAIN(DesignFileTest)
#include "tst_design_file.moc"
