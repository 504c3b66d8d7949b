// SPDX-License-Identifier: MIT

#include "calc/design_state.hpp"
#include "calc/load_calc.hpp"
#include "chart/tchart.hpp"
#include "document/design_file.hpp"
#include "tests/window/seeded_run.hpp"
#include "window/build_sheet_window.hpp"
#include "window/mavek.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

// Random walks through the real window: slider moves anywhere in and beyond their ranges,
// clicks on every button the user can reach, drags on the chart (rubber band both ways,
// pan), the build sheet's choices and buttons, and the two timer ticks in any order. After each
// step the window must still be consistent and the chart must paint; every few steps the design
// is saved as a file and must read back and open, in another window and in this one, as it was.
// A failure names the seed that replays it.
//
// MAVEK_FAULT_SEED (first seed, default 1), MAVEK_FAULT_SEQUENCES (default 2000) and
// MAVEK_FAULT_STEPS (default 100) choose the walks; sequence i uses seed SEED + i.

namespace {

constexpr int sliderCount = 12;
constexpr int labelCount = 25;
constexpr int chartPoints = 21;         // load factor 0 … 2 in tenths
constexpr std::uint32_t shownEvery = 8; // one walk in this many runs with the window shown
constexpr int paintedEvery = 6;         // the chart is also painted off screen after 1 step in 6
constexpr int longestLeftLabel = 20;    // characters; a million times 65000 V needs 14
constexpr int savedEvery = 10;          // steps between saves; each opens here 3 steps later

QString onOff(bool on) {
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

// What the last step was, for the checks that only hold right after it.
enum class Last { Other, Refresh, Chart };

class Walk {
public:
    Walk(std::uint32_t seed, bool shown) : rng_(seed), form_(","), shown_(shown) {
        form_.timer1().stop();
        form_.timer2().stop();
        form_.FormCreate();
        form_.setBeep([] {});
        for (int n = 1; n <= sliderCount; ++n) {
            bars_[idx(n)] = find<QScrollBar>("ScrollBar", n);
            // Connected after the window's own handler, so it runs once that one has.
            QObject::connect(bars_[idx(n)], &QScrollBar::valueChanged, bars_[idx(n)],
                             [this, n] { moved_[idx(n)] = true; });
        }
        for (int n = 1; n <= labelCount; ++n) {
            labels_[idx(n)] = find<QLabel>("Label", n);
        }
        radios_ = {find<QRadioButton>("RadioButton", 1), find<QRadioButton>("RadioButton", 2)};
        boxes_ = {find<QCheckBox>("CheckBox", 1), find<QCheckBox>("CheckBox", 2),
                  find<QCheckBox>("CheckBox", 3)};
        zooms_ = {find<QPushButton>("Button", 1), find<QPushButton>("Button", 2),
                  find<QPushButton>("Button", 3)};
        reset_ = form_.findChild<QPushButton*>(QStringLiteral("Reset"));
        chart_ = form_.findChild<TChart*>(QStringLiteral("Chart1"));
        if (shown) {
            form_.show();
            QCoreApplication::processEvents();
        }
    }

    // Runs the walk; returns what went wrong first, or an empty string.
    QString run(int steps) {
        for (int i = 0; i < steps; ++i) {
            moved_.fill(false);
            previous_ = last_;
            last_ = Last::Other;
            leftBefore_ = chart_->LeftRange();
            log_ << QStringLiteral("%1: %2").arg(str(i), step());
            if (below(paintedEvery) == 0) {
                QPainter painter(&image_);
                chart_->Render(painter, image_.rect());
            }
            // Handlers restart the chart timer; the walk alone decides when ticks happen.
            form_.timer1().stop();
            form_.timer2().stop();
            if (QString fault = check(); !fault.isEmpty()) {
                return QStringLiteral("step %1: %2").arg(str(i), fault);
            }
            if (QString fault = fileFault(i); !fault.isEmpty()) {
                return QStringLiteral("step %1: %2").arg(str(i), fault);
            }
        }
        return {};
    }

    const QStringList& log() const { return log_; }

private:
    static std::size_t idx(int n) { return static_cast<std::size_t>(n); }

    template <class W> W* find(const char* prefix, int n) {
        auto* w = form_.findChild<W*>(QString::fromLatin1(prefix) + str(n));
        if (w == nullptr) {
            qFatal("no control %s", qPrintable(QString::fromLatin1(prefix) + str(n)));
        }
        return w;
    }

    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    int below(int n) { return between(0, n - 1); }

    // Mostly the ends and their neighbours, where the formulas break first.
    int position(const QScrollBar* bar) {
        const int lo = bar->minimum();
        const int hi = bar->maximum();
        switch (below(10)) {
        case 0:
        case 1:
            return lo;
        case 2:
        case 3:
            return hi;
        case 4:
            return std::min(lo + 1, hi);
        case 5:
            return std::max(hi - 1, lo);
        case 6:
            return lo - 1 - below(1000); // QAbstractSlider clamps
        case 7:
            return hi + 1 + below(1000);
        default:
            return between(lo, hi);
        }
    }

    void mouse(QEvent::Type type, Qt::MouseButton button, QPoint at) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        QMouseEvent event(type, at, chart_->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(chart_, &event);
    }

    // A drag with either button, from anywhere on the chart to anywhere near it: small ones
    // that count as slips, rubber bands right and down, drags left that undo, pans.
    QString drag() {
        const Qt::MouseButton button = below(3) == 0 ? Qt::RightButton : Qt::LeftButton;
        const QRect area = chart_->rect();
        const QPoint from(below(area.width()), below(area.height()));
        const int reach = below(3) == 0 ? 4 : area.width();
        const QPoint to = from + QPoint(between(-reach, reach), between(-reach / 2, reach / 2));
        mouse(QEvent::MouseButtonPress, button, from);
        const int moves = below(3);
        for (int m = 1; m <= moves; ++m) {
            mouse(QEvent::MouseMove, button, from + (to - from) * m / (moves + 1));
        }
        mouse(QEvent::MouseButtonRelease, button, to);
        return QStringLiteral("%1 drag (%2, %3) to (%4, %5)")
            .arg(button == Qt::LeftButton ? QLatin1String("left") : QLatin1String("right"),
                 str(from.x()), str(from.y()), str(to.x()), str(to.y()));
    }

    QString click(QAbstractButton* button) {
        button->click();
        return QStringLiteral("click %1").arg(button->objectName());
    }

    // One action, chosen at random; returns its description for the replay log.
    QString step() {
        const int roll = below(100);
        if (roll < 34) {
            QScrollBar* bar = bars_[idx(between(1, sliderCount))];
            const int value = position(bar);
            bar->setValue(value);
            return QStringLiteral("%1 setValue %2").arg(bar->objectName(), str(value));
        }
        if (roll < 44) {
            using A = QAbstractSlider::SliderAction;
            static constexpr std::array<std::pair<A, const char*>, 6> actions{{
                {A::SliderSingleStepAdd, "single step add"},
                {A::SliderSingleStepSub, "single step sub"},
                {A::SliderPageStepAdd, "page step add"},
                {A::SliderPageStepSub, "page step sub"},
                {A::SliderToMinimum, "to minimum"},
                {A::SliderToMaximum, "to maximum"},
            }};
            QScrollBar* bar = bars_[idx(between(1, sliderCount))];
            const auto& [action, name] = actions[static_cast<std::size_t>(below(6))];
            bar->triggerAction(action);
            return QStringLiteral("%1 %2").arg(bar->objectName(), QLatin1String(name));
        }
        if (roll < 48) {
            return click(radios_[static_cast<std::size_t>(below(2))]);
        }
        if (roll < 52) {
            return click(reset_);
        }
        if (roll < 58) {
            // Only what the user can reach: the view boxes hide with the chart.
            QCheckBox* box = boxes_[static_cast<std::size_t>(below(3))];
            return box->isVisibleTo(&form_) ? click(box) : click(boxes_[0]);
        }
        if (roll < 64) {
            QPushButton* button = zooms_[static_cast<std::size_t>(below(3))];
            // Hidden, a zoom is only a change of view, so bursts are cheap; shown, every
            // click animates ten repaints.
            const int times = shown_ ? 1 : between(1, 30);
            for (int t = 0; t < times; ++t) {
                button->click();
            }
            return QStringLiteral("click %1 ×%2").arg(button->objectName(), str(times));
        }
        if (roll < 72) {
            // The chart takes the mouse only while it is there to be seen.
            return chart_->isVisibleTo(&form_) ? drag() : click(boxes_[0]);
        }
        if (roll < 84) {
            form_.Timer1Timer();
            last_ = Last::Refresh;
            return QStringLiteral("Timer1Timer");
        }
        if (roll < 96) {
            form_.Timer2Timer();
            last_ = Last::Chart;
            return QStringLiteral("Timer2Timer");
        }
        if (roll < 98) {
            return sheetStep();
        }
        QCoreApplication::processEvents();
        return QStringLiteral("process events");
    }

    // Opens the build sheet, or works one of its controls: a choice box, a custom dimension
    // anywhere in its range, one of the buttons that hand a result back to the design.
    QString sheetStep() {
        BuildSheetWindow* sheet = form_.buildSheet();
        if (sheet == nullptr || !sheet->isVisible()) {
            form_.showBuildSheet();
            return QStringLiteral("open the build sheet");
        }
        const auto boxes = sheet->findChildren<QComboBox*>();
        const auto sizes = sheet->findChildren<QDoubleSpinBox*>();
        const auto buttons = sheet->findChildren<QPushButton*>();
        switch (below(4)) {
        case 0: {
            QComboBox* box = boxes[below(static_cast<int>(boxes.size()))];
            const int index = below(box->count());
            box->setCurrentIndex(index);
            return QStringLiteral("%1 item %2").arg(box->objectName(), str(index));
        }
        case 1: {
            QDoubleSpinBox* box = sizes[below(static_cast<int>(sizes.size()))];
            const int tenths = between(static_cast<int>(box->minimum() * 10),
                                       static_cast<int>(box->maximum() * 10));
            box->setValue(tenths / 10.0);
            return QStringLiteral("%1 %2 mm").arg(box->objectName(), str(tenths / 10.0));
        }
        case 2:
            return click(buttons[below(static_cast<int>(buttons.size()))]);
        default:
            sheet->hide();
            return QStringLiteral("close the build sheet");
        }
    }

    QStringList shown(const TForm1& form) const {
        QStringList all;
        for (int n = 1; n <= labelCount; ++n) {
            all << form.findChild<QLabel*>(QStringLiteral("Label") + str(n))->text();
        }
        return all << form.buildSheetReport();
    }

    // At points of the walk, whatever the last step left pending: a save, its reading, its
    // opening in a second window; some steps later, the same file opened into this window.
    QString fileFault(int step) {
        if (step % savedEvery == savedEvery - 1) {
            log_ << QStringLiteral("%1: save and open in another window").arg(str(step));
            last_ = Last::Other;
            return saveFault();
        }
        if (saved_ && step % savedEvery == 2) {
            log_ << QStringLiteral("%1: open the last save here").arg(str(step));
            last_ = Last::Other;
            form_.applyDesignInputs(*saved_);
            if (!(form_.designInputs() == *saved_)) {
                return QStringLiteral("opened here, the window holds another design:\n%1")
                    .arg(QString::fromUtf8(designFileText(form_.designInputs())));
            }
        }
        return {};
    }

    QString saveFault() {
        const DesignInputs inputs = form_.settledDesignInputs();
        const QByteArray text = designFileText(inputs);
        const DesignFileResult read = parseDesignFile(text, QStringLiteral("walk.mavek"));
        if (!read.inputs) {
            return QStringLiteral("the saved design is refused: %1\n%2")
                .arg(read.error, QString::fromUtf8(text));
        }
        if (!(*read.inputs == inputs)) {
            return QStringLiteral("the saved design reads back as another:\n%1")
                .arg(QString::fromUtf8(designFileText(*read.inputs)));
        }
        saved_ = inputs;
        if (!other_) {
            other_ = std::make_unique<TForm1>(",");
            other_->timer1().stop();
            other_->timer2().stop();
            other_->FormCreate();
            other_->Timer1Timer();
        }
        other_->applyDesignInputs(*read.inputs);
        other_->Timer1Timer(); // as the next tick would
        if (!(other_->designInputs() == inputs)) {
            return QStringLiteral("opened, the design is another:\n%1")
                .arg(QString::fromUtf8(designFileText(other_->designInputs())));
        }
        const QStringList here = shown(form_);
        const QStringList there = shown(*other_);
        for (qsizetype i = 0; i < here.size() && i < there.size(); ++i) {
            if (here[i] != there[i]) {
                return QStringLiteral("opened, line %1 shows \"%2\", saved from \"%3\"")
                    .arg(str(i + 1), there[i], here[i]);
            }
        }
        return here.size() == there.size() ? QString()
                                           : QStringLiteral("opened, the build sheet differs");
    }

    QString labelMismatch(int n) const {
        const QString want = QString::fromStdString(form_.readoutText(*labels_[idx(n)]));
        const QString shown = labels_[idx(n)]->text();
        if (shown == want) {
            return {};
        }
        return QStringLiteral("Label%1 shows \"%2\", the record says \"%3\"")
            .arg(str(n), shown, want);
    }

    // The first invariant the last step broke, or nothing.
    QString check() {
        for (const auto part :
             {&Walk::textsFault, &Walk::seriesFault, &Walk::axesFault, &Walk::slidersFault,
              &Walk::viewBoxesFault, &Walk::refreshFault, &Walk::sheetFault}) {
            if (QString fault = (this->*part)(); !fault.isEmpty()) {
                return fault;
            }
        }
        // The readouts are judged once the fallback has settled.
        return fallbackPending() ? QString() : rebuiltLabelsFault();
    }

    // No readout shows a number that is not one.
    QString textsFault() const {
        for (int n = 1; n <= labelCount; ++n) {
            const QString text = labels_[idx(n)]->text();
            if (text == passed_[idx(n)]) {
                continue; // most steps change few labels; the search is the costly part
            }
            if (text.contains(QLatin1String("nan"), Qt::CaseInsensitive) ||
                text.contains(QLatin1String("inf"), Qt::CaseInsensitive)) {
                return QStringLiteral("Label%1 shows \"%2\"").arg(str(n), text);
            }
            passed_[idx(n)] = text;
        }
        return {};
    }

    // An open sheet shows numbers only, and after a refresh those of the design as it stands.
    QString sheetFault() const {
        const BuildSheetWindow* sheet = form_.buildSheet();
        if (sheet == nullptr || !sheet->isVisible()) {
            return {};
        }
        const QStringList lines = sheet->shownLines();
        for (const QString& text : lines) {
            if (text.contains(QLatin1String("nan"), Qt::CaseInsensitive) ||
                text.contains(QLatin1String("inf"), Qt::CaseInsensitive)) {
                return QStringLiteral("build sheet shows \"%1\"").arg(text);
            }
        }
        if (last_ == Last::Refresh && lines != form_.buildSheetReport().mid(1, lines.size())) {
            return QStringLiteral("build sheet does not follow the design after a refresh");
        }
        return {};
    }

    QString seriesFault() const {
        const std::array<const TFastLineSeries*, 2> series{form_.series1(), form_.series2()};
        for (std::size_t s = 0; s < series.size(); ++s) {
            for (int p = 0; p < series[s]->Count(); ++p) {
                const double x = series[s]->XValue(p);
                const double y = series[s]->YValue(p);
                if (!std::isfinite(x) || !std::isfinite(y)) {
                    return QStringLiteral("Series%1 point %2 is (%3, %4)")
                        .arg(str(s + 1), str(p), str(x), str(y));
                }
            }
            if (last_ == Last::Chart && series[s]->Count() != chartPoints) {
                return QStringLiteral("Series%1 holds %2 points after a rebuild")
                    .arg(str(s + 1), str(series[s]->Count()));
            }
        }
        return {};
    }

    QString axesFault() const {
        for (const auto& [name, range] :
             {std::pair{"bottom", chart_->BottomRange()}, std::pair{"left", chart_->LeftRange()}}) {
            if (!std::isfinite(range.lower) || !std::isfinite(range.upper) ||
                range.lower > range.upper) {
                return QStringLiteral("%1 axis range [%2, %3]")
                    .arg(QLatin1String(name), str(range.lower), str(range.upper));
            }
        }

        // The zoom limits keep the left labels short, and distinct after any narrowing.
        const QStringList leftLabels = chart_->LeftAxisLabels();
        for (qsizetype i = 0; i < leftLabels.size(); ++i) {
            if (leftLabels[i].size() > longestLeftLabel) {
                return QStringLiteral("left axis label \"%1\"").arg(leftLabels[i]);
            }
            if (i > 0 && leftLabels[i] == leftLabels[i - 1] && chart_->IsZoomed() &&
                chart_->LeftRange().size() < leftBefore_.size()) {
                return QStringLiteral("left axis labels \"%1\" after narrowing")
                    .arg(leftLabels.join(u' '));
            }
        }
        return {};
    }

    // The Pk slider's bounds, and each design field within its slider's range.
    QString slidersFault() const {
        const QScrollBar* pk = bars_[11];
        if (pk->minimum() != 1 || pk->maximum() < 1 || pk->value() < pk->minimum() ||
            pk->value() > pk->maximum()) {
            return QStringLiteral("ScrollBar11 at %1 in [%2, %3]")
                .arg(str(pk->value()), str(pk->minimum()), str(pk->maximum()));
        }

        using calc::DesignState;
        const calc::DesignState& d = form_.design();
        static constexpr std::array<std::uint16_t DesignState::*, 8> fields{
            &DesignState::U1, &DesignState::U2, &DesignState::Sn, &DesignState::B100,
            &DesignState::H,  &DesignState::f,  &DesignState::L,  &DesignState::h10};
        for (int n = 1; n <= 8; ++n) {
            const int value = d.*fields[idx(n - 1)];
            const QScrollBar* bar = bars_[idx(n)];
            if (value < bar->minimum() || value > bar->maximum()) {
                return QStringLiteral("field %1 of the record is %2, outside ScrollBar%1 [%3, %4]")
                    .arg(str(n), str(value), str(bar->minimum()), str(bar->maximum()));
            }
        }
        return {};
    }

    QString viewBoxesFault() const {
        if (boxes_[1]->isChecked() == boxes_[2]->isChecked()) {
            return QStringLiteral("2D and 3D boxes both %1")
                .arg(boxes_[1]->isChecked() ? "checked" : "clear");
        }
        if (chart_->View3D() != boxes_[2]->isChecked()) {
            return QStringLiteral("chart 3D is %1 but CheckBox3 is %2")
                .arg(onOff(chart_->View3D()), onOff(boxes_[2]->isChecked()));
        }
        return {};
    }

    // What a refresh settles: k from the radio buttons and the Pk slider's bound.
    QString refreshFault() const {
        if (last_ != Last::Refresh) {
            return {};
        }
        const calc::DesignState& d = form_.design();
        const QScrollBar* pk = bars_[11];
        const long double k = radios_[0]->isChecked() ? 1.0L : 2.0L;
        if (d.k != k) {
            return QStringLiteral("k is %1 after a refresh, the radio buttons say %2")
                .arg(str(static_cast<double>(d.k)), str(static_cast<double>(k)));
        }
        calc::DesignState copy = d;
        const int limit = calc::PkLimit(copy);
        int bound = pk->maximum();
        if (limit >= 1 && limit <= TForm1::pkLimitApplied) {
            bound = limit;
        } else if (limit >= -TForm1::pkLimitApplied && limit <= 0) {
            bound = 1;
        }
        if (pk->maximum() != bound) {
            return QStringLiteral("ScrollBar11 maximum %1 after a refresh, PkLimit %2")
                .arg(str(pk->maximum()), str(limit));
        }
        if (fallbackPending() && previous_ == Last::Refresh) {
            return QStringLiteral("Sn %1 still differs from ScrollBar3 at %2 after "
                                  "two refreshes in a row")
                .arg(str(d.Sn), str(bars_[3]->value()));
        }
        return {};
    }

    // A rated power too small for the short-circuit voltage falls back to 300 VA when the
    // refresh bounds Pk, after the readouts were rebuilt; the next refresh shows it and
    // moves the slider, and must then leave it settled.
    bool fallbackPending() const {
        return last_ == Last::Refresh && form_.design().Sn != bars_[3]->value();
    }

    QString rebuiltLabelsFault() const {
        // What each slider's own handler rebuilds at once (index = slider number).
        static const std::array<std::vector<int>, sliderCount + 1> rebuiltBy{{
            {},
            {1},
            {2},
            {3, 23, 24},
            {4},
            {5},
            {6},
            {7},
            {18, 19, 20, 21},
            {9},
            {22},
            {24},
            {23},
        }};
        for (int bar = 1; bar <= sliderCount; ++bar) {
            if (!moved_[idx(bar)]) {
                continue;
            }
            for (const int n : rebuiltBy[idx(bar)]) {
                if (QString fault = labelMismatch(n); !fault.isEmpty()) {
                    return fault + QStringLiteral(" after ScrollBar%1 moved").arg(str(bar));
                }
            }
        }

        // The refresh rebuilds every readout but those three, which only their sliders do.
        if (last_ == Last::Refresh) {
            for (int n = 1; n <= labelCount; ++n) {
                if (n == 7 || n == 22 || n == 24) {
                    continue;
                }
                if (QString fault = labelMismatch(n); !fault.isEmpty()) {
                    return fault + QStringLiteral(" after a refresh");
                }
            }
        }
        return {};
    }

    std::mt19937 rng_;
    TForm1 form_;
    bool shown_ = false;
    std::array<QScrollBar*, sliderCount + 1> bars_{}; // index = slider number
    std::array<QLabel*, labelCount + 1> labels_{};    // index = label number
    std::array<QRadioButton*, 2> radios_{};
    std::array<QCheckBox*, 3> boxes_{};
    std::array<QPushButton*, 3> zooms_{};
    QPushButton* reset_ = nullptr;
    TChart* chart_ = nullptr;
    std::array<bool, sliderCount + 1> moved_{};
    // Texts already found finite: a cache of the search, so it may change in a const check.
    mutable std::array<QString, labelCount + 1> passed_{};
    Last last_ = Last::Other;
    Last previous_ = Last::Other;
    chart::AxisRange leftBefore_{};
    QImage image_{537, 273, QImage::Format_ARGB32_Premultiplied};
    QStringList log_;
    std::optional<DesignInputs> saved_; // the walk's last save
    std::unique_ptr<TForm1> other_;     // where saves are opened, made at the first
};

} // namespace

class FaultHunt : public QObject {
    Q_OBJECT

private slots:
    void randomWalks();
};

void FaultHunt::randomWalks() {
    const std::uint32_t first = envOr("MAVEK_FAULT_SEED", 1);
    const std::uint32_t count = envOr("MAVEK_FAULT_SEQUENCES", 2000);
    const int steps = static_cast<int>(envOr("MAVEK_FAULT_STEPS", 100));
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t seed = first + i;
        Walk walk(seed, seed % shownEvery == 0);
        const QString fault = walk.run(steps);
        if (!fault.isEmpty()) {
            const QString message =
                QStringLiteral("seed %1, %2\nreplay: MAVEK_FAULT_SEED=%1 MAVEK_FAULT_SEQUENCES=1\n"
                               "steps:\n  %3")
                    .arg(str(seed), fault, walk.log().join(QStringLiteral("\n  ")));
            QFAIL(qPrintable(message));
        }
    }
    qInfo().noquote() << str(count) << "walks of" << str(steps) << "steps from seed" << str(first);
}

QTEST_MAIN(FaultHunt)
#include "tst_fault_hunt.moc"
