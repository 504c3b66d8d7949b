// SPDX-License-Identifier: MIT

#pragma once

#include "optimiser/design_search.hpp"
#include "optimiser/grid_designs.hpp"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace optimiser {

// What a point (or a lower bound over a set of points) is judged by.
struct Objectives {
    long double mass = 0;   // kg
    long double losses = 0; // W
    long double rise = 0;   // K
    long double cost = 0;
};

// The best feasible points offered so far: the four picks and the front in (m, P), each tie
// going to the smallest key. It also answers whether any point whose objectives are all at
// least `bound`, and whose key is at least `key`, could still change them.
class Ranking {
public:
    bool couldChange(const Objectives& bound, const PointKey& key) const;
    bool couldBeLighter(long double mass, const PointKey& key) const;
    // `make` gives the point's candidate; called only when the point is kept.
    template <typename Make> void offer(const Objectives& o, const PointKey& key, Make make) {
        if (!wouldKeep(o, key)) {
            return;
        }
        keep(o, key, make());
    }
    std::optional<long double> lightestMass() const;
    void fill(Result& result) const;

private:
    struct Ranked {
        long double value;
        PointKey key;
        Candidate candidate;
    };
    struct Step {
        long double losses;
        PointKey key;
        Candidate candidate;
    };
    bool wouldKeep(const Objectives& o, const PointKey& key) const;
    void keep(const Objectives& o, const PointKey& key, const Candidate& candidate);
    bool couldImprove(Pick pick, long double value, const PointKey& key) const;
    bool frontDominates(long double mass, long double losses, const PointKey& key) const;
    void addToFront(const Objectives& o, const PointKey& key, const Candidate& candidate);

    std::array<std::optional<Ranked>, 4> picks_;
    // By mass, one step to each; strictly descending losses. A long front changes in place.
    std::map<long double, Step> front_;
};

} // namespace optimiser
