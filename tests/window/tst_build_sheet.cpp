// SPDX-License-Identifier: MIT

#include "buildsheet/build_sheet.hpp"
#include "readouts/build_sheet_texts.hpp"
#include "tests/window/created_form.hpp"
#include "window/build_sheet_window.hpp"
#include "window/mavek.hpp"
#include "window/ui_language.hpp"
#include "window/winding_table.hpp"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QValidator>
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
    Window() : form(std::make_unique<TForm1>(",")) { createActive(*form); }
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
    void windingTableByKeys();
    void windingTableByMouse();
    void windingCellsEdit();
    void windingTapAndName();
    void windingCellsAreNamed();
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
        // A table's corner button selects the table, with no text to reach it by.
        if (qobject_cast<const QAbstractItemView*>(button->parent()) == nullptr) {
            texts << button->text();
        }
    }
    QString letters;
    for (const QString& text : texts) {
        const qsizetype amp = text.indexOf(u'&');
        QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(text));
        const QChar letter = text[amp + 1].toLower();
        QVERIFY2(!letters.contains(letter), qPrintable(text));
        letters += letter;
    }
    QCOMPARE(letters.size(), 21);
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

namespace {

struct Windings {
    explicit Windings(BuildSheetWindow* sheet)
        : table(*sheet->findChild<WindingTable*>(u8("windingTable"))), grid(table.table()),
          changes(sheet, &BuildSheetWindow::choicesChanged) {}
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        grid.setFocus();
        QTest::keyClick(&grid, key, modifiers);
    }
    std::vector<int> voltages(const BuildSheetWindow& sheet) const {
        std::vector<int> U10;
        for (const buildsheet::FurtherWinding& w : sheet.choices().further) {
            U10.push_back(w.U10);
        }
        return U10;
    }
    WindingTable& table;
    QTableWidget& grid;
    QSignalSpy changes;
};

} // namespace

// Insert adds a 6,3 V 1 A winding below the current row, Ctrl+Up and Ctrl+Down move the row,
// Delete removes it: each one change of the design, the sheet's lines following. Winding 2's
// row is neither moved nor removed; six further windings are the most.
void TestBuildSheet::windingTableByKeys() {
    Window w;
    BuildSheetWindow* sheet = w.open();
    const QStringList before = w.shown();
    Windings t(sheet);
    t.grid.setCurrentCell(0, WindingTable::voltageColumn);
    t.key(Qt::Key_Delete);
    t.key(Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(t.changes.count(), 0);
    t.key(Qt::Key_Insert);
    QCOMPARE(t.changes.count(), 1);
    QCOMPARE(sheet->choices().further.size(), std::size_t{1});
    QCOMPARE(t.grid.currentRow(), 1);
    QCOMPARE(line(*sheet, "U3"), u8("U3 = 6,3 V"));
    QCOMPARE(line(*sheet, "N3"), u8("N3 = 27 z")); // 6,3·4,20889 = 26,5
    QVERIFY(!line(*sheet, "S").isEmpty());
    QCOMPARE(sheet->shownLines().size(), 34 + 12 + 1);
    QCOMPARE(w.form->buildSheetChoices().further.size(), std::size_t{1});

    buildsheet::SheetChoices marked = sheet->choices();
    marked.further[0].U10 = 50;
    sheet->setChoices(marked);
    t.changes.clear();
    t.key(Qt::Key_Insert); // below winding 3: a new winding 4
    QCOMPARE(t.voltages(*sheet), (std::vector<int>{50, 63}));
    QCOMPARE(t.grid.currentRow(), 2);
    t.key(Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(t.voltages(*sheet), (std::vector<int>{63, 50}));
    QCOMPARE(t.grid.currentRow(), 1);
    t.key(Qt::Key_Up, Qt::ControlModifier); // not above winding 2
    t.key(Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(t.voltages(*sheet), (std::vector<int>{50, 63}));
    t.key(Qt::Key_Delete);
    QCOMPARE(t.voltages(*sheet), (std::vector<int>{50}));
    QCOMPARE(t.changes.count(), 4);
    QCOMPARE(t.grid.currentRow(), 1);
    for (int i = 0; i < 8; ++i) {
        t.key(Qt::Key_Insert);
    }
    QCOMPARE(sheet->choices().further.size(), buildsheet::furtherWindingsMaximum);
    QCOMPARE(t.changes.count(), 9);
    QVERIFY(!sheet->findChild<QPushButton*>(u8("insertWindingButton"))->isEnabled());
    QCOMPARE(line(*sheet, "R8t").left(6), u8("R8t = "));
    QCOMPARE(w.shown(), before); // the main window answers winding 2 alone
}

void TestBuildSheet::windingTableByMouse() {
    Window w;
    BuildSheetWindow* sheet = w.open();
    Windings t(sheet);
    auto* insert = sheet->findChild<QPushButton*>(u8("insertWindingButton"));
    auto* remove = sheet->findChild<QPushButton*>(u8("deleteWindingButton"));
    auto* up = sheet->findChild<QPushButton*>(u8("windingUpButton"));
    auto* down = sheet->findChild<QPushButton*>(u8("windingDownButton"));
    QVERIFY(!remove->isEnabled() && !up->isEnabled() && !down->isEnabled());
    QTest::mouseClick(insert, Qt::LeftButton);
    QTest::mouseClick(insert, Qt::LeftButton);
    QCOMPARE(t.grid.currentRow(), 2);
    QVERIFY(up->isEnabled() && !down->isEnabled() && remove->isEnabled());
    buildsheet::SheetChoices marked = sheet->choices();
    marked.further[1].U10 = 120;
    sheet->setChoices(marked);
    t.changes.clear();
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(t.voltages(*sheet), (std::vector<int>{120, 63}));
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(t.voltages(*sheet), (std::vector<int>{63, 120}));
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(t.voltages(*sheet), (std::vector<int>{63}));
    QCOMPARE(t.changes.count(), 3);
}

// U and I edited in their cells, each one change, in their steps; winding 2's U and I are the
// main window's.
void TestBuildSheet::windingCellsEdit() {
    Window w;
    BuildSheetWindow* sheet = w.open();
    Windings t(sheet);
    t.grid.setCurrentCell(0, 0);
    t.key(Qt::Key_Insert);
    QCOMPARE(t.grid.item(0, WindingTable::voltageColumn)->text(), u8("10,0"));
    QCOMPARE(t.grid.item(0, WindingTable::currentColumn)->text(), u8("30,00"));
    QVERIFY(!(t.grid.item(0, WindingTable::voltageColumn)->flags() & Qt::ItemIsEditable));

    t.changes.clear();
    QTableWidgetItem* U = t.grid.item(1, WindingTable::voltageColumn);
    t.grid.setCurrentItem(U);
    t.grid.editItem(U);
    auto* box = t.grid.findChild<QDoubleSpinBox*>();
    QVERIFY(box != nullptr);
    QCOMPARE(box->decimals(), 1);
    QCOMPARE(box->maximum(), 10000.0);
    box->setValue(12.6);
    QTest::keyClick(box, Qt::Key_Return); // the delegate commits on the next turn of the loop
    QTRY_COMPARE(sheet->choices().further[0].U10, 126);
    QCOMPARE(t.changes.count(), 1);
    QCOMPARE(t.grid.item(1, WindingTable::voltageColumn)->text(), u8("12,6"));

    QTableWidgetItem* I = t.grid.item(1, WindingTable::currentColumn);
    t.grid.setCurrentItem(I);
    t.grid.editItem(I);
    box = t.grid.findChild<QDoubleSpinBox*>();
    QCOMPARE(box->decimals(), 2);
    box->setValue(0.25);
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_COMPARE(sheet->choices().further[0].I100, 25);
    QCOMPARE(line(*sheet, "I3"), u8("I3 = 0,25 A"));
}

// The tap by Space, the name typed: one change each; a name with a control character or over
// 24 characters cannot be typed.
void TestBuildSheet::windingTapAndName() {
    Window w;
    BuildSheetWindow* sheet = w.open();
    Windings t(sheet);
    t.grid.setCurrentCell(0, 0);
    t.key(Qt::Key_Insert);
    t.changes.clear();
    t.grid.setCurrentCell(0, WindingTable::tapColumn);
    t.key(Qt::Key_Space);
    QVERIFY(sheet->choices().secondaryTap);
    QCOMPARE(line(*sheet, "N2/2"), u8("N2/2 = 21 z"));

    QTableWidgetItem* name = t.grid.item(1, WindingTable::nameColumn);
    t.grid.setCurrentItem(name);
    t.grid.editItem(name);
    auto* edit = t.grid.findChild<QLineEdit*>();
    QVERIFY(edit != nullptr);
    QString text = u8("a\tb");
    int at = 0;
    QCOMPARE(edit->validator()->validate(text, at), QValidator::Invalid);
    text = QString(25, QChar(u'x'));
    QCOMPARE(edit->validator()->validate(text, at), QValidator::Invalid);
    edit->setText(u8("<b>žhavenie</b>"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_COMPARE(sheet->choices().further[0].name, std::string("<b>žhavenie</b>"));
    QCOMPARE(t.changes.count(), 2);
}

// Every cell says which winding and what it is, with its value, in either language.
void TestBuildSheet::windingCellsAreNamed() {
    Window w;
    BuildSheetWindow* sheet = w.open();
    Windings t(sheet);
    buildsheet::SheetChoices choices = sheet->choices();
    choices.secondaryTap = true;
    choices.further = {{126, 25, false, "<b>žhavenie</b>"}};
    sheet->setChoices(choices);

    QCOMPARE(t.grid.item(1, WindingTable::voltageColumn)->data(Qt::AccessibleTextRole).toString(),
             u8("Napätie vinutia 3: 12,6"));
    QCOMPARE(t.grid.item(0, WindingTable::tapColumn)->data(Qt::AccessibleTextRole).toString(),
             u8("Stredná odbočka vinutia 2: áno"));
    QCOMPARE(t.grid.item(1, WindingTable::nameColumn)->data(Qt::AccessibleTextRole).toString(),
             u8("Názov vinutia 3: <b>žhavenie</b>"));
    for (int row = 0; row < t.grid.rowCount(); ++row) {
        for (int column = 0; column < t.grid.columnCount(); ++column) {
            QVERIFY(!t.grid.item(row, column)->data(Qt::AccessibleTextRole).toString().isEmpty());
        }
    }
    {
        UiTranslation translation;
        translation.install(u8("en"));
        QTRY_COMPARE(
            t.grid.item(1, WindingTable::voltageColumn)->data(Qt::AccessibleTextRole).toString(),
            u8("Voltage of winding 3: 12,6"));
        QCOMPARE(t.grid.horizontalHeaderItem(WindingTable::nameColumn)->text(), u8("Name"));
    }
    QTRY_COMPARE(
        t.grid.item(1, WindingTable::voltageColumn)->data(Qt::AccessibleTextRole).toString(),
        u8("Napätie vinutia 3: 12,6"));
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
