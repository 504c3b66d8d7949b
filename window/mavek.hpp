// SPDX-License-Identifier: MIT

#pragma once

// The main window. It owns the single DesignState; every handler reads and writes it directly.
//
// Where things are:
// - mavek.ui: every control, its geometry, range, caption and tab order (design-time names).
// - mavek.cpp: the refresh cycle and the handlers, named after control and event
//   (ScrollBar3Change, Timer1Timer), and keeping sliders 1-8 in step with the record.
// - mavek_chrome.cpp: making the form and wiring its handlers, fonts, keys, placement, the
//   language, the copy commands and the build sheet's window (F2).
// - readouts/readout_table.cpp: each of the 25 readouts once, with its label, its row, its
//   place in the report and the refresh step and slider handlers that rebuild it;
//   readout_labels.cpp binds Label1 to Label25 to it.
// - design_inputs.cpp: the sliders, radio buttons and sheet choices as DesignInputs and back,
//   by document/design_inputs.hpp's table of fields.
// - form_accessible.cpp: the frame role screen readers see; installed once at start-up.
// - copy_commands.cpp and document/design_report.cpp: the copied report, made of the rows the
//   labels show, and the chart as a picture.
// - build_sheet_window.cpp: the build sheet (wire, lamination, fit, losses), followed by every
//   refresh while shown.
//
// Flow: slider handlers (ScrollBarNChange) store an input and rebuild that input's readouts;
// Timer1Timer (every 50 ms) recomputes the whole design, rebuilds the result readouts, puts
// sliders 1-8 back in step with the record and bounds the Pk slider by PkLimit; Timer2Timer
// (every 100 ms, while the chart is visible) rebuilds the load characteristic.
//
// The handlers rely on Qt's control semantics, which are mapped deliberately:
// - QScrollBar::valueChanged fires for a user move and for a code change, never for an
//   unchanged value; lowering the maximum below the value clamps it and fires before the
//   setter returns. The refresh cycle and the short-circuit handlers depend on both.
// - QCheckBox::toggled fires for any change of state, by the user or by code.
// - QRadioButton::toggled fires for both buttons of the group; only `true` runs a handler.

#include "buildsheet/build_sheet.hpp"
#include "calc/design_state.hpp"
#include "calc/load_calc.hpp"
#include "document/design_inputs.hpp"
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

    const calc::DesignState& design() const { return state_; }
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
    void Timer1Timer();
    void Timer2Timer();

    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void ScrollBar4Change();
    void ScrollBar5Change();
    void ScrollBar6Change();
    void ScrollBar7Change();
    void ScrollBar8Change();
    void ScrollBar9Change();
    void ScrollBar10Change();
    void ScrollBar11Change();
    void ScrollBar12Change();
    void RadioButton1Click();
    void RadioButton2Click();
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
    const buildsheet::SheetChoices& buildSheetChoices() const { return sheetChoices_; }
    void setBuildSheetChoices(const buildsheet::SheetChoices& given);
    // The build sheet's lines for the copied report: its title, quantities and warnings.
    QStringList buildSheetReport() const;
    // The copied report: every readout and the build sheet as shown now.
    DesignReport shownReport() const;
    // The winding plan of the design as shown now, for the PDF's and the print's second page.
    SheetPlan shownPlan() const;

    // The optimiser's limits and prices, part of the design though no control of the form
    // shows them; a change is a change of the design.
    const OptimiserLimits& optimiserLimits() const { return optimiserLimits_; }
    void setOptimiserLimits(const OptimiserLimits& limits);

    // Everything the user sets: the sliders, the construction, the sheet's choices (the
    // series lamination as the sheet shows it) and the optimiser's limits.
    DesignInputs designInputs() const;
    // The same once the refresh has settled (a few runs at most), as a save must take them.
    DesignInputs settledDesignInputs();
    // Puts every control where `inputs` says, running each one's handler as a user's move
    // would, then refreshes, so the window shows exactly that design.
    void applyDesignInputs(const DesignInputs& inputs);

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
    void watchKeyboard();
    void applyFonts();
    readouts::ReadoutSources readoutSources() const;
    void rebuild(const readouts::Readout& readout);
    void rebuildStep(readouts::RefreshStep step); // its readouts, in the table's order
    void rebuildForSlider(int slider);            // what ScrollBarN's handler rebuilds
    void settle();                                // refreshes until a run changes nothing
    void putSlidersInStep();
    void wakeChart();
    void limitPkSlider();
    void setPkMaximum(int limit);
    void placeBesideForm(QWidget& window) const;
    // The sheet's stack back to the one from Sfe, as for another construction's series.
    void forgetChosenStack();
    void usePkFromWinding(int watts);
    void useLOfCore(int centimetres);
    void useFluxStep(int B100);
    long double ukFromSlider() const;

    // Everything the refresh cycle reads and writes besides the labels it derives.
    struct RefreshInputs {
        calc::DesignState state;
        std::array<int, 12> positions{};
        int pkMaximum = 0;
        bool shell = false;
        bool core = false;
        friend bool operator==(const RefreshInputs&, const RefreshInputs&) = default;
    };
    RefreshInputs refreshInputs() const;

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
    calc::DesignState state_;
    std::string sep_;
    readouts::ReadoutWords words_; // the readouts' words in the installed language
    std::function<void()> beep_;
    std::function<void(int)> rebuildObserver_;
    QTimer Timer1;
    QTimer Timer2;
    TFastLineSeries* Series1 = nullptr;
    TFastLineSeries* Series2 = nullptr;
    std::array<QScrollBar*, 12> sliders_{};                // ScrollBar1 .. ScrollBar12
    std::array<QLabel*, readouts::readoutCount> labels_{}; // Label1 .. Label25
    // What each label shows, as a row: the report copies exactly that.
    std::array<readouts::ReadoutRow, readouts::readoutCount> shown_{};
    CopyCommands* copy_ = nullptr;
    ReadoutClip* clip_ = nullptr;
    QAction* sheetAction_ = nullptr;
    BuildSheetWindow* sheet_ = nullptr; // owned by the window as its child
    QAction* optimiserAction_ = nullptr;
    OptimiserLoad* optimiserLoad_ = nullptr;
    OptimiserWindow* optimiser_ = nullptr; // owned by the window as its child
    buildsheet::SheetChoices sheetChoices_;
    OptimiserLimits optimiserLimits_;
    bool centred_ = false;
    bool created_ = false;                 // FormCreate has run
    std::optional<RefreshInputs> settled_; // a state the last refresh left unchanged
    std::optional<ChartInputs> charted_;   // what the series were last filled from
};
