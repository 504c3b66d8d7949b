// SPDX-License-Identifier: MIT

#pragma once

#include "buildsheet/build_sheet.hpp"

#include <QRectF>
#include <vector>

// The core window's cross-section in millimetres, the leg's side of the window at x = 0 and
// its top at y = 0: what the screen and the paper both draw, each in its own colours.
enum class SectionPart { bobbin, primary, secondary, further };

struct SectionBand {
    SectionPart part;
    QRectF mm;
    int winding = 0;  // 1, 2, 3, …; 0 for the bobbin
    bool tap = false; // the winding has a centre tap
};

struct WindingSection {
    QRectF window;                  // c × hw
    std::vector<SectionBand> bands; // bobbin walls and windings, of both coils on the core type
    std::vector<qreal> limits;      // x of the lines a wound coil must stay within (90 % of c)
    qreal width = 0;                // of the drawing: the window, or a coil wider than it
};

// Empty (no window) for a core without a window; no bands unless every winding is wound.
WindingSection windingSection(const buildsheet::BuildSheet& sheet);
