// SPDX-License-Identifier: MIT

#include "release_info.hpp"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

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
Run run(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment;
    for (const char* keep : {"PATH", "LANG"}) {
        environment.insert(QString::fromLatin1(keep), qEnvironmentVariable(keep));
    }
    environment.insert(QStringLiteral("HOME"), testHome());
    process.setProcessEnvironment(environment);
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
    void badInputExitsTwo_data();
    void badInputExitsTwo();
};

void TestCommandLine::helpAndVersion() {
    const Run help = run({u8("--help")});
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.contains(u8("--report")));
    QVERIFY(help.out.contains(u8("--pdf")));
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
}

void TestCommandLine::badInputExitsTwo() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir dir;
    writeFile(dir, "zlý.mavek", "[MAVEK]\nformat=1\n[design]\nU1=70000\n");
    arguments.replaceInStrings(u8("@dir"), dir.path());
    const Run bad = run(arguments);
    QCOMPARE(bad.exitCode, 2);
    QVERIFY2(bad.err.contains(message), qPrintable(bad.err));
    QVERIFY(bad.out.isEmpty());
    QVERIFY(!QFileInfo::exists(dir.filePath(u8("x.pdf"))));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
