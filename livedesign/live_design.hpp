// SPDX-License-Identifier: MIT

#pragma once

#include "buildsheet/build_sheet.hpp"
#include "calc/design_state.hpp"
#include "document/design_inputs.hpp"
#include "document/evaluated_design.hpp"
#include "readouts/readout_row.hpp"
#include "readouts/readout_table.hpp"
#include "readouts/readout_words.hpp"

#include <QObject>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

// The design as the user changes it, without any widget: the twelve sliders (position and
// range, the Pk slider's held maximum among them), the two construction buttons, the build
// sheet's choices and the optimiser's limits and prices, with the record computed from them
// and the readout rows the labels show. Its operations are the window's handlers and refresh
// steps in their order; every change of the design is one of the operations below, so a view
// only mirrors what it is told and hands on what the user does.
//
// It keeps the controls' semantics the steps rely on: setting a slider's position to another
// value runs that slider's handler, setting it unchanged runs nothing, and lowering the Pk
// slider's maximum below its position pulls the position down and runs its handler before
// the call returns. Choosing a construction runs the handler of the button becoming checked.
class LiveDesign : public QObject {
    Q_OBJECT

public:
    // One for each input of the table with a slider of its own.
    static constexpr int sliderCount =
        static_cast<int>(std::count_if(designFields.begin(), designFields.end(),
                                       [](const InputField& field) { return field.slider > 0; }));

    struct Slider {
        int value = 0;
        int minimum = 0;
        int maximum = 0;
        friend bool operator==(const Slider&, const Slider&) = default;
    };

    // Everything a user can change and everything computed from it: a value to copy, compare
    // and restore whole.
    struct State {
        calc::DesignState record;
        std::array<Slider, sliderCount> sliders{}; // ScrollBar1 .. ScrollBar12
        bool shell = false;                        // RadioButton1
        bool core = true;                          // RadioButton2
        buildsheet::SheetChoices sheet;
        OptimiserLimits optimiser;
        bool created = false; // FormCreate has run: the record holds a design
        friend bool operator==(const State&, const State&) = default;
    };

    // Where the form starts, before FormCreate; `decimalSeparator` is every readout's.
    explicit LiveDesign(std::string decimalSeparator = ",", QObject* parent = nullptr);

    const State& state() const { return state_; }
    const calc::DesignState& record() const { return state_.record; }
    const Slider& slider(int n) const; // ScrollBarN
    int position(int n) const { return slider(n).value; }
    const buildsheet::SheetChoices& sheetChoices() const { return state_.sheet; }
    const OptimiserLimits& optimiserLimits() const { return state_.optimiser; }
    const std::string& separator() const { return sep_; }
    const readouts::ReadoutWords& words() const { return words_; }

    // The row LabelN shows, as its last rebuild made it.
    const readouts::ReadoutRow& shownRow(int label) const;
    // The row LabelN would show now, from the record and the sliders.
    readouts::ReadoutRow currentRow(int label) const;
    // Every readout as shown, in report order, then the checked construction's caption.
    std::vector<readouts::ReadoutRow> shownReportRows() const;
    // The build sheet of the record and the sheet's choices, computed when first asked for.
    const buildsheet::BuildSheet& sheet() const;
    // The design as it stands: record, the short-circuit sliders, construction, sheet.
    EvaluatedDesign evaluated() const;

    // Everything the user sets, as a design file holds it: the sliders, the construction, the
    // sheet's choices (the series lamination as the sheet shows it) and the optimiser's limits.
    DesignInputs inputs() const;
    // The same once the refresh has settled (a few runs at most), as a save must take them.
    DesignInputs settledInputs();

    // The operations, each one change of the design.
    void FormCreate();                       // the default design, the power factor at 0,80
    void setPosition(int slider, int value); // a slider moved, by the user or by code
    void chooseConstruction(bool shell);     // a radio button checked
    void ResetClick();                       // the nominal data back to the default design
    void setSheetChoices(const buildsheet::SheetChoices& choices);
    void usePkFromWinding(int watts); // the sheet's Pk moves the Pk slider
    void useLOfCore(int centimetres); // the sheet's L moves the L slider
    void setOptimiserLimits(const OptimiserLimits& limits);
    // Puts every input where `inputs` says, in the order a user would, then refreshes: a
    // design opened, a new one, an optimiser's point loaded.
    void load(const DesignInputs& inputs);
    // Everything back as `state` holds it, then every readout and a refresh.
    void restore(const State& state);

    // Timer1's run: the refresh steps in their order. False when it had nothing to do (a
    // state the last run left unchanged, or no design before FormCreate).
    bool refresh();
    // Refreshes until a run changes nothing: the fallback of Sn reaches its slider a run late.
    void settle();

    // The readouts' words in another language; every readout is rebuilt once created.
    void setWords(const readouts::ReadoutWords& words);

    // The handlers, as the sliders and buttons run them.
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

signals:
    void readoutRebuilt(int label);   // LabelN's row was made again
    void positionChanged(int slider); // before its handler runs
    void rangeChanged(int slider);    // and then, when it pulled the position, positionChanged
    void constructionChanged();
    void captionsDue(); // the refresh sets the radio buttons' captions
    void sheetChoicesChanged();
    // A refresh ran that was not idle: results, sliders and readouts may have changed.
    void refreshed();
    // The sheet's choices or the optimiser's limits changed.
    void changed();

private:
    Slider& sliderAt(int n);
    readouts::ReadoutSources sources() const;
    void rebuild(const readouts::Readout& readout);
    void rebuildStep(readouts::RefreshStep step); // its readouts, in the table's order
    void rebuildForSlider(int slider);            // what ScrollBarN's handler rebuilds
    void rebuildAll();
    void runHandler(int slider);
    void storeNominal(int slider);
    void putSlidersInStep();
    void limitPkSlider();
    void setPkMaximum(int limit);
    void forgetChosenStack();

    // What a refresh reads and writes: the record, the sliders and the construction.
    struct RefreshInputs {
        calc::DesignState record;
        std::array<Slider, sliderCount> sliders{};
        bool shell = false;
        bool core = false;
        friend bool operator==(const RefreshInputs&, const RefreshInputs&) = default;
    };
    RefreshInputs refreshInputs() const;

    State state_;
    std::string sep_;
    readouts::ReadoutWords words_;
    std::array<readouts::ReadoutRow, readouts::readoutCount> shown_{};
    std::optional<RefreshInputs> settled_; // a state the last refresh left unchanged
    struct SheetCache {
        calc::DesignState record;
        buildsheet::SheetChoices choices;
        buildsheet::BuildSheet sheet;
    };
    mutable std::optional<SheetCache> sheet_;
};
