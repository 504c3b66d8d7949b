// SPDX-License-Identifier: MIT

#pragma once

#include "optimiser/design_search.hpp"
#include "window/front_search.hpp"

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class FilledColumns;
struct LoadedInputs;
class OptimiserLoad;
class QDoubleSpinBox;
class QFormLayout;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TChart;
class TForm1;

// The design optimiser as a third window: for the design's rating, the mass–loss front of
// every design the program can express, its four picks and the current design among them,
// searched again off the GUI thread whenever the rating, the limits or the prices change,
// and only while the window is shown. A point of the front or a pick loads into the design.
// On "this core" it keeps the sheet's core: it rates it (the largest power it carries, the
// design there and the figures it rests on) and searches the front on it alone.
// A main window of its own, so assistive technology announces it as a window; its status bar
// tells how the search went.
class OptimiserWindow : public QMainWindow {
    Q_OBJECT

public:
    OptimiserWindow(TForm1& form, OptimiserLoad& load, std::string decimalSeparator,
                    QWidget* parent);
    ~OptimiserWindow() override;

    // Where the search looks: a setting of the window, not of the design.
    enum class Cores { all, sheets };

    // Point series of the chart.
    static constexpr int frontSeries = 0;
    static constexpr int pickSeries = 1;
    static constexpr int designSeries = 2;

    const TChart& frontChart() const { return *chart_; }
    TChart& frontChart() { return *chart_; }
    // The result shown now, and what it was searched for; none before the first one.
    const std::optional<FrontSearch::Found>& shown() const { return shown_; }
    bool searching() const { return search_.busy(); }
    // The point of the front or the picks a chart point stands for; none for the design's own.
    std::optional<optimiser::Candidate> candidateAt(int series, int index) const;
    // Loads the chart's selected point; false when none is selected.
    bool loadSelected();
    void loadPoint(const optimiser::Candidate& point);
    QString statusText() const;
    QString cutText() const;
    // The boxes of optimiserFields by their index, then the regulation limit's.
    QDoubleSpinBox* limitBox(std::size_t field) const { return limitBoxes_.at(field); }
    static constexpr std::size_t regulationBox = 6;
    Cores cores() const { return cores_; }
    QRadioButton& coresButton(Cores cores) const;
    QString coresNote() const;
    // The rating's answer as shown, line by line; empty while it is hidden.
    QStringList ratingLines() const;
    QPushButton& ratingUseButton() const { return *ratingUse_; }
    // Loads the rating's design, its Sn with it, on the sheet's core; false when there is none.
    bool loadRating();

signals:
    // A search's result is on screen.
    void resultShown();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build();
    QGroupBox* buildCores();    // the choice of all cores or this one
    QFormLayout* buildLimits(); // the limits' and prices' spin boxes
    QGroupBox* buildRating();   // the rating's answer
    void buildTable();          // the picks' table
    void chooseCores(Cores wanted);
    void showCores();
    void showMassRule();
    void showRating();
    void showCut(const LoadedInputs& loaded);
    void retranslate();
    void followDesign();
    void requestIfNeeded();
    void showFound(const FrontSearch::Found& found);
    void showResult();
    void showDesignPoint();
    void showLimits();
    void takeLimits();
    std::size_t furtherWindingsShown() const;
    void showTableHeader();
    QStringList pickCells(optimiser::Pick pick, const optimiser::Candidate& c) const;
    void showPickRow(optimiser::Pick pick, const optimiser::Candidate* c); // none: no pick
    QString pointText(const optimiser::Candidate& c) const;
    QString coreText(const optimiser::Candidate& c) const;
    QString number(long double value, int decimals) const;

    TForm1& form_;
    OptimiserLoad& load_;
    std::string sep_;
    FrontSearch search_;
    std::optional<FrontSearch::Found> shown_;
    std::optional<FrontSearch::Request> requested_;
    std::vector<optimiser::Candidate> picksShown_; // the pick series' points
    TChart* chart_ = nullptr;
    QTableWidget* table_ = nullptr;
    FilledColumns* columns_ = nullptr; // owned by the table
    QGroupBox* coresBox_ = nullptr;
    QRadioButton* allCores_ = nullptr;
    QRadioButton* sheetsCore_ = nullptr;
    QLabel* coresNote_ = nullptr;
    Cores wanted_ = Cores::all; // as the user chose; shown only where it is offered
    Cores cores_ = Cores::all;  // where the search looks now
    QLabel* limitsTitle_ = nullptr;
    std::array<QLabel*, 7> limitLabels_{};
    std::array<QDoubleSpinBox*, 7> limitBoxes_{};
    QGroupBox* ratingBox_ = nullptr;
    QLabel* ratingPower_ = nullptr;
    QLabel* ratingDesign_ = nullptr;
    QLabel* ratingWindings_ = nullptr;
    QLabel* figuresValueTitle_ = nullptr;
    QLabel* figuresLimitTitle_ = nullptr;
    std::array<QLabel*, 7> figureNames_{};
    std::array<QLabel*, 7> figureValues_{};
    std::array<QLabel*, 7> figureLimits_{};
    QLabel* ratingNearest_ = nullptr;
    QPushButton* ratingUse_ = nullptr;
    QPushButton* useButton_ = nullptr;
    QLabel* cut_ = nullptr;
    QLabel* status_ = nullptr;
    bool showingLimits_ = false;
    bool showingCores_ = false;
};
