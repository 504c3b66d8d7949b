// SPDX-License-Identifier: MIT

// TForm1 around its handlers: making the form and wiring its handlers, fonts, keys and the
// focus mark, placement on the screen, the language, the copy commands and the build sheet's
// window. The refresh and the handlers themselves are mavek.cpp's.

#include "chart/tchart.hpp"
#include "document/design_report.hpp"
#include "document/translated_words.hpp"
#include "readouts/readout_texts.hpp"
#include "ui_mavek.h"
#include "window/build_sheet_window.hpp"
#include "window/classic_keys.hpp"
#include "window/copy_commands.hpp"
#include "window/focus_mark.hpp"
#include "window/load_chart.hpp"
#include "window/mavek.hpp"
#include "window/optimiser_load.hpp"
#include "window/optimiser_window.hpp"
#include "window/readout_clip.hpp"
#include "window/second_window_place.hpp"
#include "window/window_placement.hpp"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <algorithm>

namespace {

constexpr int fontPixelSize = 13;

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
    auto* optimiserAction = new QAction(this);
    optimiserAction_ = optimiserAction;
    optimiserAction->setShortcut(QKeySequence(Qt::Key_F3));
    optimiserAction->setShortcutContext(Qt::WindowShortcut);
    optimiserAction->setShortcutVisibleInContextMenu(true);
    connect(optimiserAction, &QAction::triggered, this, &TForm1::showOptimiser);
    addAction(optimiserAction);
    optimiserLoad_ = new OptimiserLoad(*this);
    addAction(optimiserLoad_->undoAction());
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
    optimiserAction_->setText(tr("Optimalizácia návrhu"));
    optimiserLoad_->retranslate();
    copy_->retranslate();
    retitleLoadChart(*ui.Chart1);
    const readouts::ReadoutDescriptions descriptions = translatedReadoutDescriptions();
    for (const readouts::Readout& readout : readouts::readoutTable()) {
        clip_->describe(*labels_.at(static_cast<std::size_t>(readout.label - 1)),
                        QString::fromStdString(readout.describedIn(descriptions)));
    }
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
    // A stack is chosen for a lamination; the other construction's series starts from Sfe.
    connect(ui.RadioButton1, &QRadioButton::toggled, this, &TForm1::forgetChosenStack);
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

void TForm1::showOptimiser() {
    if (optimiser_ == nullptr) {
        optimiser_ = new OptimiserWindow(*this, *optimiserLoad_, sep_, this);
        placeBesideForm(*optimiser_);
    }
    optimiser_->show();
    optimiser_->raise();
    optimiser_->activateWindow();
}

QAction* TForm1::undoLoadAction() const {
    return optimiserLoad_->undoAction();
}

// Where the user left it, else beside the main window, so the design and the window that
// answers to it can be read side by side.
void TForm1::placeBesideForm(QWidget& window) const {
    placeSecondWindow(window, *this->window());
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

// Opening a design sets its sheet's choices after its construction, so its stack stays.
void TForm1::forgetChosenStack() {
    if (sheetChoices_.stack != 0) {
        buildsheet::SheetChoices choices = sheetChoices_;
        choices.stack = 0;
        setBuildSheetChoices(choices);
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

SheetPlan TForm1::shownPlan() const {
    return sheetPlan(state_, sheetChoices_, sep_);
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
