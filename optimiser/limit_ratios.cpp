// SPDX-License-Identifier: MIT

#include "optimiser/core_rating.hpp"

#include <algorithm>
#include <limits>

namespace optimiser {
namespace {

constexpr long double usableFill = 90.0L; // %, the share of the window a coil may take

std::size_t indexOf(Limit limit) {
    return static_cast<std::size_t>(limit);
}

// A/mm², the largest J of every winding wound: a kept primary's wire is not.
long double largestCurrentDensity(const Candidate& c) {
    long double J = c.primaryKept ? c.wire2.J : std::max(c.wire1.J, c.wire2.J);
    for (const FurtherWound& w : c.further) {
        J = std::max(J, w.wire.J);
    }
    return J;
}

} // namespace

std::string_view limitName(Limit limit) {
    switch (limit) {
    case Limit::fit:
        return "fit";
    case Limit::flux:
        return "flux";
    case Limit::currentDensity:
        return "current-density";
    case Limit::rise:
        return "rise";
    case Limit::regulation:
        return "regulation";
    case Limit::mass:
        return "mass";
    case Limit::none:
        break;
    }
    return "none";
}

LimitRatios limitRatios(const Candidate& c, const Limits& limits) {
    // A coil is wound when every winding has a whole layer, and only then has it a fill.
    const bool wound = c.fill > 0.0L;
    const long double beyond = std::numeric_limits<long double>::infinity();
    LimitRatios ratios;
    ratios.at(indexOf(Limit::fit)) = wound ? c.fill / usableFill : beyond;
    ratios.at(indexOf(Limit::flux)) = c.Bfe / limits.maxFlux;
    ratios.at(indexOf(Limit::currentDensity)) = largestCurrentDensity(c) / limits.maxCurrentDensity;
    ratios.at(indexOf(Limit::rise)) = wound ? c.rise / limits.maxRise : beyond;
    if (limits.maxRegulation) {
        ratios.at(indexOf(Limit::regulation)) =
            wound ? c.regulation / *limits.maxRegulation : beyond;
    }
    if (limits.maxMass) {
        ratios.at(indexOf(Limit::mass)) = wound ? c.mass / *limits.maxMass : beyond;
    }
    return ratios;
}

void keepSmallest(LimitRatios& smallest, const LimitRatios& ratios) {
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        if (ratios.at(i) && (!smallest.at(i) || *ratios.at(i) < *smallest.at(i))) {
            smallest.at(i) = ratios.at(i);
        }
    }
}

Limit nearestLimit(const LimitRatios& ratios) {
    Limit nearest = Limit::none;
    std::optional<long double> largest;
    for (const Limit limit : allLimits) {
        const std::optional<long double>& ratio = ratios.at(indexOf(limit));
        if (ratio && (!largest || *ratio > *largest)) {
            largest = ratio;
            nearest = limit;
        }
    }
    return nearest;
}

RatingFigures figuresOf(const Candidate& c, const Limits& limits) {
    RatingFigures f;
    f.fill = {c.fill, usableFill};
    f.flux = {c.Bfe, limits.maxFlux};
    f.currentDensity = {largestCurrentDensity(c), limits.maxCurrentDensity};
    f.rise = {c.rise, limits.maxRise};
    f.regulation = {c.regulation, limits.maxRegulation};
    f.efficiency = {c.efficiency, std::nullopt};
    f.mass = {c.mass, limits.maxMass};
    return f;
}

} // namespace optimiser
