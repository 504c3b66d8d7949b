// SPDX-License-Identifier: MIT

#include "optimiser/front_csv.hpp"

#include "buildsheet/laminations.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

namespace optimiser {
namespace {

constexpr std::string_view lineEnd = "\r\n";

std::string chars(long double value, std::chars_format format, std::optional<int> precision) {
    std::array<char, 128> buffer{};
    const auto x = static_cast<double>(value);
    const auto [end, error] =
        precision
            ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, format, *precision)
            : std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, format);
    return error == std::errc{} ? std::string(buffer.data(), end) : std::string();
}

// A result: the shortest decimal that reads back as the same double, every digit that has.
std::string number(long double value) {
    return chars(value, std::chars_format::fixed, std::nullopt);
}

std::string decimals(long double value, int places) {
    return chars(value, std::chars_format::fixed, places);
}

std::string whole(std::int64_t value) {
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc{} ? std::string(buffer.data(), end) : std::string();
}

// The nominal wire with three decimals, strands as "2x4.000".
std::string wireText(const buildsheet::Wire& wire) {
    std::string text;
    if (wire.strands > 1) {
        text = whole(wire.strands) + "x";
    }
    return text + decimals(wire.d, 3);
}

bool samePoint(const Candidate& x, const Candidate& y) {
    return x.a == y.a && x.b == y.b && x.B100 == y.B100 && x.h10 == y.h10;
}

std::string pickNames(const Result& result, const Candidate& c) {
    std::string names;
    for (const Pick p : allPicks) {
        if (const std::optional<Candidate>& pick = result.pick(p); pick && samePoint(*pick, c)) {
            names += names.empty() ? "" : ";";
            names += pickName(p);
        }
    }
    return names;
}

// The fields before, then B, h, the turns N1, N2, N3, … and the wires d1, d2, d3, … (the grid
// step and what it winds, in both CSVs), then the fields after, as one line.
std::string line(std::vector<std::string> fields, const Candidate& c,
                 std::initializer_list<std::string> after) {
    fields.insert(fields.end(),
                  {decimals(static_cast<long double>(c.B100) / 100.0L, 2),
                   decimals(static_cast<long double>(c.h10) / 10.0L, 1), whole(c.N1), whole(c.N2)});
    for (const FurtherWound& w : c.further) {
        fields.push_back(whole(w.turns));
    }
    // A kept primary is not wound, so it has no wire to buy.
    fields.push_back(c.primaryKept ? std::string() : wireText(c.wire1));
    fields.push_back(wireText(c.wire2));
    for (const FurtherWound& w : c.further) {
        fields.push_back(wireText(w.wire));
    }
    fields.insert(fields.end(), after);
    std::string text = fields.front();
    for (std::size_t i = 1; i < fields.size(); ++i) {
        text += ',';
        text += fields.at(i);
    }
    return text + std::string(lineEnd);
}

// A custom core has no lamination of the series, nor its a and b.
std::string row(const Result& result, const Candidate& c) {
    const bool series = c.a > 0;
    return line(
        {csvField(pickNames(result, c)),
         series ? csvField(buildsheet::laminationName(c.construction, c.a)) : std::string("custom"),
         series ? whole(c.a) : std::string(), series ? whole(c.b) : std::string()},
        c,
        {number(c.fill), number(c.Bfe), number(c.massFe), number(c.massCu), number(c.mass),
         number(c.PFe), number(c.PCu), number(c.losses), number(c.efficiency), number(c.rise),
         number(c.cost)});
}

} // namespace

std::string_view pickName(Pick pick) {
    switch (pick) {
    case Pick::lightest:
        return "lightest";
    case Pick::efficient:
        return "efficient";
    case Pick::coolest:
        return "coolest";
    case Pick::cheapest:
        break;
    }
    return "cheapest";
}

std::string withFurtherColumns(std::string_view header, std::size_t furtherWindings) {
    // Winding j's column after winding j − 1's, in each of the two groups.
    const auto columns = [&](std::string_view symbol) {
        std::string names;
        for (std::size_t j = 3; j < 3 + furtherWindings; ++j) {
            names += ',';
            names += symbol;
            names += whole(static_cast<std::int64_t>(j));
        }
        return names;
    };
    std::string text(header);
    if (furtherWindings == 0) {
        return text;
    }
    text.insert(text.find(",d1,"), columns("N"));
    text.insert(text.find(",fill,"), columns("d"));
    return text;
}

std::string csvHeaderFor(std::size_t furtherWindings) {
    return withFurtherColumns(csvHeader, furtherWindings);
}

std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

std::string frontCsv(const Result& result) {
    std::string csv = csvHeaderFor(result.furtherWindings) + std::string(lineEnd);
    for (const Candidate& c : result.front) {
        csv += row(result, c);
    }
    // Each pick point off the front once, in the order of the picks.
    std::vector<const Candidate*> shown;
    for (const Pick p : allPicks) {
        const std::optional<Candidate>& pick = result.pick(p);
        if (!pick) {
            continue;
        }
        const auto same = [&](const Candidate& c) { return samePoint(c, *pick); };
        if (std::any_of(result.front.begin(), result.front.end(), same) ||
            std::any_of(shown.begin(), shown.end(), [&](const Candidate* c) { return same(*c); })) {
            continue;
        }
        shown.push_back(&*pick);
        csv += row(result, *pick);
    }
    return csv;
}

std::string ratingCsv(const Rating& rating) {
    std::string csv =
        withFurtherColumns(ratingCsvHeader, rating.furtherWindings) + std::string(lineEnd);
    if (!rating.feasible() || !rating.design) {
        return csv;
    }
    const Candidate& c = *rating.design;
    const buildsheet::CoreGeometry& core = rating.core.geometry;
    return csv +
           line({csvField(rating.core.seriesWidth > 0
                              ? buildsheet::laminationName(c.construction, rating.core.seriesWidth)
                              : std::string("custom")),
                 decimals(core.a, 1), decimals(core.b, 1), decimals(core.c, 1),
                 decimals(core.hw, 1), whole(*rating.Sn)},
                c,
                {number(c.fill), number(c.Bfe), number(c.mass), number(c.losses),
                 number(c.efficiency), number(c.rise), number(c.regulation),
                 std::string(limitName(rating.limit))});
}

} // namespace optimiser
