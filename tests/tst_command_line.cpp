// SPDX-License-Identifier: MIT

#include "release_info.hpp"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#ifdef Q_OS_UNIX
#include <algorithm>
#include <array>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

// The program's command line as a script or a teacher uses it: a report or a PDF of a design
// file without a window and without a display, --help and --version, and the exit codes.
// MAVEK_BINARY is the built program.

namespace {

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// A home of the tests' own: the program's settings (recent files, language) stay out of the
// user's, and the user's cannot change what the tests see.
QString testHome() {
    static const QTemporaryDir home;
    return home.path();
}

// Without DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM: nothing here may need a display.
Run run(const QStringList& arguments, const std::function<void(QProcess&)>& prepare = {}) {
    QProcess process;
    QProcessEnvironment environment;
    for (const char* keep : {"PATH", "LANG"}) {
        environment.insert(QString::fromLatin1(keep), qEnvironmentVariable(keep));
    }
    environment.insert(QStringLiteral("HOME"), testHome());
    // Qt warns on stderr without one, which would hide whether a message is one line.
    static const QTemporaryDir runtime;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    process.setProcessEnvironment(environment);
    if (prepare) {
        prepare(process);
    }
    process.start(QStringLiteral(MAVEK_BINARY), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QString tool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

const char* const defaultDesign = "[MAVEK]\nformat=1\n[design]\nU1=230\nU2=10\nSn=300\nB=1.00\n"
                                  "H=220\nf=50\nL=10\nh=3.3\nconstruction=core\nPz=100\n"
                                  "cos=0.80\nload=inductive\nPk=4\nUk=10.0\n";

QString writeFile(const QTemporaryDir& dir, const char* name, const QByteArray& text) {
    QString path = dir.filePath(u8(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        qFatal("cannot write %s", name);
    }
    return path;
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void helpAndVersion();
    void reportPrintsTheCopiedText();
    void pdfIsTextAndVectors();
    void optimisePrintsTheFront();
    void optimiseKeepsAKeptPrimarysCore();
    void ratePrintsTheLargestPower();
    void badInputExitsTwo_data();
    void badInputExitsTwo();
    void specialFilesAreRefusedAtOnce();
    void failedWritesFail();
    void outputsAsFileSystemsAre_data();
    void outputsAsFileSystemsAre();
    void closedStandardOutput_data();
    void closedStandardOutput();
    void namesThatAreNotUtf8();
};

void TestCommandLine::helpAndVersion() {
    const Run help = run({u8("--help")});
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.contains(u8("--report")));
    QVERIFY(help.out.contains(u8("--pdf")));
    QVERIFY2(help.out.contains(u8("VÝSTUP - je štandardný výstup")), qPrintable(help.out));
    QVERIFY(help.out.contains(u8("--optimise")));
    QVERIFY(help.out.contains(u8("--rate")));
    // --help-all adds Qt's own options, and must exit like --help rather than open the window.
    const Run helpAll = run({u8("--help-all")});
    QCOMPARE(helpAll.exitCode, 0);
    QVERIFY(helpAll.out.contains(u8("--report")));
    QVERIFY(helpAll.out.contains(u8("-platform")));
    const Run version = run({u8("--version")});
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out.trimmed(), u8("mavek " MAVEK_VERSION));
}

void TestCommandLine::reportPrintsTheCopiedText() {
    QTemporaryDir dir;
    const QString path = writeFile(dir, "návrh.mavek", defaultDesign);
    const Run report = run({u8("--report"), path});
    QCOMPARE(report.exitCode, 0);
    const QStringList lines = report.out.split(u8("\n"));
    QCOMPARE(lines.first(), u8("MAVEK " MAVEK_VERSION));
    QVERIFY(lines.contains(u8("Napätie sek.  vinutia U = 10 V")));
    QVERIFY(lines.contains(u8("Transformátor jadrový")));
    QVERIFY(lines.contains(u8("Podklady na navinutie")));
    // A command's file is not one the user opened.
    QVERIFY(!QFile::exists(testHome() + u8("/.config/MAVEK/mavek.conf")) ||
            !QSettings(testHome() + u8("/.config/MAVEK/mavek.conf"), QSettings::IniFormat)
                 .contains(u8("recentFiles")));
    // --language overrides the locale (Slovak here), and an unknown one is refused.
    const Run english = run({u8("--language"), u8("en"), u8("--report"), path});
    QCOMPARE(english.exitCode, 0);
    QVERIFY(english.out.contains(u8("Secondary voltage U = 10 V")));
    QVERIFY(english.out.contains(u8("Core-type transformer")));
    QVERIFY(english.out.contains(u8("Build sheet")));
    const Run unknown = run({u8("--language=xx"), u8("--report"), path});
    QCOMPARE(unknown.exitCode, 2);
    QVERIFY(unknown.err.contains(u8("„xx“")));
    // Qt's own options still work beside ours.
    const Run platform = run({u8("--platform"), u8("offscreen"), u8("--report"), path});
    QCOMPARE(platform.exitCode, 0);
    QCOMPARE(platform.out, report.out);
    // The report is text: no platform plugin, so none that needs a display, even when asked.
    const Run xcb = run({u8("--report"), path}, [](QProcess& process) {
        QProcessEnvironment environment = process.processEnvironment();
        environment.insert(u8("QT_QPA_PLATFORM"), u8("xcb"));
        process.setProcessEnvironment(environment);
    });
    QCOMPARE(xcb.exitCode, 0);
    QCOMPARE(xcb.out, report.out);
}

void TestCommandLine::pdfIsTextAndVectors() {
    QTemporaryDir dir;
    const QString design = writeFile(dir, "návrh.mavek", defaultDesign);
    const QString pdf = dir.filePath(u8("návrh.pdf"));
    const Run written = run({u8("--pdf"), pdf, design});
    QCOMPARE(written.exitCode, 0);
    QVERIFY(QFileInfo(pdf).size() > 0);
    const QString text = tool(u8("pdftotext"), {u8("-layout"), pdf, u8("-")});
    // The table puts each quantity and its value in cells of their own.
    for (const char* shown :
         {"Napätie prim. vinutia U", "968 z", "9,30 V", "Transformátor jadrový",
          "Usek=f(Pz,cos(fi))", "Podklady na navinutie", "0,710 mm", "návrh.mavek"}) {
        QVERIFY2(text.contains(u8(shown)), shown);
    }
    // pdfimages lists a header of two lines and then one line per picture: none here.
    const QStringList images = tool(u8("pdfimages"), {u8("-list"), pdf}).trimmed().split(u8("\n"));
    QCOMPARE(images.size(), 2);
    QVERIFY(tool(u8("pdfinfo"), {pdf}).contains(QRegularExpression(u8("Pages:\\s+2\\n"))));
    // The winding plan, after the sheet, searchable: UI 90, 73 laminations for b = 38 mm, the
    // default design's legs of 484 and 21 turns, their layers and wire to cut, R1 and R2 as the
    // sheet gives them, and N1/N2.
    const QString plan = tool(u8("pdftotext"), {u8("-layout"), u8("-f"), u8("2"), pdf, u8("-")});
    for (const char* shown :
         {"Plán navíjania", "UI 90", "73 × U + 73 × I", "484 z", "5 × 115 z, posledná 24 z",
          "1 × 24 z, posledná 21 z", "79,0 m", "4,3 m", "6,5287 Ω", "0,0132 Ω", "968 / 42 = 23,048",
          "mierka 1 : 1", "Značky na tejto strane"}) {
        QVERIFY2(plan.contains(u8(shown)), shown);
    }
    QVERIFY(!plan.contains(u8("Napätie prim. vinutia U")));
}

// The front as CSV: the header, CRLF line ends, a decimal point in a Slovak locale; the columns
// of further windings where a design has them; a design for which no point meets the limits (65 kVA
// at 1 Hz) is exit 3 with one line and no CSV.
void TestCommandLine::optimisePrintsTheFront() {
    QTemporaryDir dir;
    const QString design = writeFile(dir, "návrh.mavek", defaultDesign);
    const Run found = run({u8("--optimise"), design});
    QCOMPARE(found.exitCode, 0);
    QVERIFY(found.err.isEmpty());
    QVERIFY(found.out.startsWith(u8("pick,lamination,a,b,B,h,N1,N2,d1,d2,fill,Bfe,mFe,mCu,mass,"
                                    "PFe,PCu,losses,efficiency,rise,cost\r\n")));
    QVERIFY(found.out.endsWith(u8("\r\n")));
    const QStringList rows = found.out.split(u8("\r\n"), Qt::SkipEmptyParts);
    QVERIFY(rows.size() > 2);
    QCOMPARE(found.out.count(u8("\n")), rows.size());
    QVERIFY(rows[1].startsWith(u8("lightest")));
    for (const QString& row : rows) {
        QCOMPARE(row.count(u8(",")), 20);
    }
    QVERIFY(rows[1].contains(u8(",UI ")));
    const Run english = run({u8("--language=en"), u8("--optimise"), design});
    QCOMPARE(english.out, found.out);

    // The file's own limit: a lower rise leaves out the points above it.
    const QByteArray coolDesign = QByteArray(defaultDesign) + "[optimiser]\nmax-rise=30\n";
    const Run cool = run({u8("--optimise"), writeFile(dir, "chladný.mavek", coolDesign)});
    QCOMPARE(cool.exitCode, 0);
    QVERIFY(cool.out != found.out);
    const QStringList coolRows = cool.out.split(u8("\r\n"), Qt::SkipEmptyParts);
    QVERIFY(coolRows.size() > 1);
    const auto riseOf = [](const QString& row) { return row.split(u8(",")).at(19).toDouble(); };
    double hottest = 0;
    for (const QString& row : rows.mid(1)) {
        hottest = std::max(hottest, riseOf(row));
    }
    QVERIFY2(hottest > 30, "the default front must reach above the lower limit");
    for (const QString& row : coolRows.mid(1)) {
        QVERIFY2(riseOf(row) <= 30, qPrintable(row));
    }

    // Further windings: their turns after N2, their wires after d2; every row as long.
    const QByteArray heaters = QByteArray(defaultDesign).replace("format=1", "format=3") +
                               "[winding-3]\nU=6.3\nI=1.00\n[winding-4]\nU=12.0\nI=2.00\ntap=yes\n";
    const Run several = run({u8("--optimise"), writeFile(dir, "vinutia.mavek", heaters)});
    QCOMPARE(several.exitCode, 0);
    QVERIFY(several.out.startsWith(u8("pick,lamination,a,b,B,h,N1,N2,N3,N4,d1,d2,d3,d4,fill,Bfe,"
                                      "mFe,mCu,mass,PFe,PCu,losses,efficiency,rise,cost\r\n")));
    const QStringList severalRows = several.out.split(u8("\r\n"), Qt::SkipEmptyParts);
    QVERIFY(severalRows.size() > 2);
    for (const QString& row : severalRows) {
        QCOMPARE(row.count(u8(",")), 24);
    }
    QVERIFY(severalRows[1].startsWith(u8("lightest")));

    QByteArray none(defaultDesign);
    none.replace("Sn=300", "Sn=65000").replace("f=50", "f=1");
    const Run nothing = run({u8("--optimise"), writeFile(dir, "nič.mavek", none)});
    QCOMPARE(nothing.exitCode, 3);
    QVERIFY(nothing.out.isEmpty());
    QCOMPARE(nothing.err.trimmed().count(u8("\n")), 0);
    QVERIFY2(nothing.err.contains(u8("Žiadny návrh nespĺňa obmedzenia")), qPrintable(nothing.err));
}

// A kept primary keeps its core: the front of that core alone, at the B step of the measured
// turns per volt (1,12 T for the 10 turns giving 2,17 V on this EI 96 × 32 at 100 VA), h alone
// varied; the same core given as custom dimensions is the same front without a lamination.
void TestCommandLine::optimiseKeepsAKeptPrimarysCore() {
    QTemporaryDir dir;
    const QByteArray keptShell = QByteArray(defaultDesign)
                                     .replace("format=1", "format=3")
                                     .replace("U2=10", "U2=24")
                                     .replace("Sn=300", "Sn=100")
                                     .replace("construction=core", "construction=shell") +
                                 "[build-sheet]\ncore=series\nlamination=96\nstack=32\n"
                                 "primary=kept\nroom=8.0\ntest-turns=10\ntest-voltage=2.17\n"
                                 "R1=8.345\n";
    const Run rewound = run({u8("--optimise"), writeFile(dir, "prevíjaný.mavek", keptShell)});
    QCOMPARE(rewound.exitCode, 0);
    QVERIFY2(rewound.err.isEmpty(), qPrintable(rewound.err));
    const QStringList rewoundRows = rewound.out.split(u8("\r\n"), Qt::SkipEmptyParts);
    QVERIFY(rewoundRows.size() > 2);
    QCOMPARE(rewoundRows[0], u8("pick,lamination,a,b,B,h,N1,N2,d1,d2,fill,Bfe,mFe,mCu,mass,PFe,PCu,"
                                "losses,efficiency,rise,cost"));
    QVERIFY(rewoundRows[1].startsWith(u8("lightest")));
    for (const QString& row : rewoundRows.mid(1)) {
        QVERIFY2(row.section(u8(","), 1, 4) == u8("EI 96,32,32,1.12"), qPrintable(row));
        QVERIFY2(row.section(u8(","), 8, 8).isEmpty(), qPrintable(row)); // d1: not wound
    }
    const Run custom = run(
        {u8("--optimise"),
         writeFile(dir, "vlastné.mavek",
                   QByteArray(keptShell).replace("core=series\nlamination=96\nstack=32",
                                                 "core=custom\na=32.0\nb=32.0\nc=16.0\nhw=48.0"))});
    QCOMPARE(custom.exitCode, 0);
    QCOMPARE(custom.out, QString(rewound.out).replace(u8(",EI 96,32,32,"), u8(",custom,,,")));
}

// The rating of the file's own core: a series lamination with its stack, or a custom core, as
// the header and one row, with the columns of further windings where the file has them; the
// file's limits apply; a core too small for anything is exit 3 with one line naming the
// failing limit.
void TestCommandLine::ratePrintsTheLargestPower() {
    QTemporaryDir dir;
    const QByteArray series =
        QByteArray(defaultDesign) + "[build-sheet]\ncore=series\nlamination=90\nstack=30\n";
    const QString design = writeFile(dir, "jadro.mavek", series);
    const Run rated = run({u8("--rate"), design});
    QCOMPARE(rated.exitCode, 0);
    QVERIFY(rated.err.isEmpty());
    const QStringList rows = rated.out.split(u8("\r\n"));
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0], u8("lamination,a,b,c,hw,Sn,B,h,N1,N2,d1,d2,fill,Bfe,mass,losses,efficiency,"
                         "rise,regulation,limit"));
    QVERIFY2(rows[1].startsWith(u8("UI 90,30.0,30.0,30.0,90.0,480,")), qPrintable(rows[1]));
    QVERIFY2(rows[1].endsWith(u8(",rise")), qPrintable(rows[1]));
    QCOMPARE(rows[1].count(u8(",")), 19);
    QVERIFY(rows[2].isEmpty());
    QCOMPARE(run({u8("--language=en"), u8("--rate"), design}).out, rated.out);

    // A regulation limit in the file lowers the power and becomes the limit.
    const Run regulated =
        run({u8("--rate"), writeFile(dir, "uR.mavek",
                                     QByteArray(series).replace("format=1", "format=3") +
                                         "[optimiser]\nmax-regulation=3.0\n")});
    QCOMPARE(regulated.exitCode, 0);
    const QStringList regulatedRow = regulated.out.split(u8("\r\n")).at(1).split(u8(","));
    QVERIFY(regulatedRow.at(5).toInt() < 480);
    QVERIFY(regulatedRow.at(18).toDouble() <= 3.0);
    QCOMPARE(regulatedRow.at(19), u8("regulation"));

    // Further windings are wound on the core too: their N and d columns where --optimise has
    // them, and less left for winding 2.
    const QByteArray heaters = QByteArray(series).replace("format=1", "format=3") +
                               "[winding-3]\nU=6.3\nI=1.00\n[winding-4]\nU=12.0\nI=2.00\ntap=yes\n";
    const Run several = run({u8("--rate"), writeFile(dir, "vinutia.mavek", heaters)});
    QCOMPARE(several.exitCode, 0);
    const QStringList severalRows = several.out.split(u8("\r\n"));
    QCOMPARE(severalRows.size(), 3);
    QCOMPARE(severalRows[0], u8("lamination,a,b,c,hw,Sn,B,h,N1,N2,N3,N4,d1,d2,d3,d4,fill,Bfe,mass,"
                                "losses,efficiency,rise,regulation,limit"));
    QCOMPARE(severalRows[1].count(u8(",")), 23);
    QVERIFY2(severalRows[1].startsWith(u8("UI 90,30.0,30.0,30.0,90.0,")),
             qPrintable(severalRows[1]));
    QVERIFY(severalRows[1].split(u8(",")).at(5).toInt() < 480);

    const QByteArray custom =
        QByteArray(defaultDesign) + "[build-sheet]\ncore=custom\na=30.0\nb=30.0\nc=30.0\nhw=90.0\n";
    const Run customRated = run({u8("--rate"), writeFile(dir, "vlastné.mavek", custom)});
    QCOMPARE(customRated.exitCode, 0);
    QVERIFY2(customRated.out.contains(u8("\r\ncustom,30.0,30.0,30.0,90.0,480,")),
             qPrintable(customRated.out));

    const QByteArray small =
        QByteArray(defaultDesign) + "[build-sheet]\ncore=series\nlamination=30\nstack=10\n";
    const Run nothing = run({u8("--rate"), writeFile(dir, "malé.mavek", small)});
    QCOMPARE(nothing.exitCode, 3);
    QVERIFY(nothing.out.isEmpty());
    QCOMPARE(nothing.err.trimmed().count(u8("\n")), 0);
    QVERIFY2(nothing.err.contains(u8("zlyháva zaplnenie okna (fit)")), qPrintable(nothing.err));
    const Run english = run({u8("--language=en"), u8("--rate"), dir.filePath(u8("malé.mavek"))});
    QVERIFY2(english.err.contains(u8("the fit fails (fit)")), qPrintable(english.err));
}

void TestCommandLine::badInputExitsTwo_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown option") << QStringList{u8("--frobnicate")} << u8("--report");
    QTest::newRow("report of a bad file")
        << QStringList{u8("--report"), u8("@dir/zlý.mavek")} << u8("zlý.mavek");
    QTest::newRow("report of a missing file")
        << QStringList{u8("--report"), u8("@dir/chýba.mavek")} << u8("chýba.mavek");
    QTest::newRow("pdf without a design")
        << QStringList{u8("--pdf"), u8("@dir/x.pdf")} << u8("--pdf");
    QTest::newRow("pdf of a bad file")
        << QStringList{u8("--pdf"), u8("@dir/x.pdf"), u8("@dir/zlý.mavek")} << u8("zlý.mavek");
    QTest::newRow("report of two files")
        << QStringList{u8("--report"), u8("@dir/dobrý.mavek"), u8("@dir/dobrý.mavek")}
        << u8("mavek --report SÚBOR");
    QTest::newRow("report and pdf")
        << QStringList{u8("--report"), u8("@dir/dobrý.mavek"), u8("--pdf"), u8("@dir/x.pdf"),
                       u8("@dir/dobrý.mavek")}
        << u8("--report a --pdf");
    QTest::newRow("optimise of a bad file")
        << QStringList{u8("--optimise"), u8("@dir/zlý.mavek")} << u8("zlý.mavek");
    QTest::newRow("optimise of two files")
        << QStringList{u8("--optimise"), u8("@dir/dobrý.mavek"), u8("@dir/dobrý.mavek")}
        << u8("mavek --optimise SÚBOR");
    QTest::newRow("optimise and report") << QStringList{u8("--optimise"), u8("@dir/dobrý.mavek"),
                                                        u8("--report"), u8("@dir/dobrý.mavek")}
                                         << u8("--optimise sa nedá použiť s --report ani s --pdf");
    QTest::newRow("report and optimise") << QStringList{u8("--report"), u8("@dir/dobrý.mavek"),
                                                        u8("--optimise"), u8("@dir/dobrý.mavek")}
                                         << u8("--optimise sa nedá použiť s --report ani s --pdf");
    QTest::newRow("pdf and optimise")
        << QStringList{u8("--pdf"), u8("@dir/x.pdf"), u8("--optimise"), u8("@dir/dobrý.mavek")}
        << u8("--optimise sa nedá použiť s --report ani s --pdf");
    QTest::newRow("rate of an automatic core")
        << QStringList{u8("--rate"), u8("@dir/dobrý.mavek")} << u8("nezávisí od Sn");
    QTest::newRow("rate of a series core on the stack from Sfe")
        << QStringList{u8("--rate"), u8("@dir/bez-zväzku.mavek")} << u8("nezávisí od Sn");
    QTest::newRow("rate of a bad file")
        << QStringList{u8("--rate"), u8("@dir/zlý.mavek")} << u8("zlý.mavek");
    QTest::newRow("rate of two files")
        << QStringList{u8("--rate"), u8("@dir/dobrý.mavek"), u8("@dir/dobrý.mavek")}
        << u8("mavek --rate SÚBOR");
    QTest::newRow("rate and optimise")
        << QStringList{u8("--optimise"), u8("@dir/dobrý.mavek"), u8("--rate"),
                       u8("@dir/dobrý.mavek")}
        << u8("--rate sa nedá použiť s --report, --pdf ani --optimise");
    QTest::newRow("rate and report")
        << QStringList{u8("--rate"), u8("@dir/dobrý.mavek"), u8("--report"), u8("@dir/dobrý.mavek")}
        << u8("--rate sa nedá použiť s --report, --pdf ani --optimise");
    QTest::newRow("rate twice") << QStringList{u8("--rate"), u8("@dir/dobrý.mavek"),
                                               u8("--rate=@dir/dobrý.mavek")}
                                << u8("--rate je zadaná viac ako raz");
    QTest::newRow("pdf twice") << QStringList{u8("--pdf"), u8("@dir/x.pdf"), u8("--pdf=@dir/x.pdf"),
                                              u8("@dir/dobrý.mavek")}
                               << u8("--pdf je zadaná viac ako raz");
    QTest::newRow("language twice") << QStringList{u8("--language"), u8("sk"), u8("--language=en"),
                                                   u8("--report"), u8("@dir/dobrý.mavek")}
                                    << u8("--language je zadaná viac ako raz");
}

void TestCommandLine::badInputExitsTwo() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir dir;
    writeFile(dir, "zlý.mavek", "[MAVEK]\nformat=1\n[design]\nU1=70000\n");
    writeFile(dir, "dobrý.mavek", defaultDesign);
    writeFile(dir, "bez-zväzku.mavek",
              QByteArray(defaultDesign) + "[build-sheet]\ncore=series\nlamination=90\n");
    arguments.replaceInStrings(u8("@dir"), dir.path());
    const Run bad = run(arguments);
    QCOMPARE(bad.exitCode, 2);
    QVERIFY2(bad.err.contains(message), qPrintable(bad.err));
    QVERIFY(bad.out.isEmpty());
    QVERIFY(!QFileInfo::exists(dir.filePath(u8("x.pdf"))));
}

// A FIFO would block the open until a writer came; it is refused at once, as the window
// refuses it (the same reader).
void TestCommandLine::specialFilesAreRefusedAtOnce() {
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    const QString fifo = dir.filePath(u8("rúra.mavek"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QStringList& arguments : {QStringList{u8("--report"), fifo},
                                         QStringList{u8("--pdf"), dir.filePath(u8("x.pdf")), fifo},
                                         QStringList{u8("--report"), u8("/dev/zero")}}) {
        const Run refused = run(arguments);
        QCOMPARE(refused.exitCode, 2);
        QVERIFY2(refused.err.contains(u8("nie je to obyčajný súbor")), qPrintable(refused.err));
    }
    QVERIFY(!QFileInfo::exists(dir.filePath(u8("x.pdf"))));
#else
    QSKIP("FIFOs and devices as files are POSIX's");
#endif
}

// Standard output onto a full disk or into a pipe nobody reads any more, and a PDF onto a
// full disk: a message and exit 1, never a silent 0; the PDF's old file stays whole.
void TestCommandLine::failedWritesFail() {
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    const QString design = writeFile(dir, "návrh.mavek", defaultDesign);
    const Run full = run({u8("--report"), design},
                         [](QProcess& process) { process.setStandardOutputFile(u8("/dev/full")); });
    QCOMPARE(full.exitCode, 1);
    QVERIFY2(full.err.contains(u8("Správu sa nepodarilo zapísať na štandardný výstup: ")),
             qPrintable(full.err));
    const Run fullCsv = run({u8("--optimise"), design}, [](QProcess& process) {
        process.setStandardOutputFile(u8("/dev/full"));
    });
    QCOMPARE(fullCsv.exitCode, 1);
    QVERIFY2(fullCsv.err.contains(u8("Výsledok optimalizácie sa nepodarilo zapísať")),
             qPrintable(fullCsv.err));
    const Run closed = run({u8("--report"), design}, [](QProcess& process) {
        process.setChildProcessModifier([] {
            std::array<int, 2> ends{};
            if (::pipe(ends.data()) == 0) {
                ::close(ends[0]);
                ::dup2(ends[1], STDOUT_FILENO);
                ::close(ends[1]);
            }
        });
    });
    QCOMPARE(closed.exitCode, 1);
    QVERIFY2(closed.err.contains(u8("Správu sa nepodarilo zapísať")), qPrintable(closed.err));

    // The kernel's file-size limit fails the PDF's writes as a full disk does (EFBIG).
    const QString pdf = writeFile(dir, "starý.pdf", "old");
    const Run limited = run({u8("--pdf"), pdf, design}, [](QProcess& process) {
        process.setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit small{1024, RLIM_INFINITY};
            ::setrlimit(RLIMIT_FSIZE, &small);
        });
    });
    QCOMPARE(limited.exitCode, 1);
    QVERIFY2(limited.err.contains(u8("PDF „starý.pdf“ sa nedá zapísať: ")),
             qPrintable(limited.err));
    QFile old(pdf);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
#else
    QSKIP("/dev/full, pipes closed by the test and file-size limits are POSIX's");
#endif
}

void TestCommandLine::outputsAsFileSystemsAre_data() {
    QTest::addColumn<QStringList>("arguments"); // @dir is the test's folder, holding d.mavek
    QTest::addColumn<QString>("prepare");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // in the one line on stderr; empty for none
    QTest::addColumn<QString>("check");
    const QString pdf = u8("--pdf");
    QTest::newRow("the input as the PDF")
        << QStringList{pdf, u8("@dir/d.mavek"), u8("@dir/d.mavek")} << QString() << 2
        << u8("je to vstupný súbor") << u8("design kept");
    QTest::newRow("a link to the input as the PDF")
        << QStringList{pdf, u8("@dir/odkaz"), u8("@dir/d.mavek")} << u8("link") << 2
        << u8("je to vstupný súbor") << u8("design kept");
    QTest::newRow("report appended to its input")
        << QStringList{u8("--report"), u8("@dir/d.mavek")} << u8("append") << 2
        << u8("štandardný výstup je vstupný súbor „d.mavek“") << u8("design kept");
    QTest::newRow("CSV appended to its input")
        << QStringList{u8("--optimise"), u8("@dir/d.mavek")} << u8("append") << 2
        << u8("štandardný výstup je vstupný súbor") << u8("design kept");
    QTest::newRow("--pdf -") << QStringList{pdf, u8("-"), u8("@dir/d.mavek")} << QString() << 0
                             << QString() << u8("PDF on stdout");
    QTest::newRow("/dev/stdout into a pipe")
        << QStringList{pdf, u8("/dev/stdout"), u8("@dir/d.mavek")} << QString() << 0 << QString()
        << u8("PDF on stdout");
    QTest::newRow("/dev/fd/1 into a pipe") << QStringList{pdf, u8("/dev/fd/1"), u8("@dir/d.mavek")}
                                           << QString() << 0 << QString() << u8("PDF on stdout");
    QTest::newRow("a file named -") << QStringList{pdf, u8("./-"), u8("d.mavek")} << QString() << 0
                                    << QString() << u8("PDF in -");
    QTest::newRow("a device") << QStringList{pdf, u8("@dir/null"), u8("@dir/d.mavek")}
                              << u8("device") << 0 << QString() << u8("still a device");
    QTest::newRow("a FIFO nobody reads")
        << QStringList{pdf, u8("@dir/rúra"), u8("@dir/d.mavek")} << u8("fifo") << 1
        << u8("PDF „rúra“ sa nedá zapísať: ") << u8("still a FIFO");
    QTest::newRow("a read-only PDF")
        << QStringList{pdf, u8("@dir/starý.pdf"), u8("@dir/d.mavek")} << u8("read-only") << 1
        << u8("PDF „starý.pdf“ sa nedá zapísať: súbor je len na čítanie") << u8("old PDF kept");
}

// Never the input, only regular files replaced, a read-only one refused: exit 2 for an input
// that would be overwritten, 1 for any other refusal, each with one line.
void TestCommandLine::outputsAsFileSystemsAre() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, prepare);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(QString, check);
    QTemporaryDir dir;
    const QString design = writeFile(dir, "d.mavek", defaultDesign);
    const QByteArray folder = QFile::encodeName(dir.path());
    if (prepare == u8("link")) {
        QVERIFY(QFile::link(design, dir.filePath(u8("odkaz"))));
    } else if (prepare == u8("device") &&
               ::mknod((folder + "/null").constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        QSKIP("mknod is refused here (the tests do not run as root)");
    } else if (prepare == u8("fifo")) {
        QCOMPARE(::mkfifo((folder + "/r\xc3\xbara").constData(), 0600), 0);
    } else if (prepare == u8("read-only")) {
        QVERIFY(QFile::setPermissions(writeFile(dir, "starý.pdf", "old"), QFile::ReadOwner));
    }
    arguments.replaceInStrings(u8("@dir"), dir.path());
    QElapsedTimer clock;
    clock.start();
    const Run result = run(arguments, [&](QProcess& process) {
        process.setWorkingDirectory(dir.path());
        if (prepare == u8("append")) {
            process.setStandardOutputFile(design, QIODevice::Append);
        }
    });
    QVERIFY(clock.elapsed() < 20000);
    QCOMPARE(result.exitCode, exitCode);
    if (message.isEmpty()) {
        QCOMPARE(result.err, QString());
    } else {
        QCOMPARE(result.err.count(u8("\n")), 1);
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
    }
    struct stat status {};
    if (check == u8("design kept")) {
        QFile file(design);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray(defaultDesign));
    } else if (check == u8("PDF on stdout")) {
        QVERIFY(result.out.startsWith(u8("%PDF-")));
        QVERIFY(result.out.trimmed().endsWith(u8("%%EOF")));
    } else if (check == u8("PDF in -")) {
        QFile file(dir.filePath(u8("-")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF-"));
        QVERIFY(result.out.isEmpty());
    } else if (check == u8("still a device")) {
        QCOMPARE(::lstat((folder + "/null").constData(), &status), 0);
        QVERIFY(S_ISCHR(status.st_mode));
    } else if (check == u8("still a FIFO")) {
        QCOMPARE(::lstat((folder + "/r\xc3\xbara").constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
    } else if (check == u8("old PDF kept")) {
        QFile file(dir.filePath(u8("starý.pdf")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old"));
    }
}

void TestCommandLine::closedStandardOutput_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("report") << QStringList{u8("--report"), u8("@design")}
                            << u8("Správu sa nepodarilo zapísať na štandardný výstup: bol pri "
                                  "spustení programu zatvorený.");
    QTest::newRow("report in English")
        << QStringList{u8("--language=en"), u8("--report"), u8("@design")}
        << u8("Could not write the report to standard output: it was closed when the program "
              "started.");
    QTest::newRow("CSV") << QStringList{u8("--optimise"), u8("@design")}
                         << u8("bol pri spustení programu zatvorený.");
    QTest::newRow("PDF to -") << QStringList{u8("--pdf"), u8("-"), u8("@design")}
                              << u8("PDF sa nepodarilo zapísať na štandardný výstup: bol pri "
                                    "spustení programu zatvorený.");
    QTest::newRow("help") << QStringList{u8("--help")}
                          << u8("Štandardný výstup bol pri spustení programu zatvorený.");
}

// A standard output closed at start: exit 1 with one line, not a report into whatever the
// event loop's first descriptor was.
void TestCommandLine::closedStandardOutput() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir dir;
    arguments.replaceInStrings(u8("@design"), writeFile(dir, "d.mavek", defaultDesign));
    const Run closed = run(arguments, [](QProcess& process) {
        process.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
    });
    QCOMPARE(closed.exitCode, 1);
    QCOMPARE(closed.err.count(u8("\n")), 1);
    QVERIFY2(closed.err.contains(message), qPrintable(closed.err));
}

// A name as bytes that are not UTF-8 is opened and written by those bytes.
void TestCommandLine::namesThatAreNotUtf8() {
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray design = folder + "/n\xff.mavek";
    const QByteArray pdf = folder + "/o\xfe.pdf";
    QFile file;
    {
        const int descriptor = ::open(design.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        QVERIFY(descriptor >= 0);
        QVERIFY(file.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
        QVERIFY(file.write(defaultDesign) > 0);
        file.close();
    }
    // QProcess passes arguments as UTF-8; the shell passes them on as bytes.
    QProcess process;
    QProcessEnvironment environment;
    environment.insert(u8("PATH"), qEnvironmentVariable("PATH"));
    environment.insert(u8("LANG"), qEnvironmentVariable("LANG"));
    environment.insert(u8("HOME"), testHome());
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(dir.path());
    process.start(u8("/bin/sh"),
                  {u8("-c"),
                   u8("\"$0\" --report \"$(printf 'n\\377.mavek')\" && "
                      "\"$0\" --pdf \"$(printf 'o\\376.pdf')\" \"$(printf 'n\\377.mavek')\""),
                   QStringLiteral(MAVEK_BINARY)});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(QString::fromUtf8(process.readAllStandardOutput())
                .contains(u8("Napätie sek.  vinutia U = 10 V")));
    struct stat status {};
    QCOMPARE(::stat(pdf.constData(), &status), 0);
    QVERIFY(status.st_size > 0);
    ::unlink(design.constData()); // QTemporaryDir cannot name them
    ::unlink(pdf.constData());
#else
    QSKIP("Windows names are UTF-16, which QString holds whole");
#endif
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
