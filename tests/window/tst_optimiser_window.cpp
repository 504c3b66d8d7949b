// SPDX-License-Identifier: MIT

#include "buildsheet/kept_primary.hpp"
#include "chart/tchart.hpp"
#include "document/design_file.hpp"
#include "document/limit_words.hpp"
#include "document/optimiser_inputs.hpp"
#include "document/pk_bound.hpp"
#include "livedesign/evaluate_design.hpp"
#include "optimiser/core_front.hpp"
#include "window/build_sheet_window.hpp"
#include "window/design_history.hpp"
#include "window/main_window.hpp"
#include "window/mavek.hpp"
#include "window/optimiser_load.hpp"
#include "window/optimiser_window.hpp"
#include "window/ui_language.hpp"

#include <QAccessible>
#include <QAction>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// The program's window with the optimiser open and its first result shown; the timers run,
// so a change reaches the optimiser as it reaches it for a user.
struct Window {
    Window() : main(std::make_unique<MainWindow>(",")), form(main->form()) {
        form.setBeep([] {});
        form.FormCreate();
        form.Timer1Timer();
        form.Timer2Timer();
        main->report = [this](const QString& message) { messages << message; };
        main->askToSave = [] { return QMessageBox::Discard; };
        main->show();
        form.showOptimiser();
        optimiser = form.optimiser();
        if (optimiser == nullptr || !QTest::qWaitForWindowExposed(optimiser)) {
            qFatal("no optimiser");
        }
        if (!QTest::qWaitFor(
                [this] { return optimiser->shown().has_value() && !optimiser->searching(); },
                5000)) {
            qFatal("no result");
        }
    }
    QScrollBar* slider(int n) const {
        return form.findChild<QScrollBar*>(QStringLiteral("ScrollBar%1").arg(n));
    }
    const optimiser::Candidate& pick(optimiser::Pick p) const {
        return *optimiser->shown()->result.pick(p);
    }
    void editSheet(const std::function<void(buildsheet::SheetChoices&)>& edit) const {
        buildsheet::SheetChoices choices = form.buildSheetChoices();
        edit(choices);
        form.setBuildSheetChoices(choices);
    }
    // The default design's UI 90 on its own stack of 30 mm.
    void ownStack() const {
        editSheet([](buildsheet::SheetChoices& c) {
            c.core = buildsheet::CoreChoice::series;
            c.seriesWidth = 30;
            c.stack = 30;
        });
    }
    // Until the search shown is the one for where the window looks now.
    bool settled() const {
        const bool rated = optimiser->cores() == OptimiserWindow::Cores::sheets;
        return QTest::qWaitFor(
            [this, rated] {
                return !optimiser->searching() && optimiser->shown() &&
                       optimiser->shown()->rating.has_value() == rated;
            },
            5000);
    }
    std::unique_ptr<MainWindow> main;
    TForm1& form;
    OptimiserWindow* optimiser = nullptr;
    QStringList messages;
};

// Every text a screen reader gets from an interface and those under it.
void collectAccessibleTexts(QAccessibleInterface& node, QStringList& texts) {
    for (const QAccessible::Text kind :
         {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
        if (const QString text = node.text(kind); !text.isEmpty()) {
            texts << text;
        }
    }
    for (int i = 0; i < node.childCount(); ++i) {
        if (QAccessibleInterface* child = node.child(i)) {
            collectAccessibleTexts(*child, texts);
        }
    }
}

// The texts a user reads in a window: its labels and its groups' titles, shown now.
QStringList shownTexts(const QWidget& window) {
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) {
            texts << QString(label->text()).remove(u'&');
        }
    }
    for (const QGroupBox* group : window.findChildren<QGroupBox*>()) {
        if (group->isVisible() && !group->title().isEmpty()) {
            texts << QString(group->title()).remove(u'&');
        }
    }
    return texts;
}

// Digits in groups of three with this separator, as a number format does.
QString groupedBy(std::int64_t count, const QString& separator) {
    QString digits = QString::number(count);
    for (auto at = digits.size() - 3; at > 0; at -= 3) {
        digits.insert(at, separator);
    }
    return digits;
}

// What the rating of the design's core is, asked of the optimiser directly.
optimiser::Rating ratingOf(const DesignInputs& in) {
    return optimiser::rate(requirementsOf(evaluateDesign(in)), limitsOf(in.optimiser),
                           *ratedCoreOf(in), ratedPowersOf(in));
}

QString comma(long double value, int decimals) {
    return QString::number(static_cast<double>(value), 'f', decimals).replace(u'.', u',');
}

using Keys = std::function<void(OptimiserWindow&)>;
using DesignEdit = std::function<void(DesignInputs&)>;

} // namespace

Q_DECLARE_METATYPE(Keys)
Q_DECLARE_METATYPE(DesignEdit)
Q_DECLARE_METATYPE(optimiser::Limit)

class TestOptimiserWindow : public QObject {
    Q_OBJECT

private slots:
    void loadShowsThePointsSheet();
    void loadByKeyboard();
    void loadKeepsFurtherWindings();
    void pkCutToItsBound();
    void loadIsOneStepOfTheHistory();
    void followsTheRatingLive();
    void newerChangeCancelsTheOlder();
    void limitsSetTheModifiedMark();
    void windowsReadByAssistiveTechnology();
    void countsGroupedAsTheSystemFormatsNumbers();
    void roomTakenByTheChartAndTheTable();
    void labelsClearOfEachOtherAndThePoints_data();
    void labelsClearOfEachOtherAndThePoints();
    void furtherWindingsSearchedShownAndKept();
    void coresChosenByKeys_data();
    void coresChosenByKeys();
    void thisCoreRefusedForACoreThatFollowsSn_data();
    void thisCoreRefusedForACoreThatFollowsSn();
    void onlyThisCoreWithAKeptPrimary();
    void answerIsTheRating_data();
    void answerIsTheRating();
    void ratedDesignLoadedOnTheCore_data();
    void ratedDesignLoadedOnTheCore();
    void keptPrimaryPkOnlyWhereTheSheetKnowsIt_data();
    void keptPrimaryPkOnlyWhereTheSheetKnowsIt();
    void coresChoiceIsNoChangeOfTheDesign();
    void regulationLimitBox();
};

// The sheet of the loaded design is the sheet the search evaluated for the point, number for
// number: one model, one record.
void TestOptimiserWindow::loadShowsThePointsSheet() {
    Window w;
    QVERIFY(w.form.loadChart().focusPolicy() == Qt::NoFocus);
    QVERIFY(w.optimiser->frontChart().PointSelection());
    for (const optimiser::Pick p : optimiser::allPicks) {
        const optimiser::Candidate c = w.pick(p);
        w.optimiser->loadPoint(c);
        const DesignInputs in = w.form.settledDesignInputs();
        QCOMPARE(in.B100, c.B100);
        QCOMPARE(in.h10, c.h10);
        QVERIFY(in.sheet.core == buildsheet::CoreChoice::series);
        QCOMPARE(in.sheet.seriesWidth, c.a);
        QCOMPARE(in.sheet.stack, c.b);
        QCOMPARE(in.L, static_cast<int>(std::floor(c.lFe + 0.5L)));
        w.form.showBuildSheet();
        const buildsheet::BuildSheet& s = w.form.buildSheet()->sheet();
        QCOMPARE(s.core.seriesWidth, c.a);
        QCOMPARE(s.core.b, static_cast<long double>(c.b));
        QCOMPARE(s.primary.turns, c.N1);
        QCOMPARE(s.secondary.turns, c.N2);
        QVERIFY(s.core.Bfe == c.Bfe);
        QVERIFY(s.PCu == c.PCu);
        QVERIFY(s.PFe == c.PFe);
        QVERIFY(s.core.massFe == c.massFe);
        QVERIFY(s.temperatureRise == c.rise);
        QVERIFY(s.fill == c.fill);
        // With the default limits a pick shows none of the sheet's warnings about them.
        QVERIFY(!s.warnings.doesNotFit && !s.warnings.saturates && !s.warnings.currentDensity &&
                !s.warnings.hot);
        QVERIFY(w.optimiser->cutText().isEmpty());
    }
}

void TestOptimiserWindow::loadByKeyboard() {
    Window w;
    TChart& chart = w.optimiser->frontChart();
    w.optimiser->activateWindow();
    chart.setFocus();
    QTest::keyClick(&chart, Qt::Key_Right);
    QVERIFY(chart.SelectedPoint().has_value());
    const auto point =
        w.optimiser->candidateAt(chart.SelectedPoint()->series, chart.SelectedPoint()->index);
    QVERIFY(point.has_value());
    QTest::keyClick(&chart, Qt::Key_Return);
    const DesignInputs in = w.form.settledDesignInputs();
    QCOMPARE(in.B100, point->B100);
    QCOMPARE(in.sheet.stack, point->b);
}

// A point searched for the design without its further windings (a result the search has not
// yet followed to an edit of them): a load keeps the windings and takes Pk from the pair as the
// sheet computes it on the loaded core, the primary wound for the whole rating.
void TestOptimiserWindow::loadKeepsFurtherWindings() {
    Window w;
    QTRY_VERIFY(w.optimiser->shown() && !w.optimiser->searching());
    const optimiser::Candidate c = w.pick(optimiser::Pick::lightest);
    DesignInputs current = w.form.settledDesignInputs();
    current.sheet.further = {{1000, 100, false, "100 V"}};
    const LoadedInputs loaded = inputsLoading(current, c);
    QVERIFY(loaded.inputs.sheet.further == current.sheet.further);
    const EvaluatedDesign after = evaluateDesign(loaded.inputs);
    QCOMPARE(loaded.pkWanted, static_cast<int>(std::floor(after.sheet.pairPCu + 0.5L)));
    QVERIFY(loaded.pkWanted != static_cast<int>(std::floor(c.PCu + 0.5L)));
}

// At Uk = 1 % the bound of 300 VA is 3 W, below the copper loss of any point.
void TestOptimiserWindow::pkCutToItsBound() {
    Window w;
    w.slider(12)->setValue(10);
    QTRY_VERIFY(w.optimiser->shown() && !w.optimiser->searching());
    const optimiser::Candidate c = w.pick(optimiser::Pick::lightest);
    const LoadedInputs loaded = inputsLoading(w.form.settledDesignInputs(), c);
    QCOMPARE(loaded.pkBound, 3);
    QVERIFY(loaded.pkWanted > 3);
    QVERIFY(loaded.pkCut());
    w.optimiser->loadPoint(c);
    QCOMPARE(w.form.settledDesignInputs().Pk, 3);
    QCOMPARE(w.form.settledDesignInputs().Uk10, 10);
    QVERIFY2(w.optimiser->cutText().contains(QStringLiteral("3 W")),
             qPrintable(w.optimiser->cutText()));
    // A point whose Pk fits clears the note.
    w.slider(12)->setValue(850);
    QTRY_VERIFY(!w.optimiser->searching() && w.optimiser->shown()->requirements.Sn == 300);
    w.optimiser->loadPoint(w.pick(optimiser::Pick::lightest));
    QVERIFY(w.optimiser->cutText().isEmpty());
}

// A load is one step of the design's history: undone and redone whole, kept under the
// changes that follow it, and gone with the history when Open or New starts another design.
void TestOptimiserWindow::loadIsOneStepOfTheHistory() {
    Window w;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("návrh.mavek"));
    QVERIFY(w.main->saveDesignAs(path));
    QAction* undo = w.form.undoAction();
    QAction* redo = w.form.redoAction();
    QVERIFY(!undo->isEnabled());
    const DesignInputs before = w.form.settledDesignInputs();

    w.optimiser->loadPoint(w.pick(optimiser::Pick::efficient));
    const DesignInputs loaded = w.form.settledDesignInputs();
    QVERIFY(loaded != before);
    QCOMPARE(undo->text(), QStringLiteral("&Späť Použiť návrh"));
    // The refreshes that follow the load itself are part of it.
    QTest::qWait(3 * TForm1::chartIntervalMs);
    QCOMPARE(w.form.history().stack().count(), 1);
    undo->trigger();
    QVERIFY(w.form.settledDesignInputs() == before);
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    redo->trigger();
    QVERIFY(w.form.settledDesignInputs() == loaded);

    // A change after it no longer forgets it: each is undone in turn.
    w.slider(9)->setValue(50);
    QCOMPARE(w.form.history().stack().count(), 2);
    undo->trigger();
    QVERIFY(w.form.settledDesignInputs() == loaded);
    undo->trigger();
    QVERIFY(w.form.settledDesignInputs() == before);

    // Open, even of a file that holds the loaded design, and New start a fresh history.
    w.optimiser->loadPoint(w.pick(optimiser::Pick::cheapest));
    const QString cheapest = dir.filePath(QStringLiteral("loaded.mavek"));
    QVERIFY(writeDesignFile(cheapest, w.form.settledDesignInputs()).isEmpty());
    QVERIFY(undo->isEnabled());
    QVERIFY(w.main->openDesign(cheapest));
    QVERIFY(!undo->isEnabled() && !redo->isEnabled());
    w.optimiser->loadPoint(w.pick(optimiser::Pick::coolest));
    QVERIFY(undo->isEnabled());
    w.main->newDesign();
    QVERIFY(!undo->isEnabled() && !redo->isEnabled());
    QVERIFY(w.form.settledDesignInputs() == DesignInputs{});
}

void TestOptimiserWindow::followsTheRatingLive() {
    Window w;
    QCOMPARE(w.optimiser->shown()->requirements.Sn, 300);
    w.slider(3)->setValue(50);
    QTRY_VERIFY(!w.optimiser->searching() && w.optimiser->shown()->requirements.Sn == 50);
    QVERIFY(w.optimiser->shown()->result.feasible());
    QVERIFY(w.optimiser->statusText().contains(QStringLiteral("ms")));
    QCOMPARE(w.optimiser->frontChart().Model().pointSeries(OptimiserWindow::frontSeries).count(),
             static_cast<int>(w.optimiser->shown()->result.front.size()));
    // Hidden, it does not search; shown again, it catches up.
    w.optimiser->hide();
    w.slider(3)->setValue(120);
    QTest::qWait(3 * TForm1::chartIntervalMs);
    QVERIFY(!w.optimiser->searching());
    QCOMPARE(w.optimiser->shown()->requirements.Sn, 50);
    w.form.showOptimiser();
    QTRY_VERIFY(!w.optimiser->searching() && w.optimiser->shown()->requirements.Sn == 120);
}

// Two changes in a row: the first search is cancelled and its result, if any, dropped.
void TestOptimiserWindow::newerChangeCancelsTheOlder() {
    Window w;
    QSignalSpy shown(w.optimiser, &OptimiserWindow::resultShown);
    OptimiserLimits limits = w.form.optimiserLimits();
    limits.maxRise = 40;
    w.form.setOptimiserLimits(limits);
    QVERIFY(w.optimiser->searching());
    limits.maxRise = 80;
    w.form.setOptimiserLimits(limits);
    QTRY_VERIFY(!w.optimiser->searching());
    QTest::qWait(50);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(w.optimiser->shown()->limits.maxRise, 80.0L);
    QCOMPARE(w.optimiser->limitBox(2)->value(), 80.0);
}

void TestOptimiserWindow::limitsSetTheModifiedMark() {
    Window w;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("návrh.mavek"));
    QVERIFY(w.main->saveDesignAs(path));
    QVERIFY(!w.main->isWindowModified());
    QDoubleSpinBox* copper = w.optimiser->limitBox(5);
    copper->setValue(15.5);
    QCOMPARE(w.form.optimiserLimits().copperPrice100, 1550);
    QVERIFY(w.main->isWindowModified());
    QTRY_VERIFY(!w.optimiser->searching() && w.optimiser->shown()->limits.copperPrice == 15.5L);
    QVERIFY(w.main->saveDesign());
    QVERIFY(!w.main->isWindowModified());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("\ncopper-price=15.50\n"));
    // The default rule of the mass limit is the box's lowest value.
    QDoubleSpinBox* mass = w.optimiser->limitBox(3);
    mass->setValue(2.5);
    QCOMPARE(w.form.optimiserLimits().maxMass100, 250);
    mass->setValue(mass->minimum());
    QCOMPARE(w.form.optimiserLimits().maxMass100, 0);
    QCOMPARE(mass->text(), QStringLiteral("predvolené pravidlo"));
    // Opening a file shows its limits.
    QVERIFY(w.main->openDesign(path));
    QCOMPARE(copper->value(), 15.5);
    // A limit set elsewhere, the regulation limit of a file, outlives a change in another box.
    OptimiserLimits regulated = w.form.optimiserLimits();
    regulated.maxRegulation10 = 45;
    w.form.setOptimiserLimits(regulated);
    copper->setValue(16.0);
    QCOMPARE(w.form.optimiserLimits().copperPrice100, 1600);
    QCOMPARE(w.form.optimiserLimits().maxRegulation10, 45);
}

// Both are windows to a screen reader, with their titles for names, and every text shown in
// them, the search's status and the note on a cut Pk included, is read out.
void TestOptimiserWindow::windowsReadByAssistiveTechnology() {
    Window w;
    w.slider(12)->setValue(10);
    QTRY_VERIFY(w.optimiser->shown() && !w.optimiser->searching());
    w.optimiser->loadPoint(w.pick(optimiser::Pick::lightest));
    QVERIFY(!w.optimiser->cutText().isEmpty());
    w.form.showBuildSheet();
    for (QWidget* window :
         {static_cast<QWidget*>(w.optimiser), static_cast<QWidget*>(w.form.buildSheet())}) {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(window);
        QVERIFY(read != nullptr);
        QCOMPARE(read->role(), QAccessible::Window);
        QCOMPARE(read->text(QAccessible::Name), window->windowTitle());
        QStringList heard;
        collectAccessibleTexts(*read, heard);
        for (const QString& text : shownTexts(*window)) {
            QVERIFY2(heard.contains(text), qPrintable(text));
        }
    }
    QVERIFY(shownTexts(*w.optimiser).contains(w.optimiser->statusText()));
    QVERIFY(shownTexts(*w.optimiser).contains(w.optimiser->cutText()));
}

// Run under a Slovak and an English number format (ctest sets LC_ALL and the separator the
// test expects): the counts are grouped as that format groups them, in either language of
// the interface; the milliseconds keep the window's decimal separator.
void TestOptimiserWindow::countsGroupedAsTheSystemFormatsNumbers() {
    const QString expected = qEnvironmentVariable("MAVEK_EXPECT_GROUP_SEPARATOR");
    if (expected.isEmpty()) {
        QSKIP("run by ctest under a given locale");
    }
    const QString separator =
        expected == QLatin1String("comma") ? QStringLiteral(",") : QStringLiteral("\u00a0");
    Window w;
    UiTranslation translation;
    for (const char* language : {uiLanguage::slovak, uiLanguage::english}) {
        translation.install(QString::fromLatin1(language));
        const optimiser::Result& result = w.optimiser->shown()->result;
        QVERIFY(result.gridPoints >= 1000000);
        const QString status = w.optimiser->statusText();
        QVERIFY2(status.startsWith(groupedBy(result.gridPoints, separator) + u' '),
                 qPrintable(status));
        QVERIFY2(status.contains(groupedBy(result.evaluated, separator) + u' '),
                 qPrintable(status));
    }
}

// At its least the window shows every column whole; grown, the chart and the table's columns
// take the room.
void TestOptimiserWindow::roomTakenByTheChartAndTheTable() {
    Window w;
    OptimiserWindow& window = *w.optimiser;
    auto* table = window.findChild<QTableWidget*>();
    QVERIFY(table != nullptr);
    const TChart& chart = window.frontChart();
    const auto columnsWidth = [table] {
        int sum = 0;
        for (int column = 0; column < table->columnCount(); ++column) {
            sum += table->horizontalHeader()->sectionSize(column);
        }
        return sum;
    };
    window.resize(window.minimumSizeHint());
    QTRY_COMPARE(window.size(), window.minimumSizeHint());
    QCoreApplication::processEvents();
    for (int column = 0; column < table->columnCount(); ++column) {
        const QAbstractItemView& view = *table;
        QVERIFY2(table->horizontalHeader()->sectionSize(column) >=
                     std::max(view.sizeHintForColumn(column),
                              table->horizontalHeader()->sectionSizeHint(column)),
                 qPrintable(table->horizontalHeaderItem(column)->text()));
    }
    QCOMPARE(columnsWidth(), table->viewport()->width());
    const QSize tableBefore = table->size();
    const QSize chartBefore = chart.size();
    window.resize(window.size() + QSize(300, 200));
    QTRY_COMPARE(table->width(), tableBefore.width() + 300);
    QCOMPARE(columnsWidth(), table->viewport()->width());
    QCOMPARE(chart.size(), chartBefore + QSize(300, 200));
}

void TestOptimiserWindow::labelsClearOfEachOtherAndThePoints_data() {
    QTest::addColumn<int>("Sn");
    QTest::addColumn<bool>("shell");
    QTest::addColumn<QString>("language");
    for (const char* language : {uiLanguage::slovak, uiLanguage::english}) {
        for (const auto& [Sn, shell] : {std::pair{300, false}, std::pair{120, false},
                                        std::pair{20, false}, std::pair{1500, true}}) {
            QTest::addRow("%d VA %s, %s", Sn, shell ? "shell" : "core", language)
                << Sn << shell << QString::fromLatin1(language);
        }
    }
}

// Every label of a pick and of the design stands inside the plot, off every other label and
// every point's marker, at the window's least size and grown.
void TestOptimiserWindow::labelsClearOfEachOtherAndThePoints() {
    QFETCH(int, Sn);
    QFETCH(bool, shell);
    QFETCH(QString, language);
    Window w;
    UiTranslation translation;
    translation.install(language);
    w.form.findChild<QRadioButton*>(QStringLiteral("RadioButton1"))->setChecked(shell);
    w.slider(3)->setValue(Sn);
    QTRY_VERIFY(!w.optimiser->searching() && w.optimiser->shown()->requirements.Sn == Sn);
    const TChart& chart = w.optimiser->frontChart();
    const chart::ChartModel& model = chart.Model();
    for (const QSize& size :
         {w.optimiser->minimumSizeHint(), w.optimiser->minimumSizeHint() + QSize(300, 200)}) {
        w.optimiser->resize(size);
        QTRY_COMPARE(w.optimiser->size(), size);
        QCoreApplication::processEvents();
        const chart::ChartMapping mapping = chart.Mapping();
        const std::vector<chart::PointLabel> labels = chart.PointLabels();
        QVERIFY(labels.size() >= 3); // the picks, some merged, and the design
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const QRectF& box = labels[i].place.box;
            QVERIFY2(QRectF(mapping.plotRect()).contains(box), qPrintable(labels[i].text));
            for (std::size_t j = 0; j < i; ++j) {
                QVERIFY2(!box.intersects(labels[j].place.box),
                         qPrintable(labels[i].text + u'/' + labels[j].text));
            }
            for (int series = 0; series < model.pointSeriesCount(); ++series) {
                const double radius = model.pointSeries(series).markerSize() / 2.0;
                for (int index = 0; index < model.pointSeries(series).count(); ++index) {
                    const std::optional<QPointF> at = model.pixelOf(mapping, {series, index});
                    if (!at) {
                        continue;
                    }
                    const double dx = std::max({box.left() - at->x(), 0.0, at->x() - box.right()});
                    const double dy = std::max({box.top() - at->y(), 0.0, at->y() - box.bottom()});
                    QVERIFY2(std::hypot(dx, dy) > radius, qPrintable(labels[i].text));
                }
            }
        }
    }
}

// A design with further windings: the search is for all of them, the table shows every
// winding's turns and wire after h (a plain design's table keeps its columns), and a loaded
// point keeps the windings as they were, with Pk from the pair as the sheet's button sets it.
void TestOptimiserWindow::furtherWindingsSearchedShownAndKept() {
    Window w;
    const auto* table = w.optimiser->findChild<QTableWidget*>();
    QVERIFY(table != nullptr);
    const auto header = [table](int column) { return table->horizontalHeaderItem(column)->text(); };
    QCOMPARE(table->columnCount(), 9);
    QCOMPARE(header(4), QStringLiteral("m (kg)"));
    DesignInputs in = w.form.settledDesignInputs();
    const std::vector<buildsheet::FurtherWinding> further{{63, 100, false, "žhavenie"},
                                                          {120, 200, true, {}}};
    in.sheet.further = further;
    w.form.applyDesignInputs(in);
    QTRY_VERIFY(!w.optimiser->searching() &&
                w.optimiser->shown()->requirements.further.size() == 2);
    QCOMPARE(w.optimiser->shown()->result.furtherWindings, std::size_t{2});
    QCOMPARE(table->columnCount(), 17);
    const QStringList expected{u"N1"_qs,      u"N2"_qs,      u"N3"_qs,
                               u"N4"_qs,      u"d1 (mm)"_qs, u"d2 (mm)"_qs,
                               u"d3 (mm)"_qs, u"d4 (mm)"_qs, u"m (kg)"_qs};
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(header(4 + i), expected.at(i));
    }
    const optimiser::Candidate c = w.pick(optimiser::Pick::lightest);
    QCOMPARE(c.further.size(), std::size_t{2});
    QCOMPARE(table->item(0, 6)->text(), QString::number(c.further[0].turns));
    QCOMPARE(table->item(0, 11)->text(),
             QString::number(static_cast<double>(c.further[1].wire.d), 'f', 3).replace(u'.', u','));

    w.optimiser->loadPoint(c);
    const DesignInputs loaded = w.form.settledDesignInputs();
    QVERIFY(loaded.sheet.further == further);
    QCOMPARE(loaded.B100, c.B100);
    w.form.showBuildSheet();
    const buildsheet::BuildSheet& s = w.form.buildSheet()->sheet();
    QCOMPARE(s.further.size(), std::size_t{2});
    for (std::size_t j = 0; j < 2; ++j) {
        QCOMPARE(s.further[j].turns, c.further[j].turns);
        QVERIFY(s.further[j].wire.d == c.further[j].wire.d);
    }
    QVERIFY(s.PCu == c.PCu);
    QVERIFY(s.massCu() == c.massCu);
    QVERIFY(s.pairPCu < s.PCu);
    QCOMPARE(loaded.Pk, static_cast<int>(std::floor(s.pairPCu + 0.5L)));
    // The design's own point is the pick's, every winding's copper in its mass, within limits.
    QTRY_COMPARE(
        w.optimiser->frontChart().Model().pointSeries(OptimiserWindow::designSeries).count(), 1);
    const chart::ChartPoint* own =
        w.optimiser->frontChart().Model().pointSeries(OptimiserWindow::designSeries).point(0);
    QCOMPARE(own->x, static_cast<double>(c.mass));
    QCOMPARE(own->y, static_cast<double>(c.losses));
    QVERIFY(own->marker == chart::Marker::Filled);
}

void TestOptimiserWindow::coresChosenByKeys_data() {
    QTest::addColumn<Keys>("toThisCore");
    QTest::addColumn<Keys>("toAllCores");
    const auto alt = [](Qt::Key key) -> Keys {
        return [key](OptimiserWindow& window) { QTest::keyClick(&window, key, Qt::AltModifier); };
    };
    const auto arrow = [](OptimiserWindow::Cores from, Qt::Key key) -> Keys {
        return [from, key](OptimiserWindow& window) {
            window.coresButton(from).setFocus();
            QTest::keyClick(&window.coresButton(from), key);
        };
    };
    QTest::newRow("mnemonics") << alt(Qt::Key_T) << alt(Qt::Key_V);
    QTest::newRow("arrows") << arrow(OptimiserWindow::Cores::all, Qt::Key_Down)
                            << arrow(OptimiserWindow::Cores::sheets, Qt::Key_Up);
    // Tab from the chart reaches the choice, at its checked button.
    QTest::newRow("tab, then an arrow") << Keys([](OptimiserWindow& window) {
        const_cast<TChart&>(window.frontChart()).setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &window.coresButton(OptimiserWindow::Cores::all));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    }) << Keys([](OptimiserWindow&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up); });
}

// The choice by keys moves the search to the sheet's core, with its rating, and back; the mass
// limit's lowest value means no limit on one core.
void TestOptimiserWindow::coresChosenByKeys() {
    QFETCH(Keys, toThisCore);
    QFETCH(Keys, toAllCores);
    Window w;
    w.ownStack();
    OptimiserWindow& window = *w.optimiser;
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(window.coresButton(OptimiserWindow::Cores::sheets).isEnabled());
    for (const auto& [cores, name] : {std::pair{OptimiserWindow::Cores::all, "všetky jadrá"},
                                      std::pair{OptimiserWindow::Cores::sheets, "toto jadro"}}) {
        QCOMPARE(QAccessible::queryAccessibleInterface(&window.coresButton(cores))
                     ->text(QAccessible::Name),
                 QString::fromUtf8(name));
    }
    QVERIFY2(window.coresNote().contains(QStringLiteral("UI 90 × 30 mm")),
             qPrintable(window.coresNote()));
    QVERIFY(window.ratingLines().isEmpty());

    toThisCore(window);
    QTRY_VERIFY(window.cores() == OptimiserWindow::Cores::sheets);
    QVERIFY(window.coresButton(OptimiserWindow::Cores::sheets).isChecked());
    QVERIFY(w.settled());
    const FrontSearch::Found& found = *window.shown();
    QVERIFY(found.core && found.core->seriesWidth == 30 && found.core->geometry.b == 30.0L);
    QVERIFY(found.rating->feasible());
    QVERIFY(!window.ratingLines().isEmpty());
    for (const optimiser::Candidate& c : found.result.front) {
        QVERIFY(c.a == 30 && c.b == 30);
    }
    QCOMPARE(window.limitBox(3)->text(), QStringLiteral("bez obmedzenia"));

    toAllCores(window);
    QTRY_VERIFY(window.cores() == OptimiserWindow::Cores::all);
    QVERIFY(w.settled());
    QVERIFY(!window.shown()->core);
    QVERIFY(window.ratingLines().isEmpty());
    QCOMPARE(window.limitBox(3)->text(), QStringLiteral("predvolené pravidlo"));
}

void TestOptimiserWindow::thisCoreRefusedForACoreThatFollowsSn_data() {
    QTest::addColumn<DesignEdit>("follow");
    QTest::addColumn<QString>("why");
    QTest::newRow("automatic core")
        << DesignEdit([](DesignInputs& in) { in.sheet.core = buildsheet::CoreChoice::automatic; })
        << QStringLiteral("Automatické jadro sa riadi Sn");
    QTest::newRow("stack from Sfe") << DesignEdit([](DesignInputs& in) { in.sheet.stack = 0; })
                                    << QStringLiteral("Zväzok, ktorý dáva Sfe, sa riadi Sn");
}

// Chosen on a core of its own, "this core" gives way when the core comes to follow Sn: the
// window searches every core and says why; the choice comes back with a core of its own.
void TestOptimiserWindow::thisCoreRefusedForACoreThatFollowsSn() {
    QFETCH(DesignEdit, follow);
    QFETCH(QString, why);
    Window w;
    OptimiserWindow& window = *w.optimiser;
    QRadioButton& thisCore = window.coresButton(OptimiserWindow::Cores::sheets);
    w.ownStack();
    thisCore.setChecked(true);
    QVERIFY(w.settled());
    QVERIFY(window.shown()->rating);

    DesignInputs in = w.form.settledDesignInputs();
    follow(in);
    w.form.applyDesignInputs(in);
    QTRY_VERIFY(window.cores() == OptimiserWindow::Cores::all);
    QVERIFY(!thisCore.isEnabled());
    QVERIFY(window.coresButton(OptimiserWindow::Cores::all).isChecked());
    QVERIFY2(window.coresNote().contains(why), qPrintable(window.coresNote()));
    QVERIFY(window.coresNote().contains(QStringLiteral("hľadá sa na všetkých jadrách")));
    QVERIFY(shownTexts(window).contains(window.coresNote()));
    QCOMPARE(thisCore.accessibleDescription(), window.coresNote());
    QVERIFY(w.settled());
    QVERIFY(!window.shown()->core);
    // Its mnemonic does nothing while it is refused.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_T, Qt::AltModifier);
    QTest::qWait(200);
    QVERIFY(window.cores() == OptimiserWindow::Cores::all);

    w.ownStack();
    QTRY_VERIFY(window.cores() == OptimiserWindow::Cores::sheets);
    QVERIFY(w.settled());
}

// A kept primary is rewound on its own core only: "all cores" is refused, with the reason.
void TestOptimiserWindow::onlyThisCoreWithAKeptPrimary() {
    Window w;
    OptimiserWindow& window = *w.optimiser;
    w.ownStack();
    w.editSheet([](buildsheet::SheetChoices& c) { c.primary = buildsheet::Primary::kept; });
    QVERIFY(buildsheet::primaryKept(w.form.buildSheetChoices()));
    QTRY_VERIFY(window.cores() == OptimiserWindow::Cores::sheets);
    QVERIFY(!window.coresButton(OptimiserWindow::Cores::all).isEnabled());
    QVERIFY(window.coresButton(OptimiserWindow::Cores::sheets).isChecked());
    QVERIFY2(window.coresNote().startsWith(QStringLiteral("Primár je ponechaný")),
             qPrintable(window.coresNote()));
    QVERIFY(w.settled());
    QVERIFY(window.shown()->core);
    // Wound again, the window looks where the user last chose.
    w.editSheet([](buildsheet::SheetChoices& c) { c.primary = buildsheet::Primary::wound; });
    QTRY_VERIFY(window.cores() == OptimiserWindow::Cores::all);
    QVERIFY(window.coresButton(OptimiserWindow::Cores::all).isEnabled());
}

void TestOptimiserWindow::answerIsTheRating_data() {
    QTest::addColumn<DesignEdit>("core");
    QTest::addColumn<optimiser::Limit>("nearest");
    const auto series = [](DesignInputs& in) {
        in.sheet.core = buildsheet::CoreChoice::series;
        in.sheet.seriesWidth = 30;
        in.sheet.stack = 30;
    };
    const auto custom = [](buildsheet::CustomCore dimensions, int U2) {
        return DesignEdit([dimensions, U2](DesignInputs& in) {
            in.sheet.core = buildsheet::CoreChoice::custom;
            in.sheet.custom = dimensions;
            in.U2 = U2;
        });
    };
    QTest::newRow("UI 90 × 30") << DesignEdit(series) << optimiser::Limit::rise;
    QTest::newRow("custom core") << custom({250, 450, 125, 375}, 10)
                                 << optimiser::Limit::currentDensity;
    QTest::newRow("regulation and mass limits set") << DesignEdit([series](DesignInputs& in) {
        series(in);
        in.optimiser.maxRegulation10 = 50;
        in.optimiser.maxMass100 = 300;
    }) << optimiser::Limit::regulation;
    QTest::newRow("nothing feasible") << custom({50, 50, 30, 80}, 10) << optimiser::Limit::fit;
    QTest::newRow("65 000 VA reached")
        << custom({2000, 4000, 2000, 5000}, 230) << optimiser::Limit::none;
}

// The answer is the optimiser's rating of the core, with the figures of its design against the
// limits, the nearest named and in bold; read out by a screen reader, each value with its name.
void TestOptimiserWindow::answerIsTheRating() {
    QFETCH(DesignEdit, core);
    QFETCH(optimiser::Limit, nearest);
    Window w;
    OptimiserWindow& window = *w.optimiser;
    DesignInputs in = w.form.settledDesignInputs();
    core(in);
    w.form.applyDesignInputs(in);
    window.coresButton(OptimiserWindow::Cores::sheets).setChecked(true);
    QVERIFY(w.settled());
    const DesignInputs rated = w.form.settledDesignInputs();
    const optimiser::Rating expected = ratingOf(rated);
    const optimiser::Rating& shown = *window.shown()->rating;
    // Beside it, the front on this core for the design's own Sn, with the same limits.
    const optimiser::Result front = optimiser::searchCore(
        requirementsOf(evaluateDesign(rated)), limitsOf(rated.optimiser), *ratedCoreOf(rated));
    QCOMPARE(window.shown()->result.front.size(), front.front.size());
    if (const auto& lightest = front.pick(optimiser::Pick::lightest)) {
        QVERIFY(window.shown()->result.pick(optimiser::Pick::lightest)->mass == lightest->mass);
        const auto* table = window.findChild<QTableWidget*>();
        QCOMPARE(table->item(0, 1)->text(), lightest->a > 0 ? QStringLiteral("UI 90 × 30 mm")
                                                            : QStringLiteral("vlastné jadro"));
    }
    QCOMPARE(shown.Sn, expected.Sn);
    QCOMPARE(shown.limit, expected.limit);
    QCOMPARE(expected.limit, nearest);
    const QStringList lines = window.ratingLines();
    const QString all = lines.join(u'\n');
    if (!expected.feasible()) {
        QCOMPARE(
            lines,
            QStringList(
                {QStringLiteral("Neunesie v rámci obmedzení ani 10 VA."),
                 QStringLiteral("Najďalej za obmedzením je %1.").arg(limitWords(expected.limit))}));
        QVERIFY(!window.ratingUseButton().isEnabled());
        return;
    }
    QVERIFY(window.ratingUseButton().isEnabled());
    const optimiser::Candidate& c = *expected.design;
    QVERIFY(shown.design->B100 == c.B100 && shown.design->h10 == c.h10);
    QCOMPARE(lines.at(0), QStringLiteral("Najväčší výkon Sn = %1 VA").arg(*expected.Sn));
    QCOMPARE(lines.at(1), QStringLiteral("Najúčinnejší návrh pri ňom:\nB = %1 T, h = %2 A/mm²")
                              .arg(comma(c.B100 / 100.0L, 2), comma(c.h10 / 10.0L, 1)));
    QVERIFY2(lines.at(2).startsWith(QStringLiteral("N1 = %1, d1 = ").arg(c.N1)),
             qPrintable(lines.at(2)));
    const optimiser::RatingFigures f = optimiser::figuresOf(c, window.shown()->limits);
    const QString noLimit = QStringLiteral("bez obmedzenia");
    const QString regulationLimit =
        f.regulation.limit ? comma(*f.regulation.limit, 1) + QStringLiteral(" %") : noLimit;
    const QString massLimit =
        f.mass.limit ? comma(*f.mass.limit, 2) + QStringLiteral(" kg") : noLimit;
    const QStringList figures{
        QStringLiteral("Plnenie okna: %1 % / 90 %").arg(comma(f.fill.value, 1)),
        QStringLiteral("Indukcia Bfe: %1 T / 1,50 T").arg(comma(f.flux.value, 2)),
        QStringLiteral("Prúdová hustota J: %1 A/mm² / 4,5 A/mm²")
            .arg(comma(f.currentDensity.value, 2)),
        QStringLiteral("Oteplenie ΔT: %1 K / 60 K").arg(comma(f.rise.value, 1)),
        QStringLiteral("Úbytok napätia uR: %1 % / %2")
            .arg(comma(f.regulation.value, 1), regulationLimit),
        QStringLiteral("Účinnosť η: %1 %").arg(comma(f.efficiency.value, 1)),
        QStringLiteral("Hmotnosť m: %1 kg / %2").arg(comma(f.mass.value, 3), massLimit)};
    QCOMPARE(lines.mid(3, 7), figures);
    const bool reached = nearest == optimiser::Limit::none;
    QCOMPARE(expected.Sn == 65000, reached);
    QCOMPARE(lines.at(10),
             !reached
                 ? QStringLiteral("Najbližšie k obmedzeniu je %1.").arg(limitWords(expected.limit))
                 : QStringLiteral("Pri 65000 VA ešte nerozhoduje žiadne obmedzenie."));

    // Each value is labelled by its figure's name, and the nearest one stands out.
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    int bold = -1;
    for (int row = 0; row < figures.size(); ++row) {
        const QString name = figures.at(row).section(QStringLiteral(": "), 0, 0);
        const auto named = std::find_if(labels.begin(), labels.end(),
                                        [&name](const QLabel* l) { return l->text() == name; });
        QVERIFY2(named != labels.end(), qPrintable(name));
        QWidget* value = (*named)->buddy();
        QVERIFY(value != nullptr);
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(value);
        const auto relations = read->relations(QAccessible::Label);
        QVERIFY(std::any_of(relations.begin(), relations.end(), [&named](const auto& relation) {
            return relation.first->object() == *named;
        }));
        QVERIFY(static_cast<QLabel*>(value)->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        if ((*named)->font().bold()) {
            bold = row;
        }
    }
    const std::array<int, 7> rowOfLimit{0, 1, 2, 3, 4, 6, -1}; // by optimiser::Limit
    QCOMPARE(bold, rowOfLimit.at(static_cast<std::size_t>(nearest)));
    QStringList heard;
    collectAccessibleTexts(*QAccessible::queryAccessibleInterface(&window), heard);
    for (const QString& text : shownTexts(window)) {
        QVERIFY2(heard.contains(text), qPrintable(text));
    }
    QVERIFY(!all.isEmpty());
}

void TestOptimiserWindow::ratedDesignLoadedOnTheCore_data() {
    QTest::addColumn<DesignEdit>("core");
    const auto series = [](DesignInputs& in) {
        in.sheet.core = buildsheet::CoreChoice::series;
        in.sheet.seriesWidth = 30;
        in.sheet.stack = 30;
    };
    QTest::newRow("series lamination on its own stack") << DesignEdit(series);
    QTest::newRow("custom core") << DesignEdit([](DesignInputs& in) {
        in.sheet.core = buildsheet::CoreChoice::custom;
        in.sheet.custom = {250, 450, 125, 375};
    });
    QTest::newRow("kept primary with R1") << DesignEdit([series](DesignInputs& in) {
        series(in);
        in.sheet.primary = buildsheet::Primary::kept;
        in.sheet.kept = {60, 20, 360, 4500};
    });
}

// "Use the design of the largest power" sets Sn, B, h, Pk and L of the rated design and leaves
// the core as the sheet has it, as one change: the sheet shows what the rating promised, and one
// undo puts the design back exactly.
void TestOptimiserWindow::ratedDesignLoadedOnTheCore() {
    QFETCH(DesignEdit, core);
    Window w;
    OptimiserWindow& window = *w.optimiser;
    DesignInputs in = w.form.settledDesignInputs();
    core(in);
    w.form.applyDesignInputs(in);
    w.form.history().clear();
    QTRY_VERIFY(window.cores() == OptimiserWindow::Cores::sheets ||
                window.coresButton(OptimiserWindow::Cores::sheets).isEnabled());
    window.coresButton(OptimiserWindow::Cores::sheets).setChecked(true);
    QVERIFY(w.settled());
    const DesignInputs before = w.form.settledDesignInputs();
    const optimiser::Rating rating = *window.shown()->rating;
    QVERIFY(rating.feasible());
    const optimiser::Candidate& c = *rating.design;

    window.ratingUseButton().click();
    const DesignInputs loaded = w.form.settledDesignInputs();
    QCOMPARE(loaded.Sn, *rating.Sn);
    QCOMPARE(loaded.B100, c.B100);
    QCOMPARE(loaded.h10, c.h10);
    QCOMPARE(loaded.L, static_cast<int>(std::floor(c.lFe + 0.5L)));
    QVERIFY(loaded.sheet == before.sheet);
    w.form.showBuildSheet();
    const buildsheet::BuildSheet& s = w.form.buildSheet()->sheet();
    // Pk as the sheet's pair computes it, within the bound Sn and Uk give it (over the kept
    // primary the pair's copper at the largest power is above it).
    QCOMPARE(loaded.Pk, std::min(static_cast<int>(std::floor(s.pairPCu + 0.5L)),
                                 pkBound(loaded.Sn, loaded.Uk10)));
    const bool promised = s.secondary.turns == c.N2 && s.core.Bfe == c.Bfe && s.PCu == c.PCu &&
                          s.temperatureRise == c.rise && s.fill == c.fill;
    QVERIFY(promised);

    // On the front the window then shows, the design is a point within the limits.
    QVERIFY(w.settled());
    const auto& own = window.frontChart().Model().pointSeries(OptimiserWindow::designSeries);
    QCOMPARE(own.count(), 1);
    QVERIFY(own.point(0)->marker == chart::Marker::Filled);
    QTest::qWait(3 * TForm1::chartIntervalMs);
    QCOMPARE(w.form.history().stack().count(), 1);
    QCOMPARE(w.form.undoAction()->text(), QStringLiteral("&Späť Použiť návrh s najväčším výkonom"));
    w.form.undoAction()->trigger();
    QVERIFY(w.form.settledDesignInputs() == before);
    QVERIFY(!w.form.undoAction()->isEnabled());

    // A pick of the front on this core keeps the core and the design's Sn as well.
    QVERIFY(w.settled());
    if (const auto& pick = window.shown()->result.pick(optimiser::Pick::lightest)) {
        window.loadPoint(*pick);
        const DesignInputs picked = w.form.settledDesignInputs();
        QVERIFY(picked.sheet == before.sheet);
        QCOMPARE(picked.Sn, before.Sn);
        QCOMPARE(picked.B100, pick->B100);
    }
}

void TestOptimiserWindow::keptPrimaryPkOnlyWhereTheSheetKnowsIt_data() {
    QTest::addColumn<int>("R1_1000");
    QTest::newRow("R1 measured") << 1500;
    QTest::newRow("no R1") << 0;
}

// Over a kept primary a point of the front on its core sets Pk from the pair only where the
// sheet knows the primary's loss, from R1; without R1 Pk stays as the user set it.
void TestOptimiserWindow::keptPrimaryPkOnlyWhereTheSheetKnowsIt() {
    QFETCH(int, R1_1000);
    Window w;
    DesignInputs in = w.form.settledDesignInputs();
    in.sheet.core = buildsheet::CoreChoice::series;
    in.sheet.seriesWidth = 30;
    in.sheet.stack = 30;
    in.sheet.primary = buildsheet::Primary::kept;
    in.sheet.kept = {100, 20, 360, R1_1000};
    in.Sn = 150;
    in.Pk = 7;
    w.form.applyDesignInputs(in);
    QTRY_VERIFY(w.optimiser->cores() == OptimiserWindow::Cores::sheets);
    QVERIFY(w.settled());
    const std::optional<optimiser::Candidate>& pick =
        w.optimiser->shown()->result.pick(optimiser::Pick::efficient);
    QVERIFY(pick.has_value());
    w.optimiser->loadPoint(*pick);
    const DesignInputs loaded = w.form.settledDesignInputs();
    QVERIFY(loaded.sheet == in.sheet);
    QCOMPARE(loaded.B100, pick->B100);
    w.form.showBuildSheet();
    const buildsheet::BuildSheet& s = w.form.buildSheet()->sheet();
    QCOMPARE(s.pairLossKnown(), R1_1000 > 0);
    QCOMPARE(loaded.Pk, R1_1000 > 0 ? static_cast<int>(std::floor(s.pairPCu + 0.5L)) : 7);
}

// Where the window looks is its own setting: no step to undo, no mark of a change, nothing in
// the file.
void TestOptimiserWindow::coresChoiceIsNoChangeOfTheDesign() {
    Window w;
    w.ownStack();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("jadro.mavek"));
    QVERIFY(w.main->saveDesignAs(path));
    const QByteArray saved = designFileText(w.form.settledDesignInputs());
    w.form.history().clear();
    QRadioButton& thisCore = w.optimiser->coresButton(OptimiserWindow::Cores::sheets);
    thisCore.click();
    QVERIFY(w.settled());
    QTest::qWait(3 * TForm1::chartIntervalMs);
    QCOMPARE(w.form.history().stack().count(), 0);
    QVERIFY(!w.form.undoAction()->isEnabled());
    QVERIFY(!w.main->isWindowModified());
    QCOMPARE(designFileText(w.form.settledDesignInputs()), saved);
    // Opening the file again leaves the window where it looks.
    QVERIFY(w.main->openDesign(path));
    QVERIFY(w.optimiser->cores() == OptimiserWindow::Cores::sheets);
}

// The regulation limit's box: off at its lowest value, 0,1 … 50,0 % in steps of 0,1, each
// change one step of the history, saved and opened again with the design, and searched with.
void TestOptimiserWindow::regulationLimitBox() {
    Window w;
    QDoubleSpinBox& box = *w.optimiser->limitBox(OptimiserWindow::regulationBox);
    QCOMPARE(box.text(), QStringLiteral("bez obmedzenia"));
    QCOMPARE(box.minimum(), 0.0);
    QCOMPARE(box.maximum(), 50.0);
    QCOMPARE(box.singleStep(), 0.1);
    QCOMPARE(box.accessibleName(), QStringLiteral("Najväčší úbytok napätia uR"));
    w.form.history().clear();
    box.setValue(4.5);
    QCOMPARE(w.form.optimiserLimits().maxRegulation10, 45);
    QCOMPARE(w.form.history().stack().count(), 1);
    QTRY_VERIFY(!w.optimiser->searching() &&
                w.optimiser->shown()->limits.maxRegulation == std::optional<long double>(4.5L));
    for (const optimiser::Candidate& c : w.optimiser->shown()->result.front) {
        QVERIFY(c.regulation <= 4.5L);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("úbytok.mavek"));
    QVERIFY(w.main->saveDesignAs(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().endsWith("\nmax-regulation=4.5\n"));
    w.form.undoAction()->trigger();
    QCOMPARE(w.form.optimiserLimits().maxRegulation10, 0);
    QCOMPARE(box.text(), QStringLiteral("bez obmedzenia"));
    QVERIFY(w.main->openDesign(path));
    QCOMPARE(box.value(), 4.5);
}

QTEST_MAIN(TestOptimiserWindow)
#include "tst_optimiser_window.moc"
