// SPDX-License-Identifier: MIT

#pragma once

#include "document/design_inputs.hpp"
#include "optimiser/design_search.hpp"

#include <QObject>
#include <functional>
#include <optional>

class QWidget;
class TForm1;

// What loading an optimiser's point makes of the design: B and h, the sheet's series
// lamination a with the stack b, Pk from the pair the main window models (⌊P + 0,5⌋, as the
// sheet's button sets it; P is PCu without further windings) and L = ⌊lFe + 0,5⌋, each within
// its slider's range; everything else (Uk and the further windings among it) as it was.
struct LoadedInputs {
    DesignInputs inputs;
    int pkWanted = 0; // W, ⌊P + 0,5⌋ of the pair
    int pkBound = 0;  // W, the bound of Sn and Uk
    bool pkCut() const { return pkWanted > pkBound; }
};
LoadedInputs inputsLoading(const DesignInputs& current, const optimiser::Candidate& point);
// The same on the sheet's own core, a rated one: the core choice and its dimensions stay as they
// are, and Sn becomes `Sn` where given (a rating's largest power).
LoadedInputs inputsLoadingOnCore(const DesignInputs& current, const optimiser::Candidate& point,
                                 std::optional<int> Sn);

// A point loaded into the design, as one change of its inputs, which the design's history keeps
// as one step named after `control` (the optimiser's "use" button).
class OptimiserLoad : public QObject {
    Q_OBJECT

public:
    explicit OptimiserLoad(TForm1& form);

    LoadedInputs load(const optimiser::Candidate& point, QWidget& control);
    LoadedInputs loadOnCore(const optimiser::Candidate& point, std::optional<int> Sn,
                            QWidget& control);

private:
    using Loading = std::function<LoadedInputs(const DesignInputs&)>;
    LoadedInputs change(QWidget& control, const Loading& loading);

    TForm1& form_;
};
