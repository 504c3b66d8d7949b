// SPDX-License-Identifier: MIT

#include "display_probe.hpp"

// A Windows program always runs on a desktop: there is no display to miss.
DisplayProbe::DisplayProbe(int, const char* const*) {}

DisplayProbe::~DisplayProbe() = default;

void DisplayProbe::release() {}
