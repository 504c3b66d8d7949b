// SPDX-License-Identifier: MIT

#include "buildsheet/build_sheet.hpp"
#include "readouts/build_sheet_texts.hpp"
#include "window/build_sheet_window.hpp"
#include "window/mavek.hpp"
#include "window/ui_language.hpp"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QtTest>
#include <cmath>
#include <memory>

namespace {

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

// The window after its first refresh, shown and active so its shortcuts work, with the timers
// held still so each refresh is the test's own.
struct Window {
    Window() : form(std::make_unique<TForm1>(",")) {
        form->timer1().stop();
        form->timer2().stop();
        form->FormCreate();
        form->Timer1Timer();
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get())) {
            qFatal("window not active");
        }
    }
    template <class W> W* get(const QString& name) const {
        auto* w = form->findChild<W*>(name);
        if (w == nullptr) {
            qFatal("no control %s", qPrintable(name));
        }
        return w;
    }
    QScrollBar* slider(int n) const {
        return get<QScrollBar>(QStringLiteral("ScrollBar%1").arg(n));
    }
    BuildSheetWindow* open() const {
        form->showBuildSheet();
        BuildSheetWindow* sheet = form->buildSheet();
        if (sheet == nullptr || !QTest::qWaitForWindowExposed(sheet)) {
            qFatal("no build sheet");
        }
        return sheet;
    }
    // Every label text and slider position of the main window.
    QStringList shown() const {
        QStringList all;
        for (const QLabel* label : form->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            all << label->objectName() + u8(": ") + label->text();
        }
        for (int n = 1; n <= 12; ++n) {
            all << QString::number(slider(n)->value()) + u8("/") +
                       QString::number(slider(n)->maximum());
        }
        return all;
    }
    std::unique_ptr<TForm1> form;
};

QString line(const BuildSheetWindow& sheet, const char* symbol) {
    const QString prefix = u8(symbol) + u8(" = ");
    for (const QString& text : sheet.shownLines()) {
        if (text.startsWith(prefix)) {
            return text;
        }
    }
    return {};
}

} // namespace

class TestBuildSheet : public QObject {
    Q_OBJECT

private slots:
    void opensByKeyAndMenu_data();
    void opensByKeyAndMenu();
    void showsTheDefaultDesign();
    void linesCarryTheirMeaning();
    void followsTheDesignLive();
    void costsNothingWhileHidden();
    void choicesChangeTheSheetOnly();
    void stackOfASeriesLamination();
    void twoChambers();
    void mnemonicsAreDistinct_data();
    void mnemonicsAreDistinct();
    void useButtonsMoveTheirSliders_data();
    void useButtonsMoveTheirSliders();
    void copiedReportEndsWithTheSheet();
    void extremeDesignsShowNoNonFinite();
    void grownSheetGivesItsRoomToTheSection();
};

void TestBuildSheet::opensByKeyAndMenu_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("F2") << false;
    QTest::newRow("context menu") << true;
}

void TestBuildSheet::opensByKeyAndMenu() {
    QFETCH(bool, byMenu);
    Window w;
    const QStringList before = w.shown();
    if (byMenu) {
        auto* menu = w.form->findChild<QMenu*>();
        QVERIFY(menu != nullptr);
        QAction* item = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text() == u8("Podklady na navinutie")) {
                item = action;
            }
        }
        QVERIFY(item != nullptr);
        QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F2));
        item->trigger();
    } else {
        QTest::keyClick(w.form->windowHandle(), Qt::Key_F2);
    }
    QVERIFY(w.form->buildSheet() != nullptr);
    QTRY_VERIFY(w.form->buildSheet()->isVisible());
    QCOMPARE(w.form->buildSheet()->windowTitle(), u8("Podklady na navinutie"));
    QCOMPARE(w.shown(), before); // opening it changes nothing of the main window
}

void TestBuildSheet::showsTheDefaultDesign() {
    Window w;
    const BuildSheetWindow* sheet = w.open();
    const QStringList lines = sheet->shownLines();
    QCOMPARE(lines.size(), 34);
    QCOMPARE(lines.first(), u8("d1 = 0,710 mm"));
    QCOMPARE(line(*sheet, "d2"), u8("d2 = 3,550 mm"));
    QCOMPARE(line(*sheet, "d1iz"), u8("d1iz = 0,762 mm"));
    QVERIFY(line(*sheet, "jadro").startsWith(u8("jadro = UI ")));
    for (const QString& text : lines) {
        QVERIFY2(!text.contains(u8("nan"), Qt::CaseInsensitive) &&
                     !text.contains(u8("inf"), Qt::CaseInsensitive),
                 qPrintable(text));
    }
}

// Each line's label carries what the line means, for the mouse and for a screen reader, and
// keeps it as the sheet follows the design.
void TestBuildSheet::linesCarryTheirMeaning() {
    Window w;
    const BuildSheetWindow* sheet = w.open();
    QSet<QString> seen;
    for (const bool changed : {false, true}) {
        if (changed) {
            w.slider(2)->setValue(5);
            w.form->Timer1Timer();
        }
        int described = 0;
        for (QLabel* label : sheet->findChildren<QLabel*>()) {
            if (!sheet->shownLines().contains(label->text())) {
                continue;
            }
            const std::string symbol = label->text().section(u8(" = "), 0, 0).toStdString();
            const QString expected = QString::fromStdString(
                readouts::sheetLineDescription(symbol, readouts::SheetWords{}));
            QVERIFY2(!expected.isEmpty(), symbol.c_str());
            QCOMPARE(label->toolTip(), expected);
            QCOMPARE(label->accessibleDescription(), expected);
            QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Description),
                     expected);
            seen.insert(expected);
            ++described;
        }
        QCOMPARE(described, 34);
    }
    QCOMPARE(seen.size(), 34);
}

void TestBuildSheet::followsTheDesignLive() {
    Window w;
    const BuildSheetWindow* sheet = w.open();
    const QString d2 = line(*sheet, "d2");
    w.slider(2)->setValue(5); // U2 5 V: twice the secondary current
    w.form->Timer1Timer();
    QVERIFY(line(*sheet, "d2") != d2);
    const QString jadro = line(*sheet, "jadro");
    w.get<QRadioButton>(u8("RadioButton1"))->setChecked(true);
    w.form->Timer1Timer();
    QVERIFY2(line(*sheet, "jadro").startsWith(u8("jadro = EI ")), qPrintable(jadro));
}

void TestBuildSheet::costsNothingWhileHidden() {
    Window w;
    BuildSheetWindow* sheet = w.open();
    sheet->hide();
    const QStringList hidden = sheet->shownLines();
    w.slider(2)->setValue(5);
    w.form->Timer1Timer();
    QCOMPARE(sheet->shownLines(), hidden); // not computed while closed
    w.form->showBuildSheet();
    QVERIFY(sheet->shownLines() != hidden); // and up to date when opened
}

void TestBuildSheet::choicesChangeTheSheetOnly() {
    Window w;
    BuildSheetWindow* sheet = w.open();
    const QStringList before = w.shown();
    const QString pfe = line(*sheet, "PFe");
    sheet->findChild<QComboBox*>(u8("steelBox"))->setCurrentIndex(2); // M800-50A
    QVERIFY(line(*sheet, "PFe") != pfe);
    QCOMPARE(w.form->buildSheetChoices().steel, buildsheet::Steel::M800_50A);

    const QString d1iz = line(*sheet, "d1iz");
    sheet->findChild<QComboBox*>(u8("gradeBox"))->setCurrentIndex(1);
    QCOMPARE(line(*sheet, "d1iz"), u8("d1iz = 0,789 mm"));
    QVERIFY(d1iz != line(*sheet, "d1iz"));

    auto* core = sheet->findChild<QComboBox*>(u8("coreBox"));
    auto* a = sheet->findChild<QDoubleSpinBox*>(u8("customA"));
    QVERIFY(!a->isEnabled());
    core->setCurrentIndex(core->count() - 1); // custom dimensions, from the core shown
    QVERIFY(a->isEnabled());
    QCOMPARE(line(*sheet, "jadro"), u8("jadro = vlastné"));
    const QString aLine = line(*sheet, "a");
    a->setValue(a->value() + 5.0);
    QVERIFY(line(*sheet, "a") != aLine);
    QCOMPARE(w.form->buildSheetChoices().core, buildsheet::CoreChoice::custom);
    core->setCurrentIndex(1); // the smallest lamination of the series
    QCOMPARE(line(*sheet, "jadro"), u8("jadro = UI 30"));
    QCOMPARE(w.shown(), before);
}

// The default design on UI 90 (a = 30 mm) takes 38 mm from Sfe; a stack of 15 … 60 mm may be
// chosen instead, and the sheet still names the lamination.
void TestBuildSheet::stackOfASeriesLamination() {
    Window w;
    BuildSheetWindow* sheet = w.open();
    auto* core = sheet->findChild<QComboBox*>(u8("coreBox"));
    auto* check = sheet->findChild<QCheckBox*>(u8("stackCheck"));
    auto* stack = sheet->findChild<QSpinBox*>(u8("stackBox"));
    QVERIFY(!check->isEnabled() && !stack->isEnabled()); // the automatic core
    core->setCurrentIndex(core->findData(30));
    QCOMPARE(line(*sheet, "jadro"), u8("jadro = UI 90"));
    QCOMPARE(line(*sheet, "b"), u8("b = 38,0 mm"));
    QVERIFY(check->isEnabled() && !check->isChecked() && !stack->isEnabled());
    QCOMPARE(stack->value(), 38); // the stack from Sfe, shown

    // Chosen by the keyboard: the box starts from the stack shown and steps from it.
    check->setFocus();
    QTest::keyClick(check, Qt::Key_Space);
    QVERIFY(stack->isEnabled());
    QCOMPARE(w.form->buildSheetChoices().stack, 38);
    QCOMPARE(stack->minimum(), 15);
    QCOMPARE(stack->maximum(), 60);
    const QString bfe = line(*sheet, "Bfe");
    QTest::keyClick(stack, Qt::Key_Up);
    QCOMPARE(line(*sheet, "b"), u8("b = 39,0 mm"));
    stack->setValue(60);
    QCOMPARE(line(*sheet, "jadro"), u8("jadro = UI 90"));
    QCOMPARE(line(*sheet, "b"), u8("b = 60,0 mm"));
    QVERIFY(line(*sheet, "Bfe") != bfe); // a taller stack, less flux density
    QCOMPARE(w.form->buildSheetChoices().stack, 60);

    // Another lamination, another core or the other construction: from Sfe again.
    core->setCurrentIndex(core->findData(34));
    QVERIFY(!check->isChecked() && !stack->isEnabled());
    QCOMPARE(w.form->buildSheetChoices().stack, 0);
    core->setCurrentIndex(core->findData(30));
    check->setChecked(true);
    core->setCurrentIndex(0);
    QCOMPARE(w.form->buildSheetChoices().stack, 0);
    QVERIFY(!check->isEnabled());
    core->setCurrentIndex(core->findData(30));
    check->setChecked(true);
    QCOMPARE(w.form->buildSheetChoices().stack, 38);
    w.get<QRadioButton>(u8("RadioButton1"))->setChecked(true);
    w.form->Timer1Timer();
    QCOMPARE(w.form->buildSheetChoices().stack, 0);
    QVERIFY(!check->isChecked());
    QVERIFY(line(*sheet, "jadro").startsWith(u8("jadro = EI ")));
}

// Both windings side by side, each in its own chamber: the build is the larger of the two and
// needs no insulation between them, so it is less than on one chamber.
void TestBuildSheet::twoChambers() {
    Window w;
    BuildSheetWindow* sheet = w.open();
    const QStringList before = w.shown();
    auto* bobbin = sheet->findChild<QComboBox*>(u8("bobbinBox"));
    QCOMPARE(bobbin->currentText(), u8("jednokomorová"));
    auto* core = sheet->findChild<QComboBox*>(u8("coreBox"));
    core->setCurrentIndex(core->findData(30)); // one lamination for both bobbins
    const QString single = line(*sheet, "w");
    bobbin->setFocus();
    QTest::keyClick(bobbin, Qt::Key_Down);
    QCOMPARE(bobbin->currentText(), u8("dvojkomorová"));
    QVERIFY(w.form->buildSheetChoices().bobbin == buildsheet::Bobbin::split);
    const buildsheet::BuildSheet& split = sheet->sheet();
    QVERIFY(split.bobbin == buildsheet::Bobbin::split);
    QVERIFY(line(*sheet, "w") != single);
    const long double wider = std::max(split.primary.build, split.secondary.build);
    QVERIFY(std::fabs(split.build - (1.0L + wider + 0.3L)) < 1e-9L);
    QCOMPARE(line(*sheet, "jadro"), u8("jadro = UI 90"));
    QCOMPARE(w.shown(), before);
}

void TestBuildSheet::mnemonicsAreDistinct_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("Slovak") << u8("sk");
    QTest::newRow("English") << u8("en");
}

// Alt and a letter reaches one control only, in each language's texts.
void TestBuildSheet::mnemonicsAreDistinct() {
    QFETCH(QString, language);
    UiTranslation translation;
    translation.install(language);
    Window w;
    BuildSheetWindow* sheet = w.open();
    QStringList texts;
    for (const QLabel* label : sheet->findChildren<QLabel*>()) {
        if (label->buddy() != nullptr) {
            texts << label->text();
        }
    }
    for (const QAbstractButton* button : sheet->findChildren<QAbstractButton*>()) {
        texts << button->text();
    }
    QString letters;
    for (const QString& text : texts) {
        const qsizetype amp = text.indexOf(u'&');
        QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(text));
        const QChar letter = text[amp + 1].toLower();
        QVERIFY2(!letters.contains(letter), qPrintable(text));
        letters += letter;
    }
    QCOMPARE(letters.size(), 11);
    QCOMPARE(sheet->findChild<QLabel*>(u8("bobbinBoxLabel"))->text(),
             language == u8("en") ? u8("&Bobbin:") : u8("&Kostra:"));
}

void TestBuildSheet::useButtonsMoveTheirSliders_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("slider");
    QTest::addColumn<QString>("label");
    QTest::newRow("Pk from the winding") << u8("usePkButton") << 11 << u8("Label24");
    QTest::newRow("L of the core") << u8("useLButton") << 7 << u8("Label7");
}

void TestBuildSheet::useButtonsMoveTheirSliders() {
    QFETCH(QString, button);
    QFETCH(int, slider);
    QFETCH(QString, label);
    Window w;
    BuildSheetWindow* sheet = w.open();
    const buildsheet::BuildSheet& computed = sheet->sheet();
    const long double wanted = slider == 11 ? computed.PCu : computed.core.lFe;
    const int expected = static_cast<int>(std::floor(wanted + 0.5L));
    QVERIFY(expected != w.slider(slider)->value());
    QTest::mouseClick(sheet->findChild<QPushButton*>(button), Qt::LeftButton);
    QCOMPARE(w.slider(slider)->value(), expected);
    // The slider's handler ran, as for a user's move: its readout follows at once.
    QVERIFY(w.get<QLabel>(label)->text().contains(QString::number(expected)));
}

void TestBuildSheet::copiedReportEndsWithTheSheet() {
    Window w;
    w.form->activateWindow();
    QTest::keyClick(w.form->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    const QStringList copied = QApplication::clipboard()->mimeData()->text().split(u8("\n"));
    const qsizetype gap = copied.indexOf(QString());
    QVERIFY(gap > 0);
    QCOMPARE(copied[gap + 1], u8("Podklady na navinutie"));
    // The sheet's lines as the sheet would show them, though it was never opened.
    const QStringList shown = w.open()->shownLines();
    QCOMPARE(copied.mid(gap + 2, shown.size()), shown);
    QVERIFY(QApplication::clipboard()->mimeData()->html().contains(
        u8("<tr><td>d1</td><td>0,710 mm</td></tr>")));
}

void TestBuildSheet::extremeDesignsShowNoNonFinite() {
    Window w;
    BuildSheetWindow* sheet = w.open();
    auto* core = sheet->findChild<QComboBox*>(u8("coreBox"));
    for (const bool high : {false, true}) {
        for (const int coreIndex : {0, 1, core->count() - 1}) {
            for (int n = 1; n <= 8; ++n) {
                w.slider(n)->setValue(high ? w.slider(n)->maximum() : w.slider(n)->minimum());
            }
            w.form->Timer1Timer();
            core->setCurrentIndex(std::min(coreIndex, core->count() - 1));
            for (const QString& text : sheet->shownLines()) {
                QVERIFY2(!text.contains(u8("nan"), Qt::CaseInsensitive) &&
                             !text.contains(u8("inf"), Qt::CaseInsensitive),
                         qPrintable(text));
            }
        }
    }
}

// Grown, the drawing of the winding takes the height and the columns share the width; at its
// least every line of the sheet is shown whole.
void TestBuildSheet::grownSheetGivesItsRoomToTheSection() {
    const Window w;
    BuildSheetWindow& sheet = *w.open();
    sheet.resize(sheet.minimumSizeHint());
    QTRY_COMPARE(sheet.size(), sheet.minimumSizeHint());
    QCoreApplication::processEvents();
    for (const QLabel* label : sheet.findChildren<QLabel*>()) {
        if (label->isVisible() && !label->wordWrap()) {
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        }
    }
    const auto* section = w.form->findChild<QWidget*>(u8("sectionView"));
    const auto* wire = w.form->findChild<QWidget*>(u8("wireGroup"));
    QVERIFY(section != nullptr && wire != nullptr);
    const QSize sectionBefore = section->size();
    const int wireBefore = wire->width();
    sheet.resize(sheet.size() + QSize(300, 200));
    QTRY_COMPARE(section->height(), sectionBefore.height() + 200);
    QVERIFY(section->width() > sectionBefore.width());
    QVERIFY(wire->width() > wireBefore);
}

QTEST_MAIN(TestBuildSheet)
#include "tst_build_sheet.moc"
