// SPDX-License-Identifier: MIT

#pragma once

#include <string>

// Whether the window system Qt is about to use can be reached. Qt aborts (SIGABRT, a core
// file, advice to reinstall) when it cannot open the display; the entry asks first and
// leaves with a plain message instead.
//
// Returns an empty string when a display is there or when Qt was told to use a platform
// that needs none (QT_QPA_PLATFORM=offscreen, -platform minimal, ...); otherwise the one
// line to print, in Slovak and English.
std::string missingDisplayMessage(int argc, const char* const* argv);
