// SPDX-License-Identifier: MIT

#include "document/design_evaluation.hpp"

#include "calc/core_calc.hpp"
#include "calc/load_calc.hpp"

#include <algorithm>

namespace {

std::uint16_t low16(int value) {
    return static_cast<std::uint16_t>(value);
}

} // namespace

int heldPkMaximum(int Sn, int Uk10) {
    const long double uk = static_cast<long double>(Uk10) / 10.0L;
    const int bound = calc::PkBound(low16(Sn), uk);
    if (bound <= calc::pkLimitApplied) {
        return std::max(bound, 1);
    }
    return calc::PkBound(low16(designField("Sn")->maximum), uk);
}

EvaluatedDesign evaluateDesign(const DesignInputs& in) {
    EvaluatedDesign out;
    calc::DesignState& s = out.state;
    const long double uk = static_cast<long double>(in.Uk10) / 10.0L;
    int Sn = in.Sn;
    if (calc::PkBound(low16(Sn), uk) < 1) {
        Sn = calc::defaultSn; // the refresh's fallback, which the Sn slider follows
    }
    out.ukPosition = in.Uk10;
    out.pkPosition = std::clamp(in.Pk, 1, heldPkMaximum(Sn, in.Uk10));
    out.shell = in.shell;
    s.U1 = low16(in.U1);
    s.U2 = low16(in.U2);
    s.Sn = low16(Sn);
    s.B100 = low16(in.B100);
    s.H = low16(in.H);
    s.f = low16(in.f);
    s.L = low16(in.L);
    s.h10 = low16(in.h10);
    s.k = in.shell ? 1.0L : 2.0L;
    s.Pz = in.Pz;
    s.Cos100 = in.Cos100;
    s.uk = uk;
    s.Pk = static_cast<long double>(out.pkPosition);
    s.beta = calc::loadFactor(s.Pz);
    calc::computeCoreAndWinding(s);
    calc::computeLoadState(s);
    out.sheetChoices = in.sheet;
    out.sheet = buildsheet::computeBuildSheet(s, in.sheet);
    return out;
}
