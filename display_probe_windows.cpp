// SPDX-License-Identifier: MIT

#include "display_probe.hpp"

// A Windows program always runs on a desktop: there is no display to miss.
std::string missingDisplayMessage(int, const char* const*) {
    return {};
}
