// SPDX-License-Identifier: MIT

#include "window/kept_primary_box.hpp"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <cmath>

namespace {

QDoubleSpinBox* decimalBox(QWidget* parent, int decimals, int minimum, int maximum,
                           const char* suffix) {
    auto* box = new QDoubleSpinBox(parent);
    const double scale = std::pow(10.0, decimals);
    box->setDecimals(decimals);
    box->setRange(minimum / scale, maximum / scale);
    box->setSingleStep(1.0 / scale);
    box->setSuffix(QString::fromUtf8(suffix));
    return box;
}

int scaled(const QDoubleSpinBox& box) {
    return static_cast<int>(std::lround(box.value() * std::pow(10.0, box.decimals())));
}

// A control's tooltip is what a screen reader describes it by.
void describe(QWidget& control, const QString& help) {
    control.setToolTip(help);
    control.setAccessibleDescription(help);
}

} // namespace

KeptPrimaryBox::KeptPrimaryBox(QWidget* parent)
    : QGroupBox(parent), keptCheck_(new QCheckBox(this)), offeredNote_(new QLabel(this)),
      roomLabel_(new QLabel(this)),
      roomBox_(decimalBox(this, 1, buildsheet::roomMinimum10, buildsheet::roomMaximum10, " mm")),
      turnsLabel_(new QLabel(this)), turnsBox_(new QSpinBox(this)), voltageLabel_(new QLabel(this)),
      voltageBox_(decimalBox(this, 2, buildsheet::testVoltageMinimum100,
                             buildsheet::testVoltageMaximum100, " V")),
      resistanceCheck_(new QCheckBox(this)),
      resistanceBox_(
          decimalBox(this, 3, buildsheet::keptR1Minimum1000, buildsheet::keptR1Maximum1000, " Ω")),
      useButton_(new QPushButton(this)) {
    turnsBox_->setRange(buildsheet::testTurnsMinimum, buildsheet::testTurnsMaximum);
    offeredNote_->setWordWrap(true);
    useButton_->setAutoDefault(false);
    roomLabel_->setBuddy(roomBox_);
    turnsLabel_->setBuddy(turnsBox_);
    voltageLabel_->setBuddy(voltageBox_);
    auto* grid = new QGridLayout(this);
    grid->addWidget(keptCheck_, 0, 0, 1, 2);
    grid->addWidget(offeredNote_, 1, 0, 1, 2);
    grid->addWidget(roomLabel_, 2, 0);
    grid->addWidget(roomBox_, 2, 1);
    grid->addWidget(turnsLabel_, 3, 0);
    grid->addWidget(turnsBox_, 3, 1);
    grid->addWidget(voltageLabel_, 4, 0);
    grid->addWidget(voltageBox_, 4, 1);
    grid->addWidget(resistanceCheck_, 5, 0);
    grid->addWidget(resistanceBox_, 5, 1);
    grid->addWidget(useButton_, 6, 0, 1, 2);
    const auto changed = [this] {
        if (!showing_) {
            takeEdit();
        }
    };
    connect(keptCheck_, &QCheckBox::toggled, this, changed);
    connect(resistanceCheck_, &QCheckBox::toggled, this, changed);
    connect(turnsBox_, &QSpinBox::valueChanged, this, changed);
    for (QDoubleSpinBox* box : {roomBox_, voltageBox_, resistanceBox_}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, changed);
    }
    connect(useButton_, &QPushButton::clicked, this, &KeptPrimaryBox::useInDesignRequested);
    retranslate();
    showing_ = true;
    showMeasurements(buildsheet::KeptPrimary{});
    showKept(buildsheet::Primary::wound, {}, false);
}

void KeptPrimaryBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QGroupBox::changeEvent(event);
}

void KeptPrimaryBox::retranslate() {
    setTitle(tr("Prevíjanie jadra"));
    keptCheck_->setText(tr("Ponec&haný primár"));
    keptCheck_->setAccessibleName(tr("Ponechaný primár"));
    describe(*keptCheck_,
             tr("Primár ostáva na jadre a znova sa nenavíja; navíjajú sa len sekundáry nad ním. "
                "Len pri lamele série s vlastným zväzkom alebo pri vlastných rozmeroch jadra."));
    offeredNote_->setText(
        tr("Len pri lamele série s vlastným zväzkom alebo pri vlastných rozmeroch jadra."));
    roomLabel_->setText(tr("&Miesto nad ním:"));
    roomBox_->setAccessibleName(tr("Miesto nad ponechaným primárom"));
    describe(*roomBox_, tr("Miesto, ktoré ponechané vinutie necháva v okne naprieč vinutím; pri "
                           "jadrovom vyhotovení miesto cievky jedného stĺpika."));
    turnsLabel_->setText(tr("Skúšobné závi&ty n:"));
    turnsBox_->setAccessibleName(tr("Závity skúšobného vinutia"));
    describe(*turnsBox_, tr("Niekoľko závitov navinutých skúšobne nad ponechaný primár."));
    voltageLabel_->setText(tr("Namerané &U:"));
    voltageBox_->setAccessibleName(tr("Napätie skúšobného vinutia"));
    describe(*voltageBox_,
             tr("Napätie namerané na skúšobných závitoch, keď je primár na napätí U1."));
    resistanceCheck_->setText(tr("Odpor R&1 pri 20 °C:"));
    resistanceCheck_->setAccessibleName(tr("Odpor R1 nameraný"));
    resistanceBox_->setAccessibleName(tr("Odpor R1 ponechaného primáru pri 20 °C"));
    const QString resistanceHelp =
        tr("Odpor ponechaného primáru nameraný ohmmetrom pri 20 °C; bez neho sa jeho straty "
           "nezarátajú do PCu, η, uR ani ΔT.");
    describe(*resistanceCheck_, resistanceHelp);
    describe(*resistanceBox_, resistanceHelp);
    useButton_->setText(tr("Prevziať do &návrhu"));
    describe(*useButton_, tr("Nastaví B návrhu na krok, ktorého Uiz je najbližšie nameranému "
                             "Uizm, aby závity návrhu zodpovedali jadru."));
}

void KeptPrimaryBox::showKept(buildsheet::Primary primary, const buildsheet::KeptPrimary& kept,
                              bool offered) {
    showing_ = true;
    const bool on = offered && primary == buildsheet::Primary::kept;
    keptCheck_->setEnabled(offered);
    keptCheck_->setChecked(on);
    offeredNote_->setVisible(!offered);
    if (on) {
        showMeasurements(kept);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{roomLabel_, roomBox_, turnsLabel_,
                                                            turnsBox_, voltageLabel_, voltageBox_,
                                                            resistanceCheck_, useButton_}) {
        control->setEnabled(on);
    }
    resistanceBox_->setEnabled(on && resistanceCheck_->isChecked());
    showing_ = false;
}

// Only what differs: setting a box rewrites its text, which would move the cursor of a number
// being typed.
void KeptPrimaryBox::showMeasurements(const buildsheet::KeptPrimary& kept) {
    const auto show = [](QDoubleSpinBox& box, int value) {
        if (scaled(box) != value) {
            box.setValue(value / std::pow(10.0, box.decimals()));
        }
    };
    show(*roomBox_, kept.room10);
    if (turnsBox_->value() != kept.testTurns) {
        turnsBox_->setValue(kept.testTurns);
    }
    show(*voltageBox_, kept.testVoltage100);
    resistanceCheck_->setChecked(kept.R1_1000 > 0);
    if (kept.R1_1000 > 0) {
        show(*resistanceBox_, kept.R1_1000);
    }
}

void KeptPrimaryBox::takeEdit() {
    buildsheet::KeptPrimary next;
    next.room10 = scaled(*roomBox_);
    next.testTurns = turnsBox_->value();
    next.testVoltage100 = scaled(*voltageBox_);
    next.R1_1000 = resistanceCheck_->isChecked() ? scaled(*resistanceBox_) : 0;
    const buildsheet::Primary primary =
        keptCheck_->isChecked() ? buildsheet::Primary::kept : buildsheet::Primary::wound;
    emit edited(primary, next);
}
