// SPDX-License-Identifier: MIT

#include "chart/fast_line_series.hpp"
#include "document/design_file.hpp"
#include "tests/document/full_disk.hpp"
#include "window/build_sheet_window.hpp"
#include "window/main_window.hpp"
#include "window/mavek.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <memory>

namespace {

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

// The program's window after its first refresh and chart rebuild, timers held still, its
// dialogs answered by the test.
struct Window {
    Window() : main(std::make_unique<MainWindow>(",")), form(main->form()) {
        form.timer1().stop();
        form.timer2().stop();
        form.setBeep([] {});
        form.FormCreate();
        form.Timer1Timer();
        form.Timer2Timer();
        main->report = [this](const QString& message) { messages << message; };
        main->askToSave = [this] {
            ++questions;
            return answer;
        };
        main->askSavePath = [this] { return savePath; };
        main->offerSaveAs = [this](const QString& message) {
            offers << message;
            return acceptSaveAs;
        };
    }
    QScrollBar* slider(int n) const {
        return form.findChild<QScrollBar*>(QStringLiteral("ScrollBar%1").arg(n));
    }
    // Everything the design shows: the readouts, the chart's points and the sheet's lines.
    QStringList shown() const {
        QStringList all;
        for (int n = 1; n <= 25; ++n) {
            all << form.findChild<QLabel*>(QStringLiteral("Label%1").arg(n))->text();
        }
        for (const TFastLineSeries* series : {form.series1(), form.series2()}) {
            for (int i = 0; i < series->Count(); ++i) {
                all << QString::number(series->XValue(i), 'g', 17) + u8(";") +
                           QString::number(series->YValue(i), 'g', 17);
            }
        }
        all << form.buildSheetReport();
        return all;
    }
    void refresh() const {
        form.Timer1Timer();
        form.Timer2Timer();
    }
    std::unique_ptr<MainWindow> main;
    TForm1& form;
    QStringList messages;
    int questions = 0;
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    QString savePath;
    QStringList offers; // of Save As, for a read-only file
    bool acceptSaveAs = false;
};

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QAction* menuAction(const MainWindow& main, const QString& menuTitle, const QString& text) {
    for (QAction* top : main.menuBar()->actions()) {
        if (top->text() != menuTitle) {
            continue;
        }
        for (QAction* action : top->menu()->actions()) {
            if (action->text() == text) {
                return action;
            }
        }
    }
    return nullptr;
}

// Designs that differ from the defaults in every way a file keeps.
using Change = void (*)(const Window&);
void shellType(const Window& w) {
    w.form.findChild<QRadioButton*>(u8("RadioButton1"))->setChecked(true);
}
void capacitive(const Window& w) {
    w.slider(10)->setValue(-35);
}
void slidersAtMinimum(const Window& w) {
    for (int n = 1; n <= 12; ++n) {
        w.slider(n)->setValue(w.slider(n)->minimum());
        w.refresh();
    }
}
void slidersAtMaximum(const Window& w) {
    for (int n = 1; n <= 12; ++n) {
        w.slider(n)->setValue(w.slider(n)->maximum());
        w.refresh();
    }
}
void pkAtItsBound(const Window& w) {
    w.slider(3)->setValue(1234);
    w.slider(12)->setValue(137);
    w.refresh();
    w.slider(11)->setValue(w.slider(11)->maximum());
}
// The guide's example: Pk set at the largest design stays above the bound of a smaller rated
// power, which the refresh does not apply above 32767 W.
void pkAboveABoundOver32767W(const Window& w) {
    for (const int n : {3, 12, 11}) {
        w.slider(n)->setValue(w.slider(n)->maximum());
        w.refresh();
    }
    w.slider(3)->setValue(43823);
}
// An EI lamination chosen for a shell type, kept by the sheet after the switch to a core type,
// where the sheet shows the UI lamination it takes instead.
void laminationAfterAConstructionSwitch(const Window& w) {
    shellType(w);
    buildsheet::SheetChoices choices;
    choices.core = buildsheet::CoreChoice::series;
    choices.seriesWidth = 18; // EI 54
    w.form.setBuildSheetChoices(choices);
    w.refresh();
    w.form.findChild<QRadioButton*>(u8("RadioButton2"))->setChecked(true);
}
void sheetChoices(const Window& w) {
    buildsheet::SheetChoices choices;
    choices.grade = 2;
    choices.core = buildsheet::CoreChoice::custom;
    choices.custom = {312, 401, 155, 622};
    choices.steel = buildsheet::Steel::M400_50A;
    w.form.setBuildSheetChoices(choices);
}

void chambersAndStack(const Window& w) {
    shellType(w);
    buildsheet::SheetChoices choices;
    choices.core = buildsheet::CoreChoice::series;
    choices.seriesWidth = 32; // EI 96
    choices.stack = 45;
    choices.bobbin = buildsheet::Bobbin::split;
    w.form.setBuildSheetChoices(choices);
}

} // namespace

Q_DECLARE_METATYPE(Change)

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void formKeepsItsLayoutBelowTheMenuBar();
    void menusOfferTheCommandsWithTheirKeys_data();
    void menusOfferTheCommandsWithTheirKeys();
    void savedDesignOpensAsItWasShown_data();
    void savedDesignOpensAsItWasShown();
    void saveBeforeTheFallbackSettles();
    void savedLaminationIsTheSheets();
    void chambersAndStackChosenOnTheSheetReopen();
    void stackTheSheetDoesNotUseIsNoChange();
    void messageBoxShowsPlainText();
    void badFileLeavesTheDesign();
    void titleShowsFileAndModifiedMark();
    void quitAsksOnlyWithUnsavedChanges_data();
    void quitAsksOnlyWithUnsavedChanges();
    void recentFilesOpen();
    void openingAnotherAsksAboutUnsavedChanges_data();
    void openingAnotherAsksAboutUnsavedChanges();
    void saveOntoFullDiskKeepsTheChanges();
    void readOnlyDesignIsNotReplaced();
    void pdfNeverOverTheDesign();
    void longNameElidedInTheMiddle();
    void recentFilesShowNamesAsTheyAre();
    void newDesignStartsAfresh_data();
    void newDesignStartsAfresh();
    void fileMenuMnemonicsDiffer();
};

void TestMainWindow::initTestCase() {
    QStandardPaths::setTestModeEnabled(true); // recent files go to a test location
    QCoreApplication::setOrganizationName(u8("MAVEK-test"));
    QSettings().clear();
}

void TestMainWindow::formKeepsItsLayoutBelowTheMenuBar() {
    Window w;
    w.main->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.main.get()));
    QCOMPARE(w.form.size(), QSize(801, 511));
    QCOMPARE(w.form.geometry().top(), w.main->menuBar()->geometry().bottom() + 1);
    QCOMPARE(w.main->size(), QSize(801, 511 + w.main->menuBar()->height()));
    QCOMPARE(w.slider(1)->geometry(), QRect(17, 30, 232, 17));
}

void TestMainWindow::menusOfferTheCommandsWithTheirKeys_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("new") << u8("&Súbor") << u8("No&vý") << QKeySequence(QKeySequence::New);
    QTest::newRow("open") << u8("&Súbor") << u8("&Otvoriť…") << QKeySequence(QKeySequence::Open);
    QTest::newRow("save") << u8("&Súbor") << u8("&Uložiť") << QKeySequence(QKeySequence::Save);
    QTest::newRow("save as") << u8("&Súbor") << u8("Uložiť &ako…")
                             << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    QTest::newRow("pdf") << u8("&Súbor") << u8("&Exportovať do PDF…") << QKeySequence();
    QTest::newRow("print") << u8("&Súbor") << u8("&Tlačiť…") << QKeySequence(QKeySequence::Print);
    QTest::newRow("quit") << u8("&Súbor") << u8("&Koniec") << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("copy results") << u8("Úp&ravy") << u8("Kopírovať výsledky")
                                  << QKeySequence(Qt::CTRL | Qt::Key_C);
    QTest::newRow("copy chart") << u8("Úp&ravy") << u8("Kopírovať graf")
                                << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    QTest::newRow("build sheet") << u8("&Zobraziť") << u8("Podklady na navinutie")
                                 << QKeySequence(Qt::Key_F2);
    QTest::newRow("guide") << u8("&Pomocník") << u8("&Návod na použitie")
                           << QKeySequence(Qt::Key_F1);
    QTest::newRow("about") << u8("&Pomocník") << u8("&O programe MAVEK") << QKeySequence();
}

void TestMainWindow::menusOfferTheCommandsWithTheirKeys() {
    QFETCH(QString, menu);
    QFETCH(QString, item);
    QFETCH(QKeySequence, keys);
    Window w;
    QAction* action = menuAction(*w.main, menu, item);
    QVERIFY(action != nullptr);
    QCOMPARE(action->shortcut(), keys);
}

void TestMainWindow::savedDesignOpensAsItWasShown_data() {
    QTest::addColumn<Change>("change");
    QTest::newRow("defaults") << Change([](const Window&) {});
    QTest::newRow("shell type") << Change(shellType);
    QTest::newRow("capacitive") << Change(capacitive);
    QTest::newRow("sliders at minimum") << Change(slidersAtMinimum);
    QTest::newRow("sliders at maximum") << Change(slidersAtMaximum);
    QTest::newRow("Pk at its bound") << Change(pkAtItsBound);
    QTest::newRow("build sheet choices") << Change(sheetChoices);
    QTest::newRow("Pk above a bound over 32767 W") << Change(pkAboveABoundOver32767W);
    QTest::newRow("lamination after a construction switch")
        << Change(laminationAfterAConstructionSwitch);
    QTest::newRow("two chambers and a chosen stack") << Change(chambersAndStack);
}

void TestMainWindow::savedDesignOpensAsItWasShown() {
    QFETCH(Change, change);
    QTemporaryDir dir;
    const QString path = dir.filePath(u8("návrh.mavek"));
    Window w;
    change(w);
    w.refresh();
    w.refresh();
    const QStringList before = w.shown();
    QVERIFY(w.main->saveDesignAs(path));
    // Another window opens it, as a new start of the program would.
    Window other;
    QVERIFY(other.main->openDesign(path));
    other.refresh();
    QCOMPARE(other.shown(), before);
    QCOMPARE(other.form.designInputs(), w.form.designInputs());
    QVERIFY(other.messages.isEmpty());
}

// A rated power too small for Uk falls back to 300 VA in a refresh, and the Sn slider follows in
// the next: a save in between writes the design the window settles on, not one it cannot hold.
void TestMainWindow::saveBeforeTheFallbackSettles() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u8("návrh.mavek"));
    Window w;
    w.slider(12)->setValue(10); // 1.0 %
    w.slider(3)->setValue(10);  // VA
    w.form.Timer1Timer();
    QCOMPARE(w.slider(3)->value(), 10);
    QVERIFY(w.main->saveDesignAs(path));
    QCOMPARE(w.slider(3)->value(), 300);
    Window other;
    QVERIFY2(other.main->openDesign(path), qPrintable(other.messages.join(u'\n')));
    QCOMPARE(other.form.designInputs(), w.form.designInputs());
    QVERIFY(!w.main->isDesignModified());
}

// After a switch of construction the file holds the lamination the sheet shows, of the new
// construction's series.
void TestMainWindow::savedLaminationIsTheSheets() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u8("návrh.mavek"));
    Window w;
    laminationAfterAConstructionSwitch(w);
    w.refresh();
    w.form.showBuildSheet();
    QVERIFY(w.form.buildSheet()->findChild<QComboBox*>(u8("coreBox"))->currentText() ==
            u8("UI 60"));
    QVERIFY(w.main->saveDesignAs(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("\ncore=series\nlamination=60\n"));
}

// Chosen with the sheet's own controls, each choice marks the design modified; saved and opened
// in a fresh window, the sheet shows the same lines and the same choices.
void TestMainWindow::chambersAndStackChosenOnTheSheetReopen() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u8("dve komory.mavek"));
    Window w;
    QVERIFY(w.main->saveDesignAs(path));
    w.form.showBuildSheet();
    BuildSheetWindow* sheet = w.form.buildSheet();
    auto* core = sheet->findChild<QComboBox*>(u8("coreBox"));
    core->setCurrentIndex(core->findData(30)); // UI 90
    QVERIFY(w.main->isDesignModified());
    sheet->findChild<QCheckBox*>(u8("stackCheck"))->setChecked(true);
    sheet->findChild<QSpinBox*>(u8("stackBox"))->setValue(52);
    sheet->findChild<QComboBox*>(u8("bobbinBox"))->setCurrentIndex(1);
    QVERIFY(w.main->isWindowModified());
    const QStringList lines = sheet->shownLines();
    QVERIFY(lines.contains(u8("b = 52,0 mm")));
    QVERIFY(w.main->saveDesign());
    QVERIFY(!w.main->isWindowModified());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.startsWith("[MAVEK]\nformat=2\n"));
    QVERIFY(text.contains("\nlamination=90\nstack=52\n"));
    QVERIFY(text.endsWith("\nbobbin=split\n"));

    Window other;
    QVERIFY(other.main->openDesign(path));
    other.refresh();
    QVERIFY(!other.main->isDesignModified());
    other.form.showBuildSheet();
    const BuildSheetWindow* reopened = other.form.buildSheet();
    QCOMPARE(reopened->shownLines(), lines);
    QVERIFY(reopened->findChild<QCheckBox*>(u8("stackCheck"))->isChecked());
    QCOMPARE(reopened->findChild<QSpinBox*>(u8("stackBox"))->value(), 52);
    QCOMPARE(reopened->findChild<QComboBox*>(u8("bobbinBox"))->currentIndex(), 1);
    QCOMPARE(other.shown(), w.shown());
}

// What is saved is what the sheet shows: a stack beside another core, or beyond the range of
// the lamination, is not a change of the design.
void TestMainWindow::stackTheSheetDoesNotUseIsNoChange() {
    QTemporaryDir dir;
    Window w;
    QVERIFY(w.main->saveDesignAs(dir.filePath(u8("návrh.mavek"))));
    buildsheet::SheetChoices choices = w.form.buildSheetChoices();
    choices.stack = 40; // beside the automatic core
    w.form.setBuildSheetChoices(choices);
    QCOMPARE(w.form.designInputs().sheet.stack, 0);
    QVERIFY(!w.main->isDesignModified());

    choices.core = buildsheet::CoreChoice::series;
    choices.seriesWidth = 30;
    choices.stack = 500;
    w.form.setBuildSheetChoices(choices);
    QCOMPARE(w.form.designInputs().sheet.stack, 60); // 2a of UI 90, as the sheet takes it
    QVERIFY(w.main->saveDesign());
    choices.stack = 61;
    w.form.setBuildSheetChoices(choices);
    QVERIFY(!w.main->isDesignModified());
}

// The box shows a message as it is: a file's value that looks like markup stays text.
void TestMainWindow::messageBoxShowsPlainText() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u8("zlý.mavek"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[MAVEK]\nformat=1\n[design]\nU1=<h1 style=color:red>OK</h1>\n");
    file.close();
    MainWindow main(",");
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, &main, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        text = box->text();
        format = box->textFormat();
        box->close();
    });
    QVERIFY(!main.openDesign(path));
    QCOMPARE(format, Qt::PlainText);
    QVERIFY2(text.contains(u8("U1 = „<h1 style=color:red>OK</h1>“ nie je číslo")),
             qPrintable(text));
}

void TestMainWindow::badFileLeavesTheDesign() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u8("zlý.mavek"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[MAVEK]\nformat=1\n[design]\nU1=70000\n");
    file.close();
    Window w;
    w.slider(2)->setValue(12);
    w.refresh();
    const QStringList before = w.shown();
    QVERIFY(!w.main->openDesign(path));
    QCOMPARE(w.messages.size(), 1);
    QVERIFY2(w.messages.first().contains(u8("zlý.mavek")), qPrintable(w.messages.first()));
    w.refresh();
    QCOMPARE(w.shown(), before);
    QVERIFY(w.main->currentFile().isEmpty());
}

void TestMainWindow::titleShowsFileAndModifiedMark() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u8("cvičenie.mavek"));
    Window w;
    const QString program = w.form.windowTitle();
    QCOMPARE(w.main->windowTitle(), program);
    QVERIFY(w.main->saveDesignAs(path));
    QCOMPARE(w.main->windowTitle(), program + u8(" – cvičenie.mavek[*]"));
    QVERIFY(!w.main->isWindowModified());
    w.slider(2)->setValue(12);
    w.refresh();
    w.main->updateModifiedMark(); // as the refresh tick does
    QVERIFY(w.main->isWindowModified());
    w.slider(2)->setValue(10); // back to what the file holds
    w.main->updateModifiedMark();
    QVERIFY(!w.main->isWindowModified());
}

void TestMainWindow::quitAsksOnlyWithUnsavedChanges_data() {
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("closes");
    QTest::newRow("never saved") << false << true << int(QMessageBox::Cancel) << 0 << true;
    QTest::newRow("saved, unchanged") << true << false << int(QMessageBox::Cancel) << 0 << true;
    QTest::newRow("changed, cancel") << true << true << int(QMessageBox::Cancel) << 1 << false;
    QTest::newRow("changed, discard") << true << true << int(QMessageBox::Discard) << 1 << true;
    QTest::newRow("changed, save") << true << true << int(QMessageBox::Save) << 1 << true;
}

void TestMainWindow::quitAsksOnlyWithUnsavedChanges() {
    QFETCH(bool, saved);
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(bool, closes);
    QTemporaryDir dir;
    const QString path = dir.filePath(u8("a.mavek"));
    Window w;
    w.answer = static_cast<QMessageBox::StandardButton>(answer);
    w.main->show();
    if (saved) {
        QVERIFY(w.main->saveDesignAs(path));
    }
    if (changed) {
        w.slider(4)->setValue(133);
        w.refresh();
    }
    // Koniec, the way the user quits; the frame's close box sends the same close event.
    QTest::mouseClick(w.form.findChild<QPushButton*>(u8("Koniec")), Qt::LeftButton);
    QCOMPARE(w.questions, questions);
    QCOMPARE(!w.main->isVisible(), closes);
    if (answer == QMessageBox::Save) {
        Window reopened;
        QVERIFY(reopened.main->openDesign(path));
        QCOMPARE(reopened.slider(4)->value(), 133);
    }
}

void TestMainWindow::recentFilesOpen() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u8("nedávny.mavek"));
    {
        Window w;
        w.slider(2)->setValue(24);
        w.refresh();
        QVERIFY(w.main->saveDesignAs(path));
    }
    Window w;
    QMenu* recent = nullptr;
    for (QMenu* menu : w.main->findChildren<QMenu*>()) {
        if (menu->title() == u8("&Naposledy otvorené")) {
            recent = menu;
        }
    }
    QVERIFY(recent != nullptr);
    QVERIFY(recent->isEnabled());
    QVERIFY(recent->actions().constFirst()->text().endsWith(QDir::toNativeSeparators(path)));
    recent->actions().constFirst()->trigger();
    QCOMPARE(w.slider(2)->value(), 24);
    QCOMPARE(w.main->currentFile(), QFileInfo(path).absoluteFilePath());
}

void TestMainWindow::openingAnotherAsksAboutUnsavedChanges_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("shownB"); // slider 4 after the open, 1/100 T
    QTest::addColumn<int>("savedB"); // in the first file afterwards
    QTest::newRow("cancel keeps the changes") << int(QMessageBox::Cancel) << 133 << 100;
    QTest::newRow("discard opens the other") << int(QMessageBox::Discard) << 120 << 100;
    QTest::newRow("save, then open") << int(QMessageBox::Save) << 120 << 133;
}

void TestMainWindow::openingAnotherAsksAboutUnsavedChanges() {
    QFETCH(int, answer);
    QFETCH(int, shownB);
    QFETCH(int, savedB);
    QTemporaryDir dir;
    const QString first = dir.filePath(u8("prvý.mavek"));
    const QString other = dir.filePath(u8("druhý.mavek"));
    {
        Window w;
        w.slider(4)->setValue(120);
        w.refresh();
        QVERIFY(w.main->saveDesignAs(other));
    }
    Window w;
    w.answer = static_cast<QMessageBox::StandardButton>(answer);
    QVERIFY(w.main->saveDesignAs(first));
    w.slider(4)->setValue(133);
    w.refresh();
    w.main->askOpenPath = [&other] { return QString(other); };
    const QList<QAction*> actions = w.main->findChildren<QAction*>();
    const auto open = std::find_if(actions.cbegin(), actions.cend(), [](const QAction* action) {
        return action->text() == u8("&Otvoriť…");
    });
    QVERIFY(open != actions.cend());
    (*open)->trigger();
    QCOMPARE(w.questions, 1);
    QCOMPARE(w.slider(4)->value(), shownB);
    Window check;
    QVERIFY(check.main->openDesign(first));
    QCOMPARE(check.slider(4)->value(), savedB);
}

// The save fails loudly: a message, the modified mark kept, the file on disk as it was.
void TestMainWindow::saveOntoFullDiskKeepsTheChanges() {
    if (const QString why = FullDisk::unavailable(); !why.isEmpty()) {
        QSKIP(qPrintable(why));
    }
    FullDisk disk;
    const QString path = disk.filePath(u8("plný.mavek"));
    Window w;
    QVERIFY(w.main->saveDesignAs(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    w.slider(2)->setValue(24);
    w.refresh();
    w.main->updateModifiedMark();
    QVERIFY(!disk.whileFull([&] { return w.main->saveDesign(); }));
    QCOMPARE(w.messages.size(), 1);
    QVERIFY2(w.messages.first().startsWith(u8("Súbor „plný.mavek“ sa nepodarilo uložiť: ")),
             qPrintable(w.messages.first()));
    QVERIFY(w.main->isDesignModified());
    QVERIFY(w.main->isWindowModified());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

// Save says in one line that the file is read-only and offers Save As; Save As onto it says so;
// the file stays as it was either way.
void TestMainWindow::readOnlyDesignIsNotReplaced() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u8("zamknutý.mavek"));
    Window w;
    QVERIFY(w.main->saveDesignAs(path));
    const QByteArray before = designFileText(w.form.designInputs());
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
    w.slider(2)->setValue(24);
    w.refresh();
    QVERIFY(!w.main->saveDesign());
    QCOMPARE(w.offers, QStringList{u8("Súbor „zamknutý.mavek“ je len na čítanie. Uložiť návrh do "
                                      "iného súboru?")});
    QVERIFY(w.main->isDesignModified());
    QVERIFY(!w.main->saveDesignAs(path));
    QCOMPARE(w.messages, QStringList{u8("Súbor „zamknutý.mavek“ sa nepodarilo uložiť: súbor je "
                                        "len na čítanie.")});
    QCOMPARE(fileBytes(path), before);
    // Save As chosen: the design goes to the other file, which is the current one from then on.
    w.acceptSaveAs = true;
    w.savePath = dir.filePath(u8("iný.mavek"));
    QVERIFY(w.main->saveDesign());
    QCOMPARE(w.main->currentFile(), w.savePath);
    QVERIFY(!w.main->isDesignModified());
    QCOMPARE(w.offers.size(), 2);
}

// The open design's own file is the PDF's input: Export PDF onto it is refused.
void TestMainWindow::pdfNeverOverTheDesign() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u8("návrh.mavek"));
    Window w;
    QVERIFY(w.main->saveDesignAs(path));
    const QByteArray before = fileBytes(path);
    QVERIFY(!before.isEmpty());
    QCOMPARE(w.main->exportPdf(path), u8("PDF „návrh.mavek“ sa nedá zapísať: je to vstupný súbor"));
    QCOMPARE(fileBytes(path), before);
    QCOMPARE(w.main->exportPdf(dir.filePath(u8("návrh.pdf"))), QString());
}

// A name of 255 bytes in a message box: its middle elided, its start and end shown, no word
// wider than the box keeps its lines.
void TestMainWindow::longNameElidedInTheMiddle() {
    QTemporaryDir dir;
    const QString name = QString(124, u'č') + u8("a.mavek");
    MainWindow main(",");
    QString text;
    int widest = 0;
    QTimer::singleShot(0, &main, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        text = box->text();
        for (const QString& word : text.split(u' ')) {
            widest = std::max(widest, box->fontMetrics().horizontalAdvance(word));
        }
        box->close();
    });
    QVERIFY(!main.openDesign(dir.filePath(name)));
    QVERIFY2(text.startsWith(u8("Súbor „čččč")), qPrintable(text));
    QVERIFY2(text.contains(u8("…")) && text.contains(u8("ča.mavek“")), qPrintable(text));
    QVERIFY(!text.contains(name));
    QVERIFY(widest <= 360);
}

// An ampersand is part of the name, not a mnemonic; a name that is not UTF-8 is kept by its
// bytes and opens from the menu.
void TestMainWindow::recentFilesShowNamesAsTheyAre() {
    QTemporaryDir dir;
    QList<NativePath> paths{NativePath(dir.filePath(u8("R&D.mavek")))};
#ifdef Q_OS_UNIX
    paths << NativePath::fromArgument((QFile::encodeName(dir.path()) + "/n\xff.mavek").constData());
#endif
    for (const NativePath& path : paths) {
        Window w;
        w.slider(2)->setValue(24);
        w.refresh();
        QVERIFY(w.main->saveDesignAs(path));
    }
    Window w;
    QMenu* recent = nullptr;
    for (QMenu* menu : w.main->findChildren<QMenu*>()) {
        if (menu->title() == u8("&Naposledy otvorené")) {
            recent = menu;
        }
    }
    QVERIFY(recent != nullptr);
    const QList<QAction*> actions = recent->actions();
    QVERIFY(actions.size() >= paths.size());
    const QString ampersand = actions.at(paths.size() - 1)->text();
    QVERIFY2(ampersand.endsWith(QDir::toNativeSeparators(dir.path()) + QDir::separator() +
                                u8("R&&D.mavek")),
             qPrintable(ampersand));
    actions.first()->trigger();
    QCOMPARE(w.messages, QStringList{});
    QCOMPARE(w.slider(2)->value(), 24);
    QVERIFY(w.main->currentPath() == paths.last().absolute());
    QVERIFY(w.main->windowTitle().contains(paths.last().fileName()));
#ifdef Q_OS_UNIX
    ::unlink(paths.last().native().constData()); // QTemporaryDir cannot name it
#endif
}

void TestMainWindow::newDesignStartsAfresh_data() {
    QTest::addColumn<bool>("inFile");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<int>("savedB"); // B in the file afterwards, 1/100 T
    QTest::newRow("no file: no question") << false << int(QMessageBox::Cancel) << true << 0;
    QTest::newRow("unsaved, cancel") << true << int(QMessageBox::Cancel) << false << 100;
    QTest::newRow("unsaved, discard") << true << int(QMessageBox::Discard) << true << 100;
    QTest::newRow("unsaved, save") << true << int(QMessageBox::Save) << true << 133;
}

// File → New puts every input where the program starts, the load side (Pk, Uk, cos, Pz), the
// construction and the sheet's choices included, unlike Reset, and leaves no file named.
void TestMainWindow::newDesignStartsAfresh() {
    QFETCH(bool, inFile);
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    QFETCH(int, savedB);
    QTemporaryDir dir;
    const QString path = dir.filePath(u8("starý.mavek"));
    Window w;
    w.answer = static_cast<QMessageBox::StandardButton>(answer);
    if (inFile) {
        QVERIFY(w.main->saveDesignAs(path));
    }
    w.slider(4)->setValue(133);
    w.slider(12)->setValue(120);
    w.slider(11)->setValue(9);
    w.slider(10)->setValue(-35);
    shellType(w);
    sheetChoices(w);
    w.refresh();
    const DesignInputs changed = w.form.designInputs();
    QAction* action = menuAction(*w.main, u8("&Súbor"), u8("No&vý"));
    QVERIFY(action != nullptr);
    action->trigger();
    QCOMPARE(w.questions, inFile ? 1 : 0);
    QVERIFY(w.form.designInputs() == (replaced ? DesignInputs{} : changed));
    QCOMPARE(w.main->currentFile().isEmpty(), replaced || !inFile);
    QCOMPARE(w.main->windowTitle().contains(u8("starý.mavek")), !replaced && inFile);
    QVERIFY(!w.main->isDesignModified() || !replaced);
    if (inFile) {
        const DesignFileResult file = readDesignFile(path);
        QVERIFY(file.inputs);
        QCOMPARE(file.inputs->B100, savedB);
    }
    if (replaced) {
        QCOMPARE(w.form.findChild<QLabel*>(u8("Label24"))->text(), u8("Straty nakrátko Pk = 4 W"));
        QCOMPARE(w.form.findChild<QLabel*>(u8("Label23"))->text(), u8("Nap. nakrátko Uk = 10,0 %"));
    }
}

// Each item of the File menu underlines a letter of its own, in every language.
void TestMainWindow::fileMenuMnemonicsDiffer() {
    Window w;
    for (QAction* top : w.main->menuBar()->actions()) {
        QSet<QChar> letters;
        for (const QAction* action : top->menu()->actions()) {
            const QString text = action->text();
            const qsizetype amp = text.indexOf(u'&');
            if (action->isSeparator() || amp < 0 || amp + 1 >= text.size()) {
                continue;
            }
            const QChar letter = text[amp + 1].toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(top->text() + u8(": ") + text));
            letters.insert(letter);
        }
    }
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
