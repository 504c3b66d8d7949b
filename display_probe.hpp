// SPDX-License-Identifier: MIT

#pragma once

#include <string>

struct xcb_connection_t;

// Whether the window system Qt is about to use can be reached. Qt aborts (SIGABRT, a core
// file, advice to reinstall) when it cannot open the display; the entry asks first and
// leaves with a plain message instead.
class DisplayProbe {
public:
    DisplayProbe(int argc, const char* const* argv);
    ~DisplayProbe();
    DisplayProbe(const DisplayProbe&) = delete;
    DisplayProbe& operator=(const DisplayProbe&) = delete;

    // Empty when a display is there or when Qt was told to use a platform that needs none
    // (QT_QPA_PLATFORM=offscreen, -platform minimal, ...); otherwise the one line to print, in
    // Slovak and English.
    const std::string& missingDisplayMessage() const { return message_; }

    // Closes the X connection the probe asked on, once Qt holds its own. An X server that
    // loses its last client resets itself (a bare X server or Xvfb, as on a kiosk or in
    // tests), and Qt's connection, made a moment later, would wait for the reset.
    void release();

private:
    std::string message_;
    xcb_connection_t* held_ = nullptr;
};
