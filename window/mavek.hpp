// SPDX-License-Identifier: MIT

#pragma once

// The main window, a view of the live design (livedesign/live_design.hpp), which holds every
// input, the record and the readout rows and runs the handlers and the refresh steps. The form
// mirrors it: each slider bound to its input through designFields, each label showing the row
// its readout last made, the radio buttons the construction; what the user does goes to the
// live design as one of its operations.
//
// Where things are:
// - mavek.ui: every control, its geometry, caption and tab order (design-time names); the
//   sliders' ranges and positions come from the live design.
// - mavek.cpp: binding the form to the live design, the timers (Timer1Timer runs the live
//   design's refresh, Timer2Timer rebuilds the chart) and the form's own handlers.
// - mavek_chrome.cpp: making the form, fonts, keys, placement, the language, the copy
//   commands and the build sheet's and the optimiser's windows.
// - readouts/readout_table.cpp: each of the 25 readouts once, with its label, its row, its
//   place in the report and the refresh step and slider handlers that rebuild it;
//   readout_labels.cpp binds Label1 to Label25 to it.
// - form_accessible.cpp: the frame role screen readers see; installed once at start-up.
// - copy_commands.cpp and document/design_report.cpp: the copied report, made of the rows the
//   labels show, and the chart as a picture.
// - build_sheet_window.cpp: the build sheet (wire, lamination, fit, losses), followed by every
//   refresh while shown.
//
// The view relies on Qt's control semantics, which are mapped deliberately:
// - QScrollBar::valueChanged fires for a user move and for a code change, never for an
//   unchanged value; the live design keeps the same rules for its sliders, so a position it
//   sets reaches the bar without running anything twice.
// - QCheckBox::toggled fires for any change of state, by the user or by code.
// - QRadioButton::toggled fires for both buttons of the group; only `true` is a choice.

#include "buildsheet/build_sheet.hpp"
#include "calc/design_state.hpp"
#include "calc/load_calc.hpp"
#include "document/design_inputs.hpp"
#include "livedesign/live_design.hpp"
#include "readouts/readout_words.hpp"
#include "window/readout_labels.hpp"

#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BuildSheetWindow;
class OptimiserLoad;
class OptimiserWindow;
class CopyCommands;
struct DesignReport;
struct SheetPlan;
class QAction;
class ReadoutClip;
class QLabel;
class QScrollBar;
class TChart;
class TFastLineSeries;

namespace Ui {
class TForm1;
}

class TForm1 : public QWidget {
    Q_OBJECT

public:
    static constexpr int refreshIntervalMs = 50; // Timer1
    static constexpr int chartIntervalMs = 100;  // Timer2, from the end of one rebuild
    // The refresh applies PkLimit only inside the range of a 16-bit signed slider bound, W.
    static constexpr int pkLimitApplied = calc::pkLimitApplied;

    // `decimalSeparator` is the user's locale separator, used by every readout.
    explicit TForm1(std::string decimalSeparator, QWidget* parent = nullptr);
    ~TForm1() override;

    // Replaces the closing sound, so tests can count it.
    void setBeep(std::function<void()> beep) { beep_ = std::move(beep); }
    // Told the number n of each LabelN as it is rebuilt, so tests can follow the order.
    void setRebuildObserver(std::function<void(int)> observer) {
        rebuildObserver_ = std::move(observer);
    }

    LiveDesign& liveDesign() { return live_; }
    const LiveDesign& liveDesign() const { return live_; }
    const calc::DesignState& design() const { return live_.record(); }
    TFastLineSeries* series1() const { return Series1; }
    const TChart& loadChart() const; // Chart1
    TFastLineSeries* series2() const { return Series2; }
    QTimer& timer1() { return Timer1; }
    QTimer& timer2() { return Timer2; }

    // The text a readout label must show now, from the record and the sliders; empty for a
    // label that shows no readout.
    std::string readoutText(const QLabel& label) const;
    // Every readout as its label shows it, in report order, then the checked construction.
    std::vector<readouts::ReadoutRow> shownReportRows() const;

    // Applies the default design and the chart's 3D view. The timers run from construction, as
    // the window's do, but their ticks do nothing until FormCreate has made the record valid.
    void FormCreate();
    void Timer1Timer(); // the live design's refresh
    void Timer2Timer();

    void ResetClick();
    void KoniecClick();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();

    // The build sheet, made when first opened; null until then.
    BuildSheetWindow* buildSheet() const { return sheet_; }
    void showBuildSheet();
    const buildsheet::SheetChoices& buildSheetChoices() const { return live_.sheetChoices(); }
    void setBuildSheetChoices(const buildsheet::SheetChoices& choices) {
        live_.setSheetChoices(choices);
    }
    // The build sheet's lines for the copied report: its title, quantities and warnings.
    QStringList buildSheetReport() const;
    // The copied report: every readout and the build sheet as shown now.
    DesignReport shownReport() const;
    // The winding plan of the design as shown now, for the PDF's and the print's second page.
    SheetPlan shownPlan() const;

    // The optimiser's limits and prices, part of the design though no control of the form
    // shows them; a change is a change of the design.
    const OptimiserLimits& optimiserLimits() const { return live_.optimiserLimits(); }
    void setOptimiserLimits(const OptimiserLimits& limits) { live_.setOptimiserLimits(limits); }

    // The live design's inputs (LiveDesign::inputs), settled as a save takes them, and loaded
    // as opening a design does.
    DesignInputs designInputs() const { return live_.inputs(); }
    DesignInputs settledDesignInputs() { return live_.settledInputs(); }
    void applyDesignInputs(const DesignInputs& inputs) { live_.load(inputs); }

    // The optimiser, made when first opened; null until then. Its loads, and their undo.
    OptimiserWindow* optimiser() const { return optimiser_; }
    void showOptimiser();
    OptimiserLoad& optimiserLoad() const { return *optimiserLoad_; }

    // Commands a menu offers: copying (Ctrl+C, Ctrl+Shift+C), the build sheet (F2), the
    // optimiser (F3) and undoing its last load (Ctrl+Z).
    QAction* copyDesignAction() const;
    QAction* copyChartAction() const;
    QAction* buildSheetAction() const { return sheetAction_; }
    QAction* optimiserAction() const { return optimiserAction_; }
    QAction* undoLoadAction() const;

    // Shown the first time: centred on its screen, the frame's top-left kept on it.
    void setVisible(bool visible) override;

signals:
    // An input may have changed: a refresh ran that was not idle, or the sheet's choices
    // changed. Idle ticks say nothing, so what follows the design costs nothing at rest.
    void designChanged();

protected:
    // A new language: every text of the form, its readouts and menus in it.
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void connectHandlers();
    void bindToDesign();
    void watchKeyboard();
    void applyFonts();
    // The form mirrors the live design: a slider's range or position, a label's row, the
    // construction, the radio buttons' captions, the sheet window's choices.
    void showRange(int slider);
    void showPosition(int slider);
    void showReadout(int label);
    void showConstruction();
    void showCaptions();
    void showSheetChoices();
    void followRefresh();
    void wakeChart();
    void placeBesideForm(QWidget& window) const;

    // Everything a chart rebuild turns into points.
    struct ChartInputs {
        std::uint16_t U2 = 0;
        std::int32_t Cos100 = 0;
        long double uR = 0;
        long double uX = 0;
        int points = 0;
        friend bool operator==(const ChartInputs&, const ChartInputs&) = default;
    };

    // The generated form stays private to window/; `ui` names it for the handlers.
    std::unique_ptr<Ui::TForm1> form_;
    Ui::TForm1& ui;
    LiveDesign live_;
    std::function<void()> beep_;
    std::function<void(int)> rebuildObserver_;
    QTimer Timer1;
    QTimer Timer2;
    TFastLineSeries* Series1 = nullptr;
    TFastLineSeries* Series2 = nullptr;
    std::array<QScrollBar*, LiveDesign::sliderCount> sliders_{}; // ScrollBar1 ..
    std::array<QLabel*, readouts::readoutCount> labels_{};       // Label1 .. Label25
    CopyCommands* copy_ = nullptr;
    ReadoutClip* clip_ = nullptr;
    QAction* sheetAction_ = nullptr;
    BuildSheetWindow* sheet_ = nullptr; // owned by the window as its child
    QAction* optimiserAction_ = nullptr;
    OptimiserLoad* optimiserLoad_ = nullptr;
    OptimiserWindow* optimiser_ = nullptr; // owned by the window as its child
    bool centred_ = false;
    bool mirroring_ = false;             // the form is being set from the live design
    std::optional<ChartInputs> charted_; // what the series were last filled from
};
