// SPDX-License-Identifier: MIT

#include "buildsheet/sheet_design.hpp"

#include "buildsheet/rounding.hpp"
#include "buildsheet/wire_table.hpp"
#include "calc/core_calc.hpp"

#include <algorithm>

namespace buildsheet {
namespace {

// Far above any turn count the sliders reach; keeps every conversion to int64 defined.
constexpr long double turnsCeiling = 1e15L;

} // namespace

std::int64_t wholeTurns(long double N) {
    const long double rounded = std::clamp(floorNear(N + 0.5L), 0.0L, turnsCeiling);
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(rounded));
}

void setTurns(SheetDesign& d, const calc::DesignState& s) {
    d.B = static_cast<long double>(s.B100) / 100.0L;
    d.primary.turns = wholeTurns(s.N1);
    d.secondary.turns = wholeTurns(s.N2);
}

void setWires(SheetDesign& d, const calc::DesignState& s, int grade) {
    d.primary.current = calc::primaryCurrent(s);
    d.secondary.current = calc::secondaryCurrent(s);
    d.primary.wire = chooseWire(s.D1, grade, d.primary.current);
    d.secondary.wire = chooseWire(s.D2, grade, d.secondary.current);
}

SheetDesign sheetDesign(const calc::DesignState& s, const SheetChoices& choices) {
    SheetDesign d;
    d.construction = s.k == 1.0L ? Construction::shell : Construction::core;
    d.bobbin = choices.bobbin;
    d.Sfe = s.Sfe;
    d.f = static_cast<long double>(s.f);
    d.Sn = static_cast<long double>(s.Sn);
    d.loss = lossCurve(choices.steel, d.f);
    setTurns(d, s);
    setWires(d, s, choices.grade);
    return d;
}

} // namespace buildsheet
