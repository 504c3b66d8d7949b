// SPDX-License-Identifier: MIT

#include "window/build_sheet_window.hpp"
#include "window/design_history.hpp"
#include "window/main_window.hpp"
#include "window/mavek.hpp"
#include "window/optimiser_window.hpp"
#include "window/ui_language.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

// Undo and redo of the design: what a step is (a burst, a drag, typing once committed), that
// undo puts back exactly what was shown before and redo what was shown after, and how the
// history lives with the file (the modified mark, New and Open).

namespace {

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

// The program's window after its first refresh, with the build sheet open. The timers are
// held still: `settle` runs the refreshes the ticks after a change would. The history's clock
// is the test's.
struct Window {
    Window() : main(std::make_unique<MainWindow>(",")), form(main->form()) {
        form.timer1().stop();
        form.timer2().stop();
        form.setBeep([] {});
        form.FormCreate();
        form.Timer1Timer();
        main->askToSave = [] { return QMessageBox::Discard; };
        form.history().setClock([this] { return now; });
        main->show();
        form.showBuildSheet();
        sheet = form.buildSheet();
        if (!QTest::qWaitForWindowExposed(main.get()) || !QTest::qWaitForWindowExposed(sheet)) {
            qFatal("no window");
        }
        settle();
    }
    QScrollBar* slider(int n) const {
        return form.findChild<QScrollBar*>(QStringLiteral("ScrollBar%1").arg(n));
    }
    template <class Control> Control* sheetControl(const char* name) const {
        return sheet->findChild<Control*>(QLatin1String(name));
    }
    template <class Control> Control* formControl(const char* name) const {
        return form.findChild<Control*>(QLatin1String(name));
    }
    OptimiserWindow& optimiser() {
        form.showOptimiser();
        return *form.optimiser();
    }
    void settle() const { form.liveDesign().settle(); }
    int steps() const { return form.history().stack().count(); }
    void undo() const {
        form.undoAction()->trigger();
        settle();
    }
    void redo() const {
        form.redoAction()->trigger();
        settle();
    }
    void activate(QWidget& window) const {
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window)) {
            qFatal("not active");
        }
    }

    // What a step must put back: the live design's state, and what the form and the sheet
    // show of it.
    struct Shown {
        LiveDesign::State state;
        QStringList texts;
    };
    Shown shown() const {
        Shown shown{form.liveDesign().state(), {}};
        for (int n = 1; n <= 25; ++n) {
            shown.texts
                << formControl<QLabel>(qPrintable(QStringLiteral("Label%1").arg(n)))->text();
        }
        for (int n = 1; n <= LiveDesign::sliderCount; ++n) {
            const QScrollBar* bar = slider(n);
            shown.texts << QStringLiteral("ScrollBar%1 %2 [%3, %4]")
                               .arg(n)
                               .arg(bar->value())
                               .arg(bar->minimum())
                               .arg(bar->maximum());
        }
        shown.texts << (formControl<QRadioButton>("RadioButton1")->isChecked() ? u8("shell")
                                                                               : u8("core"));
        shown.texts << sheet->shownLines();
        for (const QComboBox* box : sheet->findChildren<QComboBox*>()) {
            shown.texts << box->objectName() + u8(" ") + box->currentText();
        }
        for (const QAbstractSpinBox* box : sheet->findChildren<QAbstractSpinBox*>()) {
            shown.texts << box->objectName() + u8(" ") + box->text();
        }
        return shown;
    }

    std::unique_ptr<MainWindow> main;
    TForm1& form;
    BuildSheetWindow* sheet = nullptr;
    qint64 now = 0; // ms
};

using Action = std::function<void(Window&)>;

void wheel(QWidget& widget, int notches) {
    const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
    QWheelEvent event(at, widget.mapToGlobal(at), {}, {0, notches * 120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}

// The thumb's centre, where a press starts a drag.
QPoint thumbOf(const QScrollBar& bar) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.state |= QStyle::State_Horizontal;
    return bar.style()
        ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar)
        .center();
}

void mouseMoveHeld(QWidget& widget, QPoint to) {
    QMouseEvent event(QEvent::MouseMove, to, widget.mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void selectAllAndType(QAbstractSpinBox& box, const QString& text) {
    box.setFocus();
    box.selectAll();
    QTest::keyClicks(&box, text);
}

} // namespace

Q_DECLARE_METATYPE(Action)

class TestDesignHistory : public QObject {
    Q_OBJECT

private slots:
    void eachChangeUndoneAndRedone_data();
    void eachChangeUndoneAndRedone();
    void burstsOfKeysAndWheelTurns_data();
    void burstsOfKeysAndWheelTurns();
    void pressToReleaseIsOneStep();
    void typingIsOneStepOnceCommitted_data();
    void typingIsOneStepOnceCommitted();
    void aNewChangeDropsTheRedo();
    void modifiedMarkThroughSaveUndoAndRedo();
    void keysInEveryWindow_data();
    void keysInEveryWindow();
    void namesFollowTheLanguage();
};

void TestDesignHistory::eachChangeUndoneAndRedone_data() {
    QTest::addColumn<Action>("setup");
    QTest::addColumn<Action>("change");
    QTest::addColumn<QString>("name");
    const Action none = [](Window&) {};
    const auto click = [](const char* name) -> Action {
        return [name](Window& w) {
            auto* button = w.formControl<QAbstractButton>(name);
            button = button != nullptr ? button : w.sheetControl<QAbstractButton>(name);
            button->click();
        };
    };
    const auto choose = [](const char* box, int index) -> Action {
        // A negative index counts from the end: -1 is the last item.
        return [box, index](Window& w) {
            QComboBox& choices = *w.sheetControl<QComboBox>(box);
            choices.setCurrentIndex(index < 0 ? choices.count() + index : index);
        };
    };
    const auto move = [](int slider, int value) -> Action {
        return [slider, value](Window& w) { w.slider(slider)->setValue(value); };
    };
    const auto limit = [](std::size_t field, double value) -> Action {
        return [field, value](Window& w) { w.optimiser().limitBox(field)->setValue(value); };
    };
    const Action shell = click("RadioButton1");
    const Action series = choose("coreBox", 3);

    QTest::newRow("a slider's key")
        << none << Action([](Window& w) { QTest::keyClick(w.slider(2), Qt::Key_Right); })
        << u8("Napätie sek. vinutia");
    QTest::newRow("a slider's wheel") << none << Action([](Window& w) { wheel(*w.slider(4), -1); })
                                      << u8("Indukcia magnet. poľa");
    QTest::newRow("shell type") << none << shell << u8("Transformátor plášťový");
    QTest::newRow("core type") << shell << click("RadioButton2") << u8("Transformátor jadrový");
    // The refresh moves sliders 1 to 8 to the default design only after the click.
    QTest::newRow("Reset") << Action([](Window& w) {
        for (const auto& [slider, value] :
             {std::pair{1, 400}, {3, 120}, {8, 50}, {9, 40}, {10, -30}}) {
            w.slider(slider)->setValue(value);
        }
        w.formControl<QRadioButton>("RadioButton1")->click();
    }) << click("Reset") << u8("Reset");
    QTest::newRow("enamel grade") << none << choose("gradeBox", 1) << u8("Izolácia drôtu");
    QTest::newRow("core") << none << series << u8("Jadro");
    QTest::newRow("own stack") << series << click("stackCheck") << u8("Vlastný zväzok");
    QTest::newRow("steel") << none << choose("steelBox", 2) << u8("Plech");
    QTest::newRow("bobbin") << none << choose("bobbinBox", 1) << u8("Kostra");
    QTest::newRow("custom dimension") << choose("coreBox", -1) << Action([](Window& w) {
        QTest::keyClick(w.sheetControl<QDoubleSpinBox>("customA"), Qt::Key_Up);
    }) << u8("Šírka stĺpika a");
    QTest::newRow("Pk of the winding") << none << click("usePkButton") << u8("Použiť Pk z vinutia");
    QTest::newRow("L of the core") << none << click("useLButton") << u8("Použiť L jadra");
    QTest::newRow("optimiser limit") << none << limit(2, 80) << u8("Najväčšie oteplenie ΔT");
    QTest::newRow("optimiser price") << none << limit(4, 3.2) << u8("Cena plechu za kg");
    // Undo puts back the Pk the smaller rated power pulled down, and its maximum, rather
    // than what Sn's handler would make of them.
    QTest::newRow("rated power cuts Pk")
        << move(11, 30) << move(3, 100) << u8("Výkon transformátora");
    // At Uk 1 % a rated power of 80 VA falls back to 300 VA over two refreshes, and the
    // bound of Pk goes up from the 1 W of 150 VA to 3 W.
    QTest::newRow("rated power falls back") << Action([move](Window& w) {
        move(12, 10)(w);
        move(3, 150)(w);
    }) << move(3, 80) << u8("Výkon transformátora");
}

void TestDesignHistory::eachChangeUndoneAndRedone() {
    QFETCH(Action, setup);
    QFETCH(Action, change);
    QFETCH(QString, name);
    Window w;
    setup(w);
    w.settle();
    w.form.history().clear();
    const Window::Shown before = w.shown();

    change(w);
    w.settle();
    const Window::Shown after = w.shown();
    QVERIFY(after.state != before.state);
    QCOMPARE(w.steps(), 1);
    QCOMPARE(w.form.undoAction()->text(), u8("&Späť ") + name);
    QVERIFY(!w.form.redoAction()->isEnabled());

    w.undo();
    QCOMPARE(w.shown().texts, before.texts);
    QVERIFY(w.shown().state == before.state);
    QVERIFY(!w.form.undoAction()->isEnabled());
    QCOMPARE(w.form.undoAction()->text(), u8("&Späť"));
    QCOMPARE(w.form.redoAction()->text(), u8("&Znova ") + name);

    w.redo();
    QCOMPARE(w.shown().texts, after.texts);
    QVERIFY(w.shown().state == after.state);
    QCOMPARE(w.steps(), 1);
}

struct Touch {
    int slider;
    int direction; // +1 or -1
    bool wheel;    // else an arrow key
    qint64 at;     // ms
};

void TestDesignHistory::burstsOfKeysAndWheelTurns_data() {
    QTest::addColumn<QList<Touch>>("touches");
    QTest::addColumn<int>("steps");
    QTest::newRow("keys, each within 1 s of the last")
        << QList<Touch>{{2, 1, false, 0}, {2, 1, false, 1000}, {2, 1, false, 2000}} << 1;
    QTest::newRow("a pause of more than 1 s")
        << QList<Touch>{{2, 1, false, 0}, {2, 1, false, 1001}} << 2;
    QTest::newRow("wheel turns") << QList<Touch>{{4, 1, true, 0}, {4, 1, true, 400}} << 1;
    QTest::newRow("a key, then the wheel")
        << QList<Touch>{{4, 1, false, 0}, {4, 1, true, 300}} << 1;
    QTest::newRow("another slider between")
        << QList<Touch>{{2, 1, false, 0}, {5, 1, false, 100}, {2, 1, false, 200}} << 3;
    QTest::newRow("back where it began")
        << QList<Touch>{{2, 1, false, 0}, {2, -1, false, 300}} << 0;
}

void TestDesignHistory::burstsOfKeysAndWheelTurns() {
    QFETCH(QList<Touch>, touches);
    QFETCH(int, steps);
    Window w;
    const Window::Shown before = w.shown();
    for (const Touch& touch : touches) {
        w.now = touch.at;
        QScrollBar& bar = *w.slider(touch.slider);
        if (touch.wheel) {
            const int was = bar.value();
            wheel(bar, -touch.direction);
            QVERIFY(touch.direction > 0 ? bar.value() > was : bar.value() < was);
        } else {
            QTest::keyClick(&bar, touch.direction > 0 ? Qt::Key_Right : Qt::Key_Left);
        }
        w.form.Timer1Timer();
    }
    QCOMPARE(w.steps(), steps);
    for (int i = 0; i < steps; ++i) {
        w.undo();
    }
    QCOMPARE(w.shown().texts, before.texts);
}

// A drag and a click on the groove, each one step however many positions it passed and
// however many refreshes ran while the button was down; a key right after is another.
void TestDesignHistory::pressToReleaseIsOneStep() {
    Window w;
    w.activate(*w.main);
    QScrollBar& bar = *w.slider(7);
    const Window::Shown before = w.shown();
    const QPoint thumb = thumbOf(bar);
    QTest::mousePress(&bar, Qt::LeftButton, {}, thumb);
    QVERIFY(bar.isSliderDown());
    for (int dx = 10; dx <= 50; dx += 10) {
        mouseMoveHeld(bar, thumb + QPoint(dx, 0));
        w.form.Timer1Timer();
    }
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, thumb + QPoint(50, 0));
    w.settle();
    const Window::Shown dragged = w.shown();
    QVERIFY(bar.value() > before.state.sliders.at(6).value + 5);
    QCOMPARE(w.steps(), 1);

    const QPoint groove(bar.width() - 30, bar.height() / 2);
    QTest::mousePress(&bar, Qt::LeftButton, {}, groove);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, groove);
    QCOMPARE(bar.value(), dragged.state.sliders.at(6).value + 1);
    QTest::keyClick(&bar, Qt::Key_Right);
    QCOMPARE(w.steps(), 3);

    w.undo();
    w.undo();
    QCOMPARE(w.shown().texts, dragged.texts);
    w.undo();
    QCOMPARE(w.shown().texts, before.texts);
}

void TestDesignHistory::typingIsOneStepOnceCommitted_data() {
    QTest::addColumn<bool>("optimiser");
    QTest::addColumn<int>("commit"); // Qt::Key_Return, Qt::Key_Up, or 0 for focus out
    QTest::addColumn<int>("committed");
    // The sheet's stack follows the typing; the optimiser's limits follow the commit.
    QTest::newRow("sheet, Enter") << false << int(Qt::Key_Return) << 25;
    QTest::newRow("sheet, focus out") << false << 0 << 25;
    QTest::newRow("sheet, arrow step") << false << int(Qt::Key_Up) << 26;
    QTest::newRow("optimiser, Enter") << true << int(Qt::Key_Return) << 25;
    QTest::newRow("optimiser, arrow step") << true << int(Qt::Key_Up) << 26;
}

void TestDesignHistory::typingIsOneStepOnceCommitted() {
    QFETCH(bool, optimiser);
    QFETCH(int, commit);
    QFETCH(int, committed);
    Window w;
    QAbstractSpinBox* box = nullptr;
    std::function<int()> design;
    if (optimiser) {
        box = w.optimiser().limitBox(2); // the largest rise, K
        design = [&w] { return w.form.optimiserLimits().maxRise; };
    } else {
        w.sheetControl<QComboBox>("coreBox")->setCurrentIndex(3);
        w.sheetControl<QCheckBox>("stackCheck")->click();
        box = w.sheetControl<QSpinBox>("stackBox");
        design = [&w] { return w.form.buildSheetChoices().stack; };
    }
    w.settle();
    w.form.history().clear();
    w.activate(*box->window());
    const Window::Shown before = w.shown();
    const int start = design();
    const QString startText = box->text();
    QVERIFY(start != 25 && start != 26);

    selectAllAndType(*box, u8("25"));
    QCOMPARE(design(), optimiser ? start : 25);
    QCOMPARE(w.steps(), 0);
    // Ctrl+Z while typing takes back the typing, not the design's last step.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), startText);
    QCOMPARE(design(), start);
    QCOMPARE(w.steps(), 0);

    selectAllAndType(*box, u8("25"));
    if (commit == 0) {
        w.sheetControl<QComboBox>("gradeBox")->setFocus();
    } else {
        QTest::keyClick(box, static_cast<Qt::Key>(commit));
    }
    QCOMPARE(design(), committed);
    QCOMPARE(w.steps(), 1);
    // Once committed, Ctrl+Z in the box takes the design back to before the typing.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    w.settle();
    QCOMPARE(design(), start);
    QCOMPARE(w.shown().texts, before.texts);
    QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(design(), committed);
}

// A change after an undo drops what could have been redone, and one after an undo or a redo
// is a step of its own, even on the slider of the step before it and within a second of it.
void TestDesignHistory::aNewChangeDropsTheRedo() {
    Window w;
    QTest::keyClick(w.slider(2), Qt::Key_Right);
    w.settle();
    const Window::Shown first = w.shown();
    w.now = 5000;
    QTest::keyClick(w.slider(3), Qt::Key_Right);
    w.undo();
    QVERIFY(w.form.redoAction()->isEnabled());
    w.formControl<QRadioButton>("RadioButton1")->click();
    QVERIFY(!w.form.redoAction()->isEnabled());
    QCOMPARE(w.steps(), 2);
    w.undo();
    QCOMPARE(w.shown().texts, first.texts);

    w.now = 10000;
    QTest::keyClick(w.slider(5), Qt::Key_Right);
    w.settle();
    const Window::Shown fifth = w.shown();
    w.undo();
    w.redo();
    w.now = 10100;
    QTest::keyClick(w.slider(5), Qt::Key_Right);
    QCOMPARE(w.steps(), 3);
    w.undo();
    QCOMPARE(w.shown().texts, fifth.texts);
}

// The mark compares the inputs with the file's: undo and redo set and clear it as any change
// does. Save keeps the history; Open and New start a fresh one.
void TestDesignHistory::modifiedMarkThroughSaveUndoAndRedo() {
    Window w;
    QTest::keyClick(w.slider(2), Qt::Key_Right);
    w.undo();
    QVERIFY(!w.main->isWindowModified()); // no file, no mark
    w.redo();
    QVERIFY(!w.main->isWindowModified());

    QTemporaryDir dir;
    const QString path = dir.filePath(u8("návrh.mavek"));
    QVERIFY(w.main->saveDesignAs(path));
    QVERIFY(w.form.undoAction()->isEnabled());
    w.now = 2000;
    w.sheetControl<QComboBox>("steelBox")->setCurrentIndex(2);
    QVERIFY(w.main->isWindowModified());
    w.undo();
    QVERIFY(!w.main->isWindowModified());
    w.undo(); // past the save
    QVERIFY(w.main->isWindowModified());
    w.redo();
    QVERIFY(!w.main->isWindowModified());
    w.redo();
    QVERIFY(w.main->isWindowModified());

    w.undo();
    QVERIFY(w.form.redoAction()->isEnabled());
    QVERIFY(w.main->openDesign(path));
    QVERIFY(!w.form.undoAction()->isEnabled() && !w.form.redoAction()->isEnabled());
    QTest::keyClick(w.slider(2), Qt::Key_Right);
    w.undo();
    w.main->newDesign();
    QVERIFY(!w.form.undoAction()->isEnabled() && !w.form.redoAction()->isEnabled());
}

void TestDesignHistory::keysInEveryWindow_data() {
    QTest::addColumn<int>("window"); // 0 the main window, 1 the sheet, 2 the optimiser
    QTest::newRow("main window") << 0;
    QTest::newRow("build sheet") << 1;
    QTest::newRow("optimiser") << 2;
}

void TestDesignHistory::keysInEveryWindow() {
    QFETCH(int, window);
    Window w;
    QWidget* focus = w.slider(1);
    if (window == 1) {
        focus = w.sheetControl<QComboBox>("gradeBox");
    } else if (window == 2) {
        focus = w.optimiser().limitBox(0);
    }
    w.activate(*focus->window());
    focus->setFocus();
    const int start = w.slider(2)->value();
    QTest::keyClick(w.slider(2), Qt::Key_Right);
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.slider(2)->value(), start);
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w.slider(2)->value(), start + 1);
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(focus, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(w.slider(2)->value(), start + 1);

    const QMenu* edit = w.main->menuBar()->actions().at(1)->menu();
    QVERIFY(edit->actions().contains(w.form.undoAction()));
    QVERIFY(edit->actions().contains(w.form.redoAction()));
}

void TestDesignHistory::namesFollowTheLanguage() {
    UiTranslation translation;
    translation.install(u8("sk"));
    Window w;
    QTest::keyClick(w.slider(2), Qt::Key_Right);
    QCOMPARE(w.form.undoAction()->text(), u8("&Späť Napätie sek. vinutia"));
    translation.install(u8("en"));
    QCoreApplication::processEvents();
    QCOMPARE(w.form.undoAction()->text(), u8("&Undo Secondary voltage"));
    w.undo();
    QCOMPARE(w.form.redoAction()->text(), u8("&Redo Secondary voltage"));
    translation.install(u8("sk"));
    QCoreApplication::processEvents();
    QCOMPARE(w.form.redoAction()->text(), u8("&Znova Napätie sek. vinutia"));
}

QTEST_MAIN(TestDesignHistory)
#include "tst_design_history.moc"
