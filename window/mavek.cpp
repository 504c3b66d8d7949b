#include "window/mavek.hpp"

#include "calc/characteristic.hpp"
#include "calc/core_calc.hpp"
#include "calc/load_calc.hpp"
#include "chart/tchart.hpp"
#include "readouts/readout_texts.hpp"
#include "ui_mavek.h"
#include "window/copy_commands.hpp"

#include <QAccessibleWidget>
#include <QApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

constexpr int refreshIntervalMs = 50;
constexpr int chartIntervalMs = 100;
constexpr int zoomStepPercent = 10;
constexpr int labelHeightPx = 16;
constexpr int fontPixelSize = 13;
// The refresh applies PkLimit only inside the range of a 16-bit signed slider bound.
constexpr int pkLimitApplied = 32767;

std::uint16_t low16(int position) {
    return static_cast<std::uint16_t>(position);
}

// A plain top-level QWidget reads as a "filler" to screen readers; the main window is a frame.
QAccessibleInterface* formAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("TForm1") && object != nullptr && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

} // namespace

TForm1::TForm1(std::string decimalSeparator, QWidget* parent)
    : QWidget(parent), form_(std::make_unique<Ui::TForm1>()), ui(*form_),
      sep_(std::move(decimalSeparator)), beep_([] { QApplication::beep(); }) {
    static const bool accessibleFrame = [] {
        QAccessible::installFactory(formAccessible);
        return true;
    }();
    (void)accessibleFrame;
    ui.setupUi(this);
    applyFonts();

    sliders_ = {ui.ScrollBar1, ui.ScrollBar2,  ui.ScrollBar3,  ui.ScrollBar4,
                ui.ScrollBar5, ui.ScrollBar6,  ui.ScrollBar7,  ui.ScrollBar8,
                ui.ScrollBar9, ui.ScrollBar10, ui.ScrollBar11, ui.ScrollBar12};
    labels_ = {nullptr,    ui.Label1,  ui.Label2,  ui.Label3,  ui.Label4,  ui.Label5,  ui.Label6,
               ui.Label7,  ui.Label8,  ui.Label9,  ui.Label10, ui.Label11, ui.Label12, ui.Label13,
               ui.Label14, ui.Label15, ui.Label16, ui.Label17, ui.Label18, ui.Label19, ui.Label20,
               ui.Label21, ui.Label22, ui.Label23, ui.Label24, ui.Label25};

    Series1 = ui.Chart1->AddSeries();
    Series2 = ui.Chart1->AddSeries();
    ui.Chart1->SetTitle(QStringLiteral("Usek=f(Pz,cos(fi))"));
    ui.Chart1->SetTitleColor(Qt::blue);
    ui.Chart1->SetBottomAxisTitle(QStringLiteral("Pz [W]"));
    ui.Chart1->SetLeftAxisTitle(QStringLiteral("Usek [V]"));
    Series1->SetPen(QPen(QColor(0, 255, 0), 2, Qt::DotLine));
    Series2->SetPen(QPen(QColor(255, 0, 0), 2, Qt::SolidLine));

    connectHandlers();
    new CopyCommands(*this, *ui.Chart1); // owned by the window
    ui.ScrollBar1->setFocus();

    Timer1.setInterval(refreshIntervalMs);
    Timer2.setInterval(chartIntervalMs);
    Timer1.start();
    Timer2.start();
}

TForm1::~TForm1() = default;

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

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!centred_ && isWindow() && screen() != nullptr) {
        centred_ = true;
        const QRect area = screen()->availableGeometry();
        move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
}

std::string TForm1::readoutText(int labelNumber) const {
    using namespace readouts;
    const calc::DesignState& s = state_;
    switch (labelNumber) {
    case 1:
        return label1Text(s);
    case 2:
        return label2Text(s);
    case 3:
        return label3Text(s);
    case 4:
        return label4Text(s, sep_);
    case 5:
        return label5Text(s);
    case 6:
        return label6Text(s);
    case 7:
        return label7Text(s);
    case 8:
        return label8Text(s, sep_);
    case 9:
        return label9Text(s);
    case 10:
        return label10Text(s, sep_);
    case 11:
        return label11Text(s, sep_);
    case 12:
        return label12Text(s, sep_);
    case 13:
        return label13Text(s, sep_);
    case 14:
        return label14Text(s, sep_);
    case 15:
        return label15Text(s, sep_);
    case 16:
        return label16Text(s, sep_);
    case 17:
        return label17Text(s, sep_);
    case 18:
        return label18Text(s, sep_);
    case 19:
        return label19Text(s, sep_);
    case 20:
        return label20Text(s, sep_);
    case 21:
        return label21Text(s, sep_);
    case 22:
        return label22Text(s, sep_);
    case 23:
        return label23Text(ui.ScrollBar12->value(), sep_);
    case 24:
        return label24Text(ui.ScrollBar11->value());
    case 25:
        return label25Text(s, sep_);
    default:
        return {};
    }
}

void TForm1::rebuild(int labelNumber) {
    QLabel* label = labels_[static_cast<std::size_t>(labelNumber)];
    const QString text = QString::fromStdString(readoutText(labelNumber));
    if (label->text() == text) {
        return; // an unchanged text must not relayout or repaint
    }
    label->setText(text);
    // Labels grow with their text so no digit is ever clipped.
    label->resize(label->sizeHint().width(), labelHeightPx);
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

void TForm1::FormCreate() {
    calc::applyDefaults(state_);
    ui.Chart1->SetView3D(true);
    ui.CheckBox3->setChecked(true);
    ui.ScrollBar10->setValue(80);
}

void TForm1::ScrollBar1Change() {
    state_.U1 = low16(ui.ScrollBar1->value());
    rebuild(1);
}

void TForm1::ScrollBar2Change() {
    state_.U2 = low16(ui.ScrollBar2->value());
    rebuild(2);
}

void TForm1::ScrollBar3Change() {
    state_.Sn = low16(ui.ScrollBar3->value());
    state_.uk = ukFromSlider();
    state_.Pk = static_cast<long double>(ui.ScrollBar11->value());
    state_.beta = static_cast<long double>(state_.Pz) / 100.0L;
    rebuild(3);
    rebuild(23);
    rebuild(24);
}

void TForm1::ScrollBar4Change() {
    state_.B100 = low16(ui.ScrollBar4->value());
    rebuild(4);
}

void TForm1::ScrollBar5Change() {
    state_.H = low16(ui.ScrollBar5->value());
    rebuild(5);
}

void TForm1::ScrollBar6Change() {
    state_.f = low16(ui.ScrollBar6->value());
    rebuild(6);
}

void TForm1::ScrollBar7Change() {
    state_.L = low16(ui.ScrollBar7->value());
    rebuild(7);
}

void TForm1::ScrollBar8Change() {
    state_.h10 = low16(ui.ScrollBar8->value());
    calc::computeWires(state_);
    rebuild(18);
    rebuild(19);
    rebuild(20);
    rebuild(21);
}

void TForm1::ScrollBar9Change() {
    state_.Pz = ui.ScrollBar9->value();
    rebuild(9);
    state_.beta = static_cast<long double>(state_.Pz) / 100.0L;
}

void TForm1::ScrollBar10Change() {
    state_.Cos100 = ui.ScrollBar10->value();
    rebuild(22);
}

void TForm1::ScrollBar11Change() {
    rebuild(24);
    setPkMaximum(calc::PkLimit(state_));
    state_.Pk = static_cast<long double>(ui.ScrollBar11->value());
}

void TForm1::ScrollBar12Change() {
    rebuild(23);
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
    ui.ScrollBar9->setValue(100);
    ui.ScrollBar10->setValue(80);
    repaint();
}

void TForm1::KoniecClick() {
    repaint();
    beep_();
    close();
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

void TForm1::Timer1Timer() {
    // A run is determined by these inputs; from a state the last run left as it found it,
    // another would change nothing, so an idle window skips it and stays cheap.
    const RefreshInputs before = refreshInputs();
    if (settled_ == before) {
        return;
    }
    settled_.reset();

    state_.Pz = ui.ScrollBar9->value();
    for (int n : {1, 2, 3, 4, 5, 6, 9}) {
        rebuild(n);
    }
    rebuild(10);
    // setText ignores an unchanged caption.
    ui.RadioButton1->setText(QString::fromStdString(readouts::radioButton1Caption()));
    ui.RadioButton2->setText(QString::fromStdString(readouts::radioButton2Caption()));
    RadioButton1Click(); // each sets k only when its own button is checked
    RadioButton2Click();
    calc::computeCoreSection(state_);
    rebuild(11);
    calc::computeTurnsPerVolt(state_);
    rebuild(12);
    calc::computePrimaryTurns(state_);
    rebuild(13);
    calc::computeSecondaryTurns(state_);
    rebuild(14);
    calc::computeMagnetisingCurrent(state_);
    rebuild(15);
    rebuild(16);
    rebuild(17);
    rebuild(8);
    calc::computeWireSections(state_);
    rebuild(18);
    rebuild(19);
    calc::computeWireDiameters(state_);
    rebuild(20);
    rebuild(21);

    // Each differing position runs that slider's handler before the next is set, and the
    // field is read only then: an earlier slider's handler may have changed the record.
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

    const int limit = calc::PkLimit(state_);
    if (limit >= -pkLimitApplied && limit <= 0) {
        setPkMaximum(1);
    } else if (limit >= 1 && limit <= pkLimitApplied) {
        setPkMaximum(calc::PkLimit(state_));
    }

    state_.uk = ukFromSlider();
    state_.Cos100 = ui.ScrollBar10->value();
    state_.beta = static_cast<long double>(state_.Pz) / 100.0L;
    calc::computeLoadState(state_);
    rebuild(23);
    rebuild(25);

    if (refreshInputs() == before) {
        settled_ = before;
    }
}

void TForm1::Timer2Timer() {
    TChart* chart = ui.Chart1;
    const double pages = static_cast<double>(ui.ScrollBar9->maximum()) / 10.0;
    chart->SetMaxPointsPerPage(static_cast<int>(std::nearbyint(pages)));
    const ChartInputs inputs{state_.U2, state_.Cos100, state_.uR, state_.uX,
                             chart->MaxPointsPerPage()};
    if (charted_ == inputs) {
        // The same inputs would refill the same points; only the timer restarts.
        Timer2.stop();
        Timer2.start();
        return;
    }
    Series1->Clear();
    Series2->Clear();
    Timer2.stop();
    const auto points = calc::characteristicPoints(
        state_, inputs.points, [this](int i) { return readouts::chartPointLabel(i, sep_); });
    const QColor red(255, 0, 0);
    const QColor yellow(255, 255, 0);
    for (const calc::CharacteristicPoint& pt : points) {
        const QString label = QString::fromStdString(pt.label);
        Series2->AddXY(static_cast<double>(pt.x), static_cast<double>(pt.y), label, red);
        Series1->AddXY(static_cast<double>(pt.x), static_cast<double>(pt.reference), label, yellow);
    }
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
