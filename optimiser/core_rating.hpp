// SPDX-License-Identifier: MIT

#pragma once

#include "buildsheet/build_sheet.hpp"
#include "buildsheet/core_evaluation.hpp"
#include "optimiser/design_search.hpp"

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string_view>

// What a core one has can give: with the core kept, the largest whole rated power for which
// some step of the B and h sliders gives a design within the limits, the most efficient design
// there, and the limit it stands nearest.
namespace optimiser {

// The core a rating keeps: a series lamination with its stack, or a custom core.
struct RatedCore {
    buildsheet::CoreGeometry geometry; // mm
    int seriesWidth = 0;               // a (mm) of the series lamination; 0: a custom core
};

RatedCore seriesCore(buildsheet::Construction construction, int a, int b);
RatedCore customCore(const buildsheet::CustomCore& custom);

// The rated powers tried, whole VA.
struct PowerRange {
    int smallest = 10;
    int largest = 65000;
};

// From the smallest a design file holds at the short-circuit voltage uk (%), where the Pk bound
// Sn × uk / 100 is at least 1 W, and at least 10 VA, to the slider's 65 000 VA.
PowerRange powerRange(long double uk);

// The limits a design is measured against, in the order a tie between them is named in.
enum class Limit { fit, flux, currentDensity, rise, regulation, mass, none };
inline constexpr std::array<Limit, 6> allLimits{
    Limit::fit, Limit::flux, Limit::currentDensity, Limit::rise, Limit::regulation, Limit::mass};

// As the CSV names them: fit, flux, current-density, rise, regulation, mass, none.
std::string_view limitName(Limit limit);

// How far a design goes towards each limit: fill/90 %, Bfe, the largest J, ΔT, uR and m over
// their limits; none for the regulation and the mass when they are not set. A coil that cannot
// be wound is infinitely far over the fit, and so over what needs a wound coil (ΔT, uR, m).
using LimitRatios = std::array<std::optional<long double>, 6>;
LimitRatios limitRatios(const Candidate& c, const Limits& limits);

// Lowers each of `smallest` to the ratio of `ratios` where that is smaller, or set alone.
void keepSmallest(LimitRatios& smallest, const LimitRatios& ratios);

// The limit of the largest ratio, the first of allLimits on a tie.
Limit nearestLimit(const LimitRatios& ratios);

// One figure a rating stands on, with its limit where it has one.
struct Figure {
    long double value = 0;
    std::optional<long double> limit;
};
struct RatingFigures {
    Figure fill;           // %, limit 90
    Figure flux;           // T, Bfe
    Figure currentDensity; // A/mm², the largest J of every winding
    Figure rise;           // K
    Figure regulation;     // %, uR
    Figure efficiency;     // %, no limit
    Figure mass;           // kg
};
RatingFigures figuresOf(const Candidate& c, const Limits& limits);

struct Rating {
    RatedCore core;
    std::optional<int> Sn;           // VA, the largest feasible; none when nothing is
    std::optional<Candidate> design; // at Sn: the least losses, ties by the smallest B, then h
    // The design's nearest limit, none when it reaches the range's largest Sn; when nothing is
    // feasible, the limit whose smallest ratio over every B and h at the smallest Sn is largest.
    Limit limit = Limit::none;
    std::size_t furtherWindings = 0; // windings 3, 4, … of the requirements
    std::int64_t evaluated = 0;      // points evaluated
    bool cancelled = false;          // stopped by the flag: nothing else holds
    bool feasible() const { return Sn.has_value(); }
};

// The rating of `core` for the requirements' U1, U2, f, construction, grade, steel, bobbin and
// further windings, each wound as the sheet winds it (their Sn is not used: it is what is rated);
// over a kept primary B at each Sn is keptFluxStep and only h is searched.
// The mass limit applies only where it is set: the default rule, twice the lightest, needs cores to
// compare. It prunes only by orderings the tests guard, so it gives what `rateExhaustively` gives.
// It looks at `cancel` every few microseconds.
Rating rate(const Requirements& requirements, const Limits& limits, const RatedCore& core,
            const PowerRange& range = {}, const std::atomic<bool>* cancel = nullptr,
            const Grid& grid = {});

// Every Sn from the largest down, each with every B and h of the grid evaluated from its own
// record (over a kept primary every h at keptFluxStep), until one is feasible: the reference the
// rating is tested against.
Rating rateExhaustively(const Requirements& requirements, const Limits& limits,
                        const RatedCore& core, const PowerRange& range = {}, const Grid& grid = {});

} // namespace optimiser
