// SPDX-License-Identifier: MIT

#pragma once

#include "buildsheet/build_sheet.hpp"
#include "optimiser/core_rating.hpp"
#include "optimiser/design_search.hpp"

#include <cstddef>
#include <string>
#include <string_view>

// The optimiser's answer as CSV (RFC 4180): a header line, one row per front point by mass,
// then one per pick point that is not on the front; lines end with CRLF, numbers have a point
// for decimal separator whatever the locale. Units: mm, T, A/mm², kg, W, %, K. On a custom
// core the lamination is "custom" and a and b are empty; over a kept primary d1 is empty.
namespace optimiser {

inline constexpr std::string_view csvHeader =
    "pick,lamination,a,b,B,h,N1,N2,d1,d2,fill,Bfe,mFe,mCu,mass,PFe,PCu,losses,efficiency,rise,"
    "cost";

// A header with the columns of further windings: their turns follow N2 (N3, N4, …) and their
// wires d2 (d3, d4, …); with none it is the header as it stands.
std::string withFurtherColumns(std::string_view header, std::size_t furtherWindings);

// The front's header for a design with that many further windings.
std::string csvHeaderFor(std::size_t furtherWindings);

// The names of the picks in the pick column.
std::string_view pickName(Pick pick);

// A field as RFC 4180 has it: quoted, its quotes doubled, when it holds a comma, a quote or a
// line break.
std::string csvField(std::string_view text);

std::string frontCsv(const Result& result);

// The rating of a kept core: the header and, when some Sn is feasible, one row. The lamination
// is "EI 96", "UI 90" or "custom"; a, b, c and hw in mm with one decimal; regulation is uR in %;
// limit the one it stands nearest (fit, flux, current-density, rise, regulation, mass, none).
// Further windings add their N and d columns as the front's header does.
inline constexpr std::string_view ratingCsvHeader =
    "lamination,a,b,c,hw,Sn,B,h,N1,N2,d1,d2,fill,Bfe,mass,losses,efficiency,rise,regulation,"
    "limit";

std::string ratingCsv(const Rating& rating);

} // namespace optimiser
