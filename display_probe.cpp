// SPDX-License-Identifier: MIT

#include "display_probe.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

// The platforms Qt will try, in order: -platform (or --platform, which Qt accepts as well)
// beats QT_QPA_PLATFORM, and either may list
// fallbacks ("wayland;xcb"). Only a plugin's name counts, not its ":options"; none named
// means Qt's own choice between X11 and Wayland.
std::vector<std::string_view> requestedPlatforms(int argc, const char* const* argv) {
    std::string_view list = environment("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        if (const std::string_view arg(argv[i]); arg == "-platform" || arg == "--platform") {
            list = argv[i + 1];
        }
    }
    std::vector<std::string_view> names;
    while (!list.empty()) {
        const std::size_t end = std::min(list.find(';'), list.size());
        const std::string_view entry = list.substr(0, end);
        if (const std::string_view name = entry.substr(0, entry.find(':')); !name.empty()) {
            names.push_back(name);
        }
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return names;
}

// The connection, kept open when it works (see DisplayProbe::release); null otherwise.
xcb_connection_t* xServerConnection() {
    if (environment("DISPLAY").empty()) {
        return nullptr;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return nullptr;
    }
    return connection;
}

bool waylandReachable() {
    std::string_view display = environment("WAYLAND_DISPLAY");
    if (display.empty()) {
        return false;
    }
    std::string path(display);
    if (display.front() != '/') {
        const std::string_view runtime = environment("XDG_RUNTIME_DIR");
        if (runtime.empty()) {
            return false;
        }
        path = std::string(runtime) + "/" + path;
    }
    sockaddr_un address{};
    if (path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    // The socket API takes every kind of address through the generic type.
    const bool reached =
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(fd);
    return reached;
}

} // namespace

DisplayProbe::DisplayProbe(int argc, const char* const* argv) {
    const std::vector<std::string_view> platforms = requestedPlatforms(argc, argv);
    bool x11 = platforms.empty();
    bool wayland = platforms.empty();
    for (const std::string_view name : platforms) {
        if (name == "xcb") {
            x11 = true;
        } else if (name.starts_with("wayland")) {
            wayland = true;
        } else {
            return; // a platform without a display server, or one Qt judges itself
        }
    }
    if (x11) {
        held_ = xServerConnection();
    }
    if (held_ != nullptr || (wayland && waylandReachable())) {
        return;
    }
    const std::string_view display = environment("DISPLAY");
    std::string sk;
    std::string en;
    if (display.empty()) {
        sk = "premenná DISPLAY nie je nastavená";
        en = "DISPLAY is not set";
    } else {
        sk = "k displeju DISPLAY=" + std::string(display) + " sa nedá pripojiť";
        en = "cannot connect to DISPLAY=" + std::string(display);
    }
    message_ = "mavek: chýba displej, " + sk +
               "; spustite program na pracovnej ploche (na testy s QT_QPA_PLATFORM=offscreen)."
               " | No display, " +
               en + "; run it on a desktop (for tests with QT_QPA_PLATFORM=offscreen).\n";
}

DisplayProbe::~DisplayProbe() {
    release();
}

void DisplayProbe::release() {
    if (held_ != nullptr) {
        xcb_disconnect(held_);
        held_ = nullptr;
    }
}
