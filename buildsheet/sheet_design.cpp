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

WindingDesign windingDesign(long double D, long double N, int grade, long double current) {
    WindingDesign w;
    w.wire = chooseWire(D, grade, current);
    w.turns = wholeTurns(N);
    w.current = current;
    return w;
}

} // namespace

std::int64_t wholeTurns(long double N) {
    const long double rounded = std::clamp(floorNear(N + 0.5L), 0.0L, turnsCeiling);
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(rounded));
}

SheetDesign sheetDesign(const calc::DesignState& s, const SheetChoices& choices) {
    SheetDesign d;
    d.construction = s.k == 1.0L ? Construction::shell : Construction::core;
    d.bobbin = choices.bobbin;
    d.Sfe = s.Sfe;
    d.B = static_cast<long double>(s.B100) / 100.0L;
    d.f = static_cast<long double>(s.f);
    d.Sn = static_cast<long double>(s.Sn);
    d.loss = lossCurve(choices.steel, d.f);
    d.primary = windingDesign(s.D1, s.N1, choices.grade, calc::primaryCurrent(s));
    d.secondary = windingDesign(s.D2, s.N2, choices.grade, calc::secondaryCurrent(s));
    return d;
}

} // namespace buildsheet
