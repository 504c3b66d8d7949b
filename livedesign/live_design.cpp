// SPDX-License-Identifier: MIT

// The handlers and the refresh cycle on the live design: the order of every step is part of
// the behaviour, as each readout shows the record as far as the steps have got.

#include "livedesign/live_design.hpp"

#include "buildsheet/laminations.hpp"
#include "calc/core_calc.hpp"
#include "calc/load_calc.hpp"
#include "document/pk_bound.hpp"
#include "readouts/readout_texts.hpp"

#include <algorithm>

LiveDesign::LiveDesign(std::string decimalSeparator, QObject* parent)
    : QObject(parent), sep_(std::move(decimalSeparator)) {
    for (const InputField& field : designFields) {
        if (field.slider > 0) {
            sliderAt(field.slider) = {field.formStart, field.sliderMinimum(),
                                      field.key == "Pk" ? pkFormMaximum : field.maximum};
        }
    }
}

const LiveDesign::Slider& LiveDesign::slider(int n) const {
    return state_.sliders.at(static_cast<std::size_t>(n - 1));
}

LiveDesign::Slider& LiveDesign::sliderAt(int n) {
    return state_.sliders.at(static_cast<std::size_t>(n - 1));
}

readouts::ReadoutSources LiveDesign::sources() const {
    return {state_.record, position(12),
            position(11),  sep_,
            words_,        [this]() -> const buildsheet::BuildSheet& { return sheet(); }};
}

const readouts::ReadoutRow& LiveDesign::shownRow(int label) const {
    return shown_.at(static_cast<std::size_t>(label - 1));
}

readouts::ReadoutRow LiveDesign::currentRow(int label) const {
    const readouts::Readout* readout = readouts::readoutOfLabel(label);
    return readout == nullptr ? readouts::ReadoutRow{} : readout->row(sources());
}

std::vector<readouts::ReadoutRow> LiveDesign::shownReportRows() const {
    std::vector<readouts::ReadoutRow> rows(readouts::readoutCount);
    for (const readouts::Readout& readout : readouts::readoutTable()) {
        rows.at(static_cast<std::size_t>(readout.reportPlace)) = shownRow(readout.label);
    }
    if (state_.shell || state_.core) {
        rows.push_back(readouts::wordsRow(state_.shell ? readouts::shellTypeCaption(words_)
                                                       : readouts::coreTypeCaption(words_)));
    }
    return rows;
}

const buildsheet::BuildSheet& LiveDesign::sheet() const {
    if (!sheet_ || sheet_->record != state_.record || sheet_->choices != state_.sheet) {
        sheet_ = SheetCache{state_.record, state_.sheet,
                            buildsheet::computeBuildSheet(state_.record, state_.sheet)};
    }
    return sheet_->sheet;
}

EvaluatedDesign LiveDesign::evaluated() const {
    return {state_.record, position(12), position(11), state_.shell, state_.sheet, sheet()};
}

DesignInputs LiveDesign::inputs() const {
    DesignInputs in;
    for (const InputField& field : designFields) {
        if (field.slider > 0) {
            in.*field.member = position(field.slider);
        }
    }
    in.shell = state_.shell;
    in.sheet = state_.sheet;
    // The sheet keeps a width chosen for the other construction's series but shows (and
    // computes with) the lamination this one takes for it, with the stack brought into that
    // lamination's range; another core uses no width and no stack.
    const auto construction =
        in.shell ? buildsheet::Construction::shell : buildsheet::Construction::core;
    const bool series = in.sheet.core == buildsheet::CoreChoice::series;
    in.sheet.seriesWidth =
        series ? buildsheet::seriesWidthFor(construction, in.sheet.seriesWidth) : 0;
    in.sheet.stack = series ? buildsheet::seriesStack(in.sheet.seriesWidth, in.sheet.stack) : 0;
    in.optimiser = state_.optimiser;
    return in;
}

DesignInputs LiveDesign::settledInputs() {
    settle();
    return inputs();
}

void LiveDesign::rebuild(const readouts::Readout& readout) {
    shown_.at(static_cast<std::size_t>(readout.label - 1)) = readout.row(sources());
    emit readoutRebuilt(readout.label);
}

void LiveDesign::rebuildStep(readouts::RefreshStep step) {
    for (const readouts::Readout& readout : readouts::readoutTable()) {
        if (readout.step == step) {
            rebuild(readout);
        }
    }
}

void LiveDesign::rebuildForSlider(int slider) {
    for (const readouts::Readout& readout : readouts::readoutTable()) {
        if (readout.rebuiltBySlider(slider)) {
            rebuild(readout);
        }
    }
}

void LiveDesign::rebuildAll() {
    for (const readouts::Readout& readout : readouts::readoutTable()) {
        rebuild(readout);
    }
}

void LiveDesign::setWords(const readouts::ReadoutWords& words) {
    words_ = words;
    // Before FormCreate the record holds no design to show.
    if (state_.created) {
        rebuildAll();
        emit captionsDue();
    }
}

void LiveDesign::FormCreate() {
    state_.created = true;
    calc::applyDefaults(state_.record);
    setPosition(10, calc::defaultCos100);
}

void LiveDesign::setPosition(int n, int value) {
    Slider& s = sliderAt(n);
    const int clamped = std::clamp(value, s.minimum, s.maximum);
    if (clamped == s.value) {
        return;
    }
    s.value = clamped;
    emit positionChanged(n);
    runHandler(n);
}

void LiveDesign::runHandler(int n) {
    using Handler = void (LiveDesign::*)();
    static constexpr std::array<Handler, sliderCount> handlers{
        &LiveDesign::ScrollBar1Change,  &LiveDesign::ScrollBar2Change,
        &LiveDesign::ScrollBar3Change,  &LiveDesign::ScrollBar4Change,
        &LiveDesign::ScrollBar5Change,  &LiveDesign::ScrollBar6Change,
        &LiveDesign::ScrollBar7Change,  &LiveDesign::ScrollBar8Change,
        &LiveDesign::ScrollBar9Change,  &LiveDesign::ScrollBar10Change,
        &LiveDesign::ScrollBar11Change, &LiveDesign::ScrollBar12Change};
    (this->*handlers.at(static_cast<std::size_t>(n - 1)))();
}

// QAbstractSlider would drag the minimum down with a maximum below it; keep it at 1. A lower
// maximum pulls the position down and runs the Pk handler, as the slider's would.
void LiveDesign::setPkMaximum(int limit) {
    Slider& pk = sliderAt(11);
    const int maximum = std::max(limit, pk.minimum);
    if (pk.maximum == maximum) {
        return;
    }
    pk.maximum = maximum;
    const bool pulled = pk.value > maximum;
    if (pulled) {
        pk.value = maximum;
    }
    emit rangeChanged(11);
    if (pulled) {
        emit positionChanged(11);
        ScrollBar11Change();
    }
}

void LiveDesign::storeNominal(int n) {
    state_.record.*sliderField(n).record = stored16(position(n));
}

void LiveDesign::ScrollBar1Change() {
    storeNominal(1);
    rebuildForSlider(1);
}

void LiveDesign::ScrollBar2Change() {
    storeNominal(2);
    rebuildForSlider(2);
}

void LiveDesign::ScrollBar3Change() {
    calc::DesignState& s = state_.record;
    storeNominal(3);
    s.uk = ukOfPosition(position(12));
    s.Pk = static_cast<long double>(position(11));
    s.beta = calc::loadFactor(s.Pz);
    rebuildForSlider(3);
}

void LiveDesign::ScrollBar4Change() {
    storeNominal(4);
    rebuildForSlider(4);
}

void LiveDesign::ScrollBar5Change() {
    storeNominal(5);
    rebuildForSlider(5);
}

void LiveDesign::ScrollBar6Change() {
    storeNominal(6);
    rebuildForSlider(6);
}

void LiveDesign::ScrollBar7Change() {
    storeNominal(7);
    rebuildForSlider(7);
}

void LiveDesign::ScrollBar8Change() {
    storeNominal(8);
    calc::computeWires(state_.record);
    rebuildForSlider(8);
}

void LiveDesign::ScrollBar9Change() {
    state_.record.Pz = position(9);
    rebuildForSlider(9);
    state_.record.beta = calc::loadFactor(state_.record.Pz);
}

void LiveDesign::ScrollBar10Change() {
    state_.record.Cos100 = position(10);
    rebuildForSlider(10);
}

void LiveDesign::ScrollBar11Change() {
    rebuildForSlider(11);
    setPkMaximum(calc::PkLimit(state_.record));
    state_.record.Pk = static_cast<long double>(position(11));
}

void LiveDesign::ScrollBar12Change() {
    rebuildForSlider(12);
    state_.record.uk = ukOfPosition(position(12));
    setPkMaximum(calc::PkLimit(state_.record));
}

void LiveDesign::RadioButton1Click() {
    if (state_.shell) {
        state_.record.k = 1.0L;
    }
}

void LiveDesign::RadioButton2Click() {
    if (state_.core) {
        state_.record.k = 2.0L;
    }
}

// As an exclusive pair of buttons: the checked one is unchecked first, then the other checked
// and its handler run. A stack is chosen for a lamination, so the other construction's series
// starts from Sfe: the shell button's change of state, either way, forgets it.
void LiveDesign::chooseConstruction(bool shell) {
    if (state_.shell == shell && state_.core == !shell) {
        return;
    }
    if (shell) {
        state_.core = false;
        state_.shell = true;
        emit constructionChanged();
        RadioButton1Click();
        forgetChosenStack();
    } else {
        state_.shell = false;
        state_.core = true;
        emit constructionChanged();
        forgetChosenStack();
        RadioButton2Click();
    }
}

void LiveDesign::forgetChosenStack() {
    if (state_.sheet.stack != 0) {
        buildsheet::SheetChoices choices = state_.sheet;
        choices.stack = 0;
        setSheetChoices(choices);
    }
}

void LiveDesign::ResetClick() {
    calc::applyDefaults(state_.record);
    setPosition(9, calc::defaultPz);
    setPosition(10, calc::defaultCos100);
}

void LiveDesign::setSheetChoices(const buildsheet::SheetChoices& choices) {
    if (state_.sheet == choices) {
        return;
    }
    state_.sheet = choices;
    emit changed();
    emit sheetChoicesChanged();
}

// Each moves its slider as the user would, so the slider's handler does the rest.
void LiveDesign::usePkFromWinding(int watts) {
    setPosition(11, watts);
}

void LiveDesign::useLOfCore(int centimetres) {
    setPosition(7, centimetres);
}

void LiveDesign::setOptimiserLimits(const OptimiserLimits& limits) {
    if (state_.optimiser != limits) {
        state_.optimiser = limits;
        emit changed();
    }
}

LiveDesign::RefreshInputs LiveDesign::refreshInputs() const {
    return {state_.record, state_.sliders, state_.shell, state_.core};
}

// One refresh, its steps in their order: the inputs shown, the construction taken from the
// radio buttons, each core and winding result shown as it is computed, sliders 1-8 put in step,
// the Pk bound, then the load state. The slider handlers that putting in step sets off see the
// record as far as the run has got, so the order is part of the behaviour.
bool LiveDesign::refresh() {
    if (!state_.created) {
        return false; // the record holds no design yet: its readouts would be NaN
    }
    // A run is determined by these inputs; from a state the last run left as it found it,
    // another would change nothing, so an idle design skips it and stays cheap.
    const RefreshInputs before = refreshInputs();
    if (settled_ == before) {
        return false;
    }
    settled_.reset();

    using enum readouts::RefreshStep;
    calc::DesignState& s = state_.record;
    s.Pz = position(9);
    rebuildStep(nominal);
    rebuildStep(voltageRatio);
    emit captionsDue();
    RadioButton1Click(); // each sets k only when its own button is checked
    RadioButton2Click();

    calc::computeCoreSection(s);
    rebuildStep(coreSection);
    calc::computeTurnsPerVolt(s);
    rebuildStep(turnsPerVolt);
    calc::computePrimaryTurns(s);
    rebuildStep(primaryTurns);
    calc::computeSecondaryTurns(s);
    rebuildStep(secondaryTurns);
    calc::computeMagnetisingCurrent(s);
    rebuildStep(magnetisingCurrent);
    rebuildStep(currents);
    calc::computeWireSections(s);
    rebuildStep(wireSections);
    calc::computeWireDiameters(s);
    rebuildStep(wireDiameters);

    putSlidersInStep();
    limitPkSlider();

    s.uk = ukOfPosition(position(12));
    s.Cos100 = position(10);
    s.beta = calc::loadFactor(s.Pz);
    calc::computeLoadState(s);
    rebuildStep(loadState);

    if (refreshInputs() == before) {
        settled_ = before;
    }
    emit refreshed();
    return true;
}

// Sliders 1-8 follow the record. Each differing position runs that slider's handler before the
// next is set, and the field is read only then: an earlier slider's handler may have changed it.
void LiveDesign::putSlidersInStep() {
    for (int n = 1; n <= 8; ++n) {
        setPosition(n, state_.record.*sliderField(n).record);
    }
}

// The Pk slider's maximum follows PkLimit, which is evaluated again before it is applied (the
// first evaluation may have fallen back to 300 VA). A lower maximum pulls the slider, and Pk.
void LiveDesign::limitPkSlider() {
    const int limit = calc::PkLimit(state_.record);
    if (limit >= -calc::pkLimitApplied && limit <= 0) {
        setPkMaximum(1);
    } else if (limit >= 1 && limit <= calc::pkLimitApplied) {
        setPkMaximum(calc::PkLimit(state_.record));
    }
}

// A rated power too small for Uk falls back to 300 VA in one refresh and reaches the Sn slider
// only in the next: until the refresh settles, the sliders may hold no design of their own.
void LiveDesign::settle() {
    constexpr int mostRuns = 4;
    for (int run = 0; run < mostRuns && settled_ != refreshInputs(); ++run) {
        refresh();
    }
}

// The order matters as it does for a user: the nominal sliders first (the rated-power handler
// takes Uk and Pk from their sliders), then Uk, whose handler bounds Pk by PkLimit of the new
// rated power, then Pk within that bound; the refresh then puts the record in step. A Pk above
// that bound, which the slider holds only where the bound is above the one the refresh
// applies, is set as a user sets it: at the largest rated power, which then comes down.
void LiveDesign::load(const DesignInputs& in) {
    // A record ahead of its sliders (a pending fallback) would pull them off the file's values.
    settle();
    for (int n = 1; n <= 8; ++n) {
        setPosition(n, in.*sliderField(n).member);
    }
    chooseConstruction(in.shell);
    setPosition(12, in.Uk10);
    const bool aboveBound = in.Pk > calc::PkLimit(state_.record);
    if (aboveBound) {
        setPosition(3, slider(3).maximum);
    }
    // A Pk above the old bound needs the bound of the new design first.
    setPkMaximum(calc::PkLimit(state_.record));
    setPosition(11, in.Pk);
    if (aboveBound) {
        setPosition(3, in.Sn);
    }
    setPosition(9, in.Pz);
    setPosition(10, in.Cos100);
    setSheetChoices(in.sheet);
    setOptimiserLimits(in.optimiser);
    settled_.reset();
    refresh();
}

void LiveDesign::restore(const State& state) {
    state_ = state;
    settled_.reset();
    for (int n = 1; n <= sliderCount; ++n) {
        emit rangeChanged(n);
        emit positionChanged(n);
    }
    emit constructionChanged();
    emit sheetChoicesChanged();
    emit changed();
    if (state_.created) {
        rebuildAll();
    }
    refresh();
}
