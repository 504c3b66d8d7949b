// SPDX-License-Identifier: MIT

#include "window/mavek.hpp"

#include "calc/characteristic.hpp"
#include "calc/core_calc.hpp"
#include "calc/load_calc.hpp"
#include "chart/tchart.hpp"
#include "readouts/readout_texts.hpp"
#include "ui_mavek.h"
#include "window/build_sheet_window.hpp"
#include "window/classic_keys.hpp"
#include "window/copy_commands.hpp"
#include "document/design_report.hpp"
#include "window/focus_mark.hpp"
#include "window/load_chart.hpp"
#include "window/readout_clip.hpp"
#include "document/translated_words.hpp"
#include "window/window_placement.hpp"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

constexpr int zoomStepPercent = 10;
constexpr int labelHeightPx = 16;
constexpr int fontPixelSize = 13;

std::uint16_t low16(int position) {
    return static_cast<std::uint16_t>(position);
}

} // namespace

TForm1::TForm1(std::string decimalSeparator, QWidget* parent)
    : QWidget(parent), form_(std::make_unique<Ui::TForm1>()), ui(*form_),
      sep_(std::move(decimalSeparator)), beep_([] { QApplication::beep(); }) {
    ui.setupUi(this);
    applyFonts();

    sliders_ = {ui.ScrollBar1, ui.ScrollBar2,  ui.ScrollBar3,  ui.ScrollBar4,
                ui.ScrollBar5, ui.ScrollBar6,  ui.ScrollBar7,  ui.ScrollBar8,
                ui.ScrollBar9, ui.ScrollBar10, ui.ScrollBar11, ui.ScrollBar12};
    labels_ = readoutLabels(ui);
    clip_ = new ReadoutClip(*this);
    for (QLabel* label : labels_) {
        clip_->watch(label);
    }

    const LoadChartSeries series = dressLoadChart(*ui.Chart1);
    Series1 = series.reference;
    Series2 = series.loaded;

    connectHandlers();
    copy_ = new CopyCommands(*this, *ui.Chart1, [this] { return shownReport(); });
    auto* sheetAction = new QAction(this);
    sheetAction_ = sheetAction;
    sheetAction->setShortcut(QKeySequence(Qt::Key_F2));
    sheetAction->setShortcutContext(Qt::WindowShortcut);
    sheetAction->setShortcutVisibleInContextMenu(true);
    connect(sheetAction, &QAction::triggered, this, &TForm1::showBuildSheet);
    addAction(sheetAction);
    copy_->menu()->addSeparator();
    copy_->menu()->addAction(sheetAction);
    watchKeyboard();
    ui.ScrollBar1->setFocus();
    retranslate();

    // Precise, so each chart rebuild comes a full interval after the last one ended rather
    // than up to 5 % early or late.
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer2.setTimerType(Qt::PreciseTimer);
    Timer1.setInterval(refreshIntervalMs);
    Timer2.setInterval(chartIntervalMs);
    Timer1.start();
    Timer2.start();
}

TForm1::~TForm1() = default;

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui.retranslateUi(this);
        retranslate();
    }
    QWidget::changeEvent(event);
}

void TForm1::retranslate() {
    words_ = translatedReadoutWords();
    sheetAction_->setText(tr("Podklady na navinutie"));
    copy_->retranslate();
    retitleLoadChart(*ui.Chart1);
    // Before FormCreate the record holds no design to show.
    if (created_) {
        for (const readouts::Readout& readout : readouts::readoutTable()) {
            rebuild(readout);
        }
        ui.RadioButton1->setText(QString::fromStdString(readouts::shellTypeCaption(words_)));
        ui.RadioButton2->setText(QString::fromStdString(readouts::coreTypeCaption(words_)));
    }
}

void TForm1::applyFonts() {
    // The nearest sans-serif to the classic dialog font at a 13 px character height.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(fontPixelSize);
    setFont(font);
}

void TForm1::connectHandlers() {
    using Handler = void (TForm1::*)();
    const std::array<Handler, 12> sliderHandlers{
        &TForm1::ScrollBar1Change,  &TForm1::ScrollBar2Change,  &TForm1::ScrollBar3Change,
        &TForm1::ScrollBar4Change,  &TForm1::ScrollBar5Change,  &TForm1::ScrollBar6Change,
        &TForm1::ScrollBar7Change,  &TForm1::ScrollBar8Change,  &TForm1::ScrollBar9Change,
        &TForm1::ScrollBar10Change, &TForm1::ScrollBar11Change, &TForm1::ScrollBar12Change};
    for (std::size_t i = 0; i < sliders_.size(); ++i) {
        connect(sliders_[i], &QScrollBar::valueChanged, this, sliderHandlers[i]);
    }

    // toggled(false) reaches the button being unchecked; only the one becoming checked acts.
    connect(ui.RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            RadioButton1Click();
        }
    });
    connect(ui.RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            RadioButton2Click();
        }
    });
    // Only the checked radio button is a tab stop; Tab skips the other.
    auto radioTabStops = [this] {
        for (QRadioButton* b : {ui.RadioButton1, ui.RadioButton2}) {
            b->setFocusPolicy(b->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        }
    };
    connect(ui.RadioButton1, &QRadioButton::toggled, this, radioTabStops);
    radioTabStops();

    connect(ui.CheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);
    connect(ui.CheckBox2, &QCheckBox::toggled, this, &TForm1::CheckBox2Click);
    connect(ui.CheckBox3, &QCheckBox::toggled, this, &TForm1::CheckBox3Click);

    connect(ui.Reset, &QPushButton::clicked, this, &TForm1::ResetClick);
    connect(ui.Koniec, &QPushButton::clicked, this, &TForm1::KoniecClick);
    connect(ui.Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui.Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui.Button3, &QPushButton::clicked, this, &TForm1::Button3Click);

    connect(&Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(&Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
}

void TForm1::watchKeyboard() {
    auto* keys = new ClassicKeys(this);
    auto* mark = new FocusMark(this);
    for (QScrollBar* slider : sliders_) {
        keys->watch(slider);
        mark->watch(slider);
    }
    for (QPushButton* button : {ui.Koniec, ui.Reset, ui.Button1, ui.Button2, ui.Button3}) {
        keys->watch(button);
    }
}

void TForm1::setVisible(bool visible) {
    if (visible && !centred_ && isWindow() && screen() != nullptr) {
        centred_ = true;
        // Centring alone put the title bar above a small or scaled screen, out of reach.
        // Moved before the native window exists, the position is the frame's, so a window
        // manager that frames the window later keeps its title bar there too.
        move(placedOnScreen(screen()->availableGeometry(), frameGeometry().size()));
    }
    QWidget::setVisible(visible);
}

readouts::ReadoutSources TForm1::readoutSources() const {
    return {state_, ui.ScrollBar12->value(), ui.ScrollBar11->value(), sep_, words_};
}

std::string TForm1::readoutText(const QLabel& label) const {
    const auto bound = std::find(labels_.begin(), labels_.end(), &label);
    if (bound == labels_.end()) {
        return {};
    }
    const int number = static_cast<int>(bound - labels_.begin()) + 1;
    return readouts::readoutOfLabel(number)->row(readoutSources()).text();
}

void TForm1::rebuild(const readouts::Readout& readout) {
    if (rebuildObserver_) {
        rebuildObserver_(readout.label);
    }
    const auto index = static_cast<std::size_t>(readout.label - 1);
    readouts::ReadoutRow row = readout.row(readoutSources());
    QLabel* label = labels_.at(index);
    const QString text = QString::fromStdString(row.text());
    shown_.at(index) = std::move(row);
    if (label->text() == text) {
        return; // an unchanged text must not relayout or repaint
    }
    label->setText(text);
    // Labels grow with their text up to their column, where a longer one is cut (with its
    // whole text in the tooltip) rather than drawn over its neighbour.
    label->resize(label->sizeHint().width(), labelHeightPx);
    clip_->fit(*label);
}

void TForm1::rebuildStep(readouts::RefreshStep step) {
    for (const readouts::Readout& readout : readouts::readoutTable()) {
        if (readout.step == step) {
            rebuild(readout);
        }
    }
}

void TForm1::rebuildForSlider(int slider) {
    for (const readouts::Readout& readout : readouts::readoutTable()) {
        if (readout.rebuiltBySlider(slider)) {
            rebuild(readout);
        }
    }
}

std::vector<readouts::ReadoutRow> TForm1::shownReportRows() const {
    std::vector<readouts::ReadoutRow> rows(readouts::readoutCount);
    for (const readouts::Readout& readout : readouts::readoutTable()) {
        rows.at(static_cast<std::size_t>(readout.reportPlace)) =
            shown_.at(static_cast<std::size_t>(readout.label - 1));
    }
    const QRadioButton* checked = ui.RadioButton1->isChecked()   ? ui.RadioButton1
                                  : ui.RadioButton2->isChecked() ? ui.RadioButton2
                                                                 : nullptr;
    if (checked != nullptr) {
        rows.push_back(readouts::wordsRow(checked->text().toStdString()));
    }
    return rows;
}

long double TForm1::ukFromSlider() const {
    return static_cast<long double>(ui.ScrollBar12->value()) / 10.0L;
}

void TForm1::setPkMaximum(int limit) {
    // QAbstractSlider would drag the minimum down with a maximum below it; keep it at 1.
    const int maximum = std::max(limit, ui.ScrollBar11->minimum());
    if (ui.ScrollBar11->maximum() != maximum) {
        ui.ScrollBar11->setMaximum(maximum); // may clamp the value, running ScrollBar11Change
    }
}

void TForm1::showBuildSheet() {
    if (sheet_ == nullptr) {
        sheet_ = new BuildSheetWindow(sep_, this);
        sheet_->setChoices(sheetChoices_);
        connect(sheet_, &BuildSheetWindow::choicesChanged, this, [this] {
            sheetChoices_ = sheet_->choices();
            emit designChanged();
        });
        connect(sheet_, &BuildSheetWindow::pkFromWindingRequested, this, &TForm1::usePkFromWinding);
        connect(sheet_, &BuildSheetWindow::lFromCoreRequested, this, &TForm1::useLOfCore);
        placeBesideForm(*sheet_);
    }
    sheet_->follow(state_);
    sheet_->show();
    sheet_->raise();
    sheet_->activateWindow();
}

// Right of the main window where the screen has room, else left of it, else over it, so the
// design and its sheet can be read side by side.
void TForm1::placeBesideForm(QWidget& window) const {
    if (screen() == nullptr) {
        return;
    }
    window.adjustSize();
    const QRect available = screen()->availableGeometry();
    const QRect form = this->window()->frameGeometry();
    const QSize size = window.frameGeometry().size();
    QPoint at(form.right() + 1, form.top());
    if (at.x() + size.width() > available.right() + 1) {
        at.setX(form.left() - size.width());
    }
    if (at.x() < available.left()) {
        at = placedOnScreen(available, size);
    }
    window.move(at);
}

const TChart& TForm1::loadChart() const {
    return *ui.Chart1;
}

QAction* TForm1::copyDesignAction() const {
    return copy_->copyDesignAction();
}

QAction* TForm1::copyChartAction() const {
    return copy_->copyChartAction();
}

void TForm1::setBuildSheetChoices(const buildsheet::SheetChoices& choices) {
    const bool changed = sheetChoices_ != choices;
    sheetChoices_ = choices;
    if (changed) {
        emit designChanged();
    }
    if (sheet_ != nullptr) {
        sheet_->setChoices(choices);
    }
}

QStringList TForm1::buildSheetReport() const {
    QStringList lines;
    for (const readouts::ReadoutRow& row : ::buildSheetRows(state_, sheetChoices_, sep_)) {
        lines << QString::fromStdString(row.text());
    }
    return lines;
}

DesignReport TForm1::shownReport() const {
    return designReport(shownReportRows(), ::buildSheetRows(state_, sheetChoices_, sep_));
}

// Each moves its slider as the user would, so the slider's handler does the rest.
void TForm1::usePkFromWinding(int watts) {
    QScrollBar* pk = ui.ScrollBar11;
    pk->setValue(std::clamp(watts, pk->minimum(), pk->maximum()));
}

void TForm1::useLOfCore(int centimetres) {
    QScrollBar* l = ui.ScrollBar7;
    l->setValue(std::clamp(centimetres, l->minimum(), l->maximum()));
}

void TForm1::FormCreate() {
    created_ = true;
    calc::applyDefaults(state_);
    ui.Chart1->SetView3D(true);
    ui.CheckBox3->setChecked(true);
    ui.ScrollBar10->setValue(calc::defaultCos100);
}

void TForm1::ScrollBar1Change() {
    state_.U1 = low16(ui.ScrollBar1->value());
    rebuildForSlider(1);
}

void TForm1::ScrollBar2Change() {
    state_.U2 = low16(ui.ScrollBar2->value());
    rebuildForSlider(2);
    wakeChart();
}

void TForm1::ScrollBar3Change() {
    state_.Sn = low16(ui.ScrollBar3->value());
    state_.uk = ukFromSlider();
    state_.Pk = static_cast<long double>(ui.ScrollBar11->value());
    state_.beta = calc::loadFactor(state_.Pz);
    rebuildForSlider(3);
}

void TForm1::ScrollBar4Change() {
    state_.B100 = low16(ui.ScrollBar4->value());
    rebuildForSlider(4);
}

void TForm1::ScrollBar5Change() {
    state_.H = low16(ui.ScrollBar5->value());
    rebuildForSlider(5);
}

void TForm1::ScrollBar6Change() {
    state_.f = low16(ui.ScrollBar6->value());
    rebuildForSlider(6);
}

void TForm1::ScrollBar7Change() {
    state_.L = low16(ui.ScrollBar7->value());
    rebuildForSlider(7);
}

void TForm1::ScrollBar8Change() {
    state_.h10 = low16(ui.ScrollBar8->value());
    calc::computeWires(state_);
    rebuildForSlider(8);
}

void TForm1::ScrollBar9Change() {
    state_.Pz = ui.ScrollBar9->value();
    rebuildForSlider(9);
    state_.beta = calc::loadFactor(state_.Pz);
}

void TForm1::ScrollBar10Change() {
    state_.Cos100 = ui.ScrollBar10->value();
    rebuildForSlider(10);
    wakeChart();
}

void TForm1::ScrollBar11Change() {
    rebuildForSlider(11);
    setPkMaximum(calc::PkLimit(state_));
    state_.Pk = static_cast<long double>(ui.ScrollBar11->value());
}

void TForm1::ScrollBar12Change() {
    rebuildForSlider(12);
    state_.uk = ukFromSlider();
    setPkMaximum(calc::PkLimit(state_));
}

void TForm1::RadioButton1Click() {
    if (ui.RadioButton1->isChecked()) {
        state_.k = 1.0L;
    }
}

void TForm1::RadioButton2Click() {
    if (ui.RadioButton2->isChecked()) {
        state_.k = 2.0L;
    }
}

void TForm1::ResetClick() {
    calc::applyDefaults(state_);
    ui.ScrollBar9->setValue(calc::defaultPz);
    ui.ScrollBar10->setValue(calc::defaultCos100);
    repaint();
}

void TForm1::KoniecClick() {
    repaint();
    beep_();
    window()->close(); // the form may sit in a window with a menu bar
}

TForm1::RefreshInputs TForm1::refreshInputs() const {
    RefreshInputs in;
    in.state = state_;
    for (std::size_t i = 0; i < sliders_.size(); ++i) {
        in.positions[i] = sliders_[i]->value();
    }
    in.pkMaximum = ui.ScrollBar11->maximum();
    in.shell = ui.RadioButton1->isChecked();
    in.core = ui.RadioButton2->isChecked();
    return in;
}

// One refresh, its steps in their order: the inputs shown, the construction taken from the
// radio buttons, each core and winding result shown as it is computed, sliders 1-8 put in step,
// the Pk bound, then the load state. The slider handlers that putting in step sets off see the
// record as far as the run has got, so the order is part of the behaviour.
void TForm1::Timer1Timer() {
    if (!created_) {
        return; // the record holds no design yet: its readouts would be NaN
    }
    // A run is determined by these inputs; from a state the last run left as it found it,
    // another would change nothing, so an idle window skips it and stays cheap.
    const RefreshInputs before = refreshInputs();
    if (settled_ == before) {
        return;
    }
    settled_.reset();

    using enum readouts::RefreshStep;
    state_.Pz = ui.ScrollBar9->value();
    rebuildStep(nominal);
    rebuildStep(voltageRatio);
    // setText ignores an unchanged caption.
    ui.RadioButton1->setText(QString::fromStdString(readouts::shellTypeCaption(words_)));
    ui.RadioButton2->setText(QString::fromStdString(readouts::coreTypeCaption(words_)));
    RadioButton1Click(); // each sets k only when its own button is checked
    RadioButton2Click();

    calc::computeCoreSection(state_);
    rebuildStep(coreSection);
    calc::computeTurnsPerVolt(state_);
    rebuildStep(turnsPerVolt);
    calc::computePrimaryTurns(state_);
    rebuildStep(primaryTurns);
    calc::computeSecondaryTurns(state_);
    rebuildStep(secondaryTurns);
    calc::computeMagnetisingCurrent(state_);
    rebuildStep(magnetisingCurrent);
    rebuildStep(currents);
    calc::computeWireSections(state_);
    rebuildStep(wireSections);
    calc::computeWireDiameters(state_);
    rebuildStep(wireDiameters);

    putSlidersInStep();
    limitPkSlider();

    state_.uk = ukFromSlider();
    state_.Cos100 = ui.ScrollBar10->value();
    state_.beta = calc::loadFactor(state_.Pz);
    calc::computeLoadState(state_);
    rebuildStep(loadState);

    if (refreshInputs() == before) {
        settled_ = before;
    }
    if (sheet_ != nullptr && sheet_->isVisible()) {
        sheet_->follow(state_);
    }
    wakeChart();
    emit designChanged();
}

// A rebuild that found nothing new left Timer2 resting; whatever may have changed the chart's
// inputs starts it again, while the chart is shown.
void TForm1::wakeChart() {
    if (ui.CheckBox1->isChecked() && !Timer2.isActive()) {
        Timer2.start();
    }
}

// Sliders 1-8 follow the record. Each differing position runs that slider's handler before the
// next is set, and the field is read only then: an earlier slider's handler may have changed it.
void TForm1::putSlidersInStep() {
    using calc::DesignState;
    const std::array<std::pair<QScrollBar*, std::uint16_t DesignState::*>, 8> inStep{{
        {ui.ScrollBar1, &DesignState::U1},
        {ui.ScrollBar2, &DesignState::U2},
        {ui.ScrollBar3, &DesignState::Sn},
        {ui.ScrollBar4, &DesignState::B100},
        {ui.ScrollBar5, &DesignState::H},
        {ui.ScrollBar6, &DesignState::f},
        {ui.ScrollBar7, &DesignState::L},
        {ui.ScrollBar8, &DesignState::h10},
    }};
    for (const auto& [slider, field] : inStep) {
        const int wanted = state_.*field;
        if (slider->value() != wanted) {
            slider->setValue(wanted);
        }
    }
}

// The Pk slider's maximum follows PkLimit, which is evaluated again before it is applied (the
// first evaluation may have fallen back to 300 VA). A lower maximum pulls the slider, and Pk.
void TForm1::limitPkSlider() {
    const int limit = calc::PkLimit(state_);
    if (limit >= -pkLimitApplied && limit <= 0) {
        setPkMaximum(1);
    } else if (limit >= 1 && limit <= pkLimitApplied) {
        setPkMaximum(calc::PkLimit(state_));
    }
}

void TForm1::Timer2Timer() {
    if (!created_) {
        return; // nothing to draw before FormCreate
    }
    TChart* chart = ui.Chart1;
    const double pages = static_cast<double>(ui.ScrollBar9->maximum()) / 10.0;
    chart->SetMaxPointsPerPage(static_cast<int>(std::nearbyint(pages)));
    const ChartInputs inputs{state_.U2, state_.Cos100, state_.uR, state_.uX,
                             chart->MaxPointsPerPage()};
    if (charted_ == inputs) {
        // The same inputs would refill the same points. Rather than tick on for nothing (a
        // wakeup of its own, out of step with Timer1's), the timer rests until an input of
        // the chart changes: the next rebuild then comes a full interval after that change.
        Timer2.stop();
        return;
    }
    Series1->Clear();
    Series2->Clear();
    Timer2.stop();
    const auto points = calc::characteristicPoints(
        state_, inputs.points, [this](int i) { return readouts::chartPointLabel(i, sep_); });
    addCharacteristic({Series1, Series2}, points);
    charted_ = inputs;
    Timer2.start();
}

void TForm1::CheckBox1Click() {
    if (ui.CheckBox1->isChecked()) {
        ui.Chart1->show();
        ui.CheckBox2->show();
        ui.CheckBox3->show();
        if (!Timer2.isActive()) {
            Timer2.start();
        }
    } else {
        ui.Chart1->hide();
        Timer2.stop();
        ui.CheckBox2->hide();
        ui.CheckBox3->hide();
    }
}

// Setting the partner box runs its handler (toggled fires for code changes too), which sets
// the same view again: the pair always ends with exactly one box checked.
void TForm1::CheckBox2Click() {
    if (ui.CheckBox2->isChecked()) {
        ui.CheckBox3->setChecked(false);
        ui.Chart1->SetView3D(false);
    } else {
        ui.CheckBox3->setChecked(true);
        ui.Chart1->SetView3D(true);
    }
}

void TForm1::CheckBox3Click() {
    if (ui.CheckBox3->isChecked()) {
        ui.CheckBox2->setChecked(false);
        ui.Chart1->SetView3D(true);
    } else {
        ui.CheckBox2->setChecked(true);
        ui.Chart1->SetView3D(false);
    }
}

void TForm1::Button1Click() {
    ui.Chart1->ZoomPercent(100 + zoomStepPercent);
}

void TForm1::Button2Click() {
    ui.Chart1->ZoomPercent(100 - zoomStepPercent);
}

void TForm1::Button3Click() {
    ui.Chart1->UndoZoom();
}
