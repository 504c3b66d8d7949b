// SPDX-License-Identifier: MIT

#include "buildsheet/sheet_design.hpp"

#include "buildsheet/core_evaluation.hpp"
#include "buildsheet/kept_primary.hpp"
#include "buildsheet/rounding.hpp"
#include "buildsheet/wire_table.hpp"
#include "calc/core_calc.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace buildsheet {
namespace {

// Far above any turn count the sliders reach; keeps every conversion to int64 defined.
constexpr long double turnsCeiling = 1e15L;

long double volts(int U10) {
    return static_cast<long double>(U10) / 10.0L;
}

long double amperes(int I100) {
    return static_cast<long double>(I100) / 100.0L;
}

// D (mm) for a current at the record's density, in the operation order the record's D1 has.
long double wireDiameter(long double current, const calc::DesignState& s) {
    const long double h = static_cast<long double>(s.h10) / 10.0L;
    const long double section = 1.0L / (h / current);
    return std::sqrt(section * 4.0L / std::numbers::pi_v<long double>);
}

} // namespace

std::int64_t wholeTurns(long double N) {
    const long double rounded = std::clamp(floorNear(N + 0.5L), 0.0L, turnsCeiling);
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(rounded));
}

long double wholeRating(long double Sn, const std::vector<FurtherWinding>& further) {
    long double S = Sn;
    for (const FurtherWinding& w : further) {
        S += volts(w.U10) * amperes(w.I100);
    }
    return S;
}

void setTurns(SheetDesign& d, const calc::DesignState& s) {
    d.B = static_cast<long double>(s.B100) / 100.0L;
    d.primary.turns = wholeTurns(s.N1);
    d.secondary.turns = wholeTurns(s.N2);
    d.further.resize(d.ratings.size());
    for (std::size_t j = 0; j < d.ratings.size(); ++j) {
        d.further[j].turns = wholeTurns(volts(d.ratings[j].U10) * s.Uiz);
    }
}

void setPairWires(SheetDesign& d, const calc::DesignState& s, int grade) {
    d.secondary.current = calc::secondaryCurrent(s);
    d.secondary.wire = chooseWire(s.D2, grade, d.secondary.current);
    if (d.ratings.empty()) {
        d.primary.current = calc::primaryCurrent(s);
        d.primary.wire = chooseWire(s.D1, grade, d.primary.current);
        return;
    }
    d.primary.current = d.S / static_cast<long double>(s.U1);
    d.primary.wire = chooseWire(wireDiameter(d.primary.current, s), grade, d.primary.current);
}

void setWires(SheetDesign& d, const calc::DesignState& s, int grade) {
    setPairWires(d, s, grade);
    d.further.resize(d.ratings.size());
    for (std::size_t j = 0; j < d.ratings.size(); ++j) {
        WindingDesign& w = d.further[j];
        w.current = amperes(d.ratings[j].I100);
        w.wire = chooseWire(wireDiameter(w.current, s), grade, w.current);
    }
}

SheetDesign sheetDesign(const calc::DesignState& s, const SheetChoices& choices) {
    SheetDesign d;
    d.construction = s.k == 1.0L ? Construction::shell : Construction::core;
    d.primaryKept = primaryKept(choices);
    // The kept primary's bobbin has one chamber, already holding it.
    d.bobbin = d.primaryKept ? Bobbin::single : choices.bobbin;
    if (d.primaryKept) {
        d.room = static_cast<long double>(choices.kept.room10) / 10.0L;
        d.keptR75 = resistance75(keptResistance20(choices.kept));
    }
    d.Sfe = s.Sfe;
    d.f = static_cast<long double>(s.f);
    d.Sn = static_cast<long double>(s.Sn);
    d.ratings = choices.further;
    d.S = wholeRating(d.Sn, d.ratings);
    d.loss = lossCurve(choices.steel, d.f);
    setTurns(d, s);
    setWires(d, s, choices.grade);
    return d;
}

} // namespace buildsheet
