// SPDX-License-Identifier: MIT

#include "optimiser/ranking.hpp"

#include <algorithm>
#include <iterator>

namespace optimiser {
namespace {

long double valueOf(const Objectives& o, Pick pick) {
    switch (pick) {
    case Pick::lightest:
        return o.mass;
    case Pick::efficient:
        return o.losses;
    case Pick::coolest:
        return o.rise;
    case Pick::cheapest:
        break;
    }
    return o.cost;
}

} // namespace

bool Ranking::couldImprove(Pick pick, long double value, const PointKey& key) const {
    const std::optional<Ranked>& best = picks_.at(static_cast<std::size_t>(pick));
    return !best || value < best->value || (value == best->value && key < best->key);
}

// Whether a kept front point has m and P no larger than these, one smaller, or both equal
// with a smaller key. The last step not heavier has the lowest losses of all that are not.
bool Ranking::frontDominates(long double mass, long double losses, const PointKey& key) const {
    const auto after = front_.upper_bound(mass);
    if (after == front_.begin()) {
        return false;
    }
    const auto& [stepMass, s] = *std::prev(after);
    if (s.losses != losses) {
        return s.losses < losses;
    }
    return stepMass < mass || s.key < key;
}

bool Ranking::couldChange(const Objectives& bound, const PointKey& key) const {
    return std::any_of(allPicks.begin(), allPicks.end(),
                       [&](Pick p) { return couldImprove(p, valueOf(bound, p), key); }) ||
           !frontDominates(bound.mass, bound.losses, key);
}

bool Ranking::couldBeLighter(long double mass, const PointKey& key) const {
    return couldImprove(Pick::lightest, mass, key);
}

bool Ranking::wouldKeep(const Objectives& o, const PointKey& key) const {
    return couldChange(o, key);
}

void Ranking::keep(const Objectives& o, const PointKey& key, const Candidate& candidate) {
    for (const Pick p : allPicks) {
        if (couldImprove(p, valueOf(o, p), key)) {
            picks_.at(static_cast<std::size_t>(p)) = Ranked{valueOf(o, p), key, candidate};
        }
    }
    if (!frontDominates(o.mass, o.losses, key)) {
        addToFront(o, key, candidate);
    }
}

// The steps the new point dominates (or ties with a larger key) are those from its mass on
// whose losses are not lower: a run, as losses fall along the front.
void Ranking::addToFront(const Objectives& o, const PointKey& key, const Candidate& candidate) {
    const auto from = front_.lower_bound(o.mass);
    auto to = from;
    while (to != front_.end() && to->second.losses >= o.losses) {
        ++to;
    }
    const auto at = front_.erase(from, to);
    front_.emplace_hint(at, o.mass, Step{o.losses, key, candidate});
}

std::optional<long double> Ranking::lightestMass() const {
    const std::optional<Ranked>& best = picks_.at(static_cast<std::size_t>(Pick::lightest));
    if (!best) {
        return std::nullopt;
    }
    return best->value;
}

void Ranking::fill(Result& result) const {
    for (const Pick p : allPicks) {
        const std::optional<Ranked>& best = picks_.at(static_cast<std::size_t>(p));
        if (best) {
            result.picks.at(static_cast<std::size_t>(p)) = best->candidate;
        }
    }
    result.front.clear();
    for (const auto& [mass, s] : front_) {
        result.front.push_back(s.candidate);
    }
}

} // namespace optimiser
