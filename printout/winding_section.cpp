// SPDX-License-Identifier: MIT

#include "printout/winding_section.hpp"

#include "buildsheet/bobbin.hpp"
#include "buildsheet/sheet_limits.hpp"

#include <algorithm>
#include <vector>

namespace {

constexpr auto fillLimit = static_cast<qreal>(buildsheet::limits::usableWindowShare);
constexpr auto tb = static_cast<qreal>(buildsheet::bobbinWall);

// One coil against the leg at x = 0 (or the leg at x = c when `fromRight`): the tube, then on
// one chamber the primary, the insulation and the secondaries over it, one after another; on two
// chambers the primary in the upper chamber and the secondaries in the lower, the middle wall
// between them.
void addCoil(WindingSection& section, const buildsheet::BuildSheet& sheet, bool fromRight) {
    const qreal c = section.window.width();
    const qreal hw = section.window.height();
    const auto w1 = static_cast<qreal>(sheet.primary.build);
    const auto gap = static_cast<qreal>(buildsheet::windingInsulation);
    const auto band = [&](SectionPart part, qreal from, qreal width, qreal top, qreal height,
                          int winding, bool tap) {
        const qreal x = fromRight ? c - from - width : from;
        section.bands.push_back({part, QRectF(x, top, width, height), winding, tap});
    };
    std::vector<const buildsheet::Winding*> secondaries{&sheet.secondary};
    for (const buildsheet::Winding& w : sheet.further) {
        secondaries.push_back(&w);
    }
    qreal across = -gap; // the secondaries' build, insulation between them
    for (const buildsheet::Winding* w : secondaries) {
        across += gap + static_cast<qreal>(w->build);
    }
    band(SectionPart::bobbin, 0, tb, 0, hw, 0, false);
    const bool split = sheet.bobbin == buildsheet::Bobbin::split;
    const auto chamber = static_cast<qreal>(buildsheet::windingHeight(sheet.bobbin, sheet.core.hw));
    const qreal inner = std::max(hw - 2 * tb, 0.0);
    band(SectionPart::primary, tb, w1, tb, split ? chamber : inner, 1, false);
    if (split) {
        band(SectionPart::bobbin, tb, std::max(w1, across), tb + chamber, tb, 0, false);
    }
    qreal from = split ? tb : tb + w1 + gap;
    for (std::size_t i = 0; i < secondaries.size(); ++i) {
        const buildsheet::Winding& w = *secondaries[i];
        const auto width = static_cast<qreal>(w.build);
        band(i == 0 ? SectionPart::secondary : SectionPart::further, from, width,
             split ? 2 * tb + chamber : tb, split ? chamber : inner, static_cast<int>(i) + 2,
             w.tap);
        from += width + gap;
    }
}

} // namespace

WindingSection windingSection(const buildsheet::BuildSheet& sheet) {
    WindingSection section;
    const auto& core = sheet.core;
    if (core.c <= 0 || core.hw <= 0) {
        return section;
    }
    const auto c = static_cast<qreal>(core.c);
    section.window = QRectF(0, 0, c, static_cast<qreal>(core.hw));
    const bool twoCoils = core.construction == buildsheet::Construction::core;
    // Wide enough for a coil that overflows the window.
    section.width = std::max(c, (twoCoils ? 2.0 : 1.0) * static_cast<qreal>(sheet.build)) * 1.05;
    // Each of two coils may take half of the 90 %.
    const qreal limit = twoCoils ? c * fillLimit / 2.0 : c * fillLimit;
    section.limits.push_back(limit);
    if (twoCoils) {
        section.limits.push_back(c - limit);
    }
    if (sheet.wound()) {
        addCoil(section, sheet, false);
        if (twoCoils) {
            addCoil(section, sheet, true);
        }
    }
    return section;
}
