// SPDX-License-Identifier: MIT

#include "tests/layers/source_layers.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <regex>
#include <string_view>

namespace layers {

namespace {

namespace fs = std::filesystem;

enum class QtUse { none, core, noWidgets, any };

struct Layer {
    std::string_view folder; // "" for the program's entry
    int rank;
    QtUse qt;
};

// chart/ sits outside the ranks: it includes none of ours, and only layers from printout/ up
// include it.
constexpr int chartUsersFrom = 5;
constexpr std::array<Layer, 10> order{{
    {"calc", 0, QtUse::none},
    {"buildsheet", 1, QtUse::none},
    {"readouts", 2, QtUse::none},
    {"optimiser", 2, QtUse::none},
    {"document", 3, QtUse::core},
    {"livedesign", 4, QtUse::core},
    {"printout", 5, QtUse::noWidgets},
    {"window", 6, QtUse::any},
    {"", 7, QtUse::any},
    {"chart", -1, QtUse::any},
}};

const Layer* layerOf(std::string_view folder) {
    const auto found = std::find_if(order.begin(), order.end(),
                                    [&](const Layer& l) { return l.folder == folder; });
    return found == order.end() ? nullptr : &*found;
}

bool isSource(const fs::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".cpp" || ext == ".hpp" || ext == ".h";
}

// Why `from` may not include the header of folder `to`, or nothing when it may.
std::optional<std::string> ourIncludeRefused(const Layer& from, const Layer& to) {
    if (from.folder == to.folder) {
        return std::nullopt;
    }
    if (from.folder == "chart") {
        return "chart/ includes none of ours";
    }
    if (to.folder == "chart") {
        return from.rank >= chartUsersFrom
                   ? std::nullopt
                   : std::optional<std::string>("only printout/, window/ and the entry use chart/");
    }
    if (to.rank < from.rank) {
        return std::nullopt;
    }
    return to.rank == from.rank ? "readouts/ and optimiser/ do not include each other"
                                : "an include upward across the folders' order";
}

std::optional<std::string> qtIncludeRefused(const Layer& from, const std::string& header,
                                            const QtHeaders& qt) {
    const bool core = header.starts_with("QtCore/") || fs::exists(qt.core / header);
    const bool widgets = header.starts_with("QtWidgets/") || fs::exists(qt.widgets / header);
    switch (from.qt) {
    case QtUse::none:
        return "no Qt here";
    case QtUse::core:
        return core ? std::nullopt : std::optional<std::string>("QtCore alone here");
    case QtUse::noWidgets:
        return widgets ? std::optional<std::string>("no QtWidgets here") : std::nullopt;
    case QtUse::any:
        break;
    }
    return std::nullopt;
}

void checkFile(const fs::path& root, const fs::path& file, const Layer& from, const QtHeaders& qt,
               std::vector<std::string>& found) {
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::smatch m;
        if (!std::regex_search(line, m, include)) {
            continue;
        }
        const std::string header = m[2].str();
        std::optional<std::string> refused;
        if (m[1].str() == "\"") {
            const std::size_t slash = header.find('/');
            const std::string folder = slash == std::string::npos ? "" : header.substr(0, slash);
            if (folder == "tests") {
                refused = "the program includes no test";
            } else if (const Layer* to = folder.empty() ? nullptr : layerOf(folder)) {
                refused = ourIncludeRefused(from, *to);
            }
        } else if (header.starts_with('Q')) {
            refused = qtIncludeRefused(from, header, qt);
        }
        if (refused) {
            const bool quoted = m[1].str() == "\"";
            found.push_back(fs::relative(file, root).generic_string() + ":" +
                            std::to_string(number) + ": includes " + (quoted ? "\"" : "<") +
                            header + (quoted ? "\"" : ">") + " (" + *refused + ")");
        }
    }
}

} // namespace

std::vector<std::string> violations(const fs::path& root, const QtHeaders& qt) {
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
        if (entry.is_regular_file() && isSource(entry.path())) {
            checkFile(root, entry.path(), *layerOf(""), qt, found);
            continue;
        }
        const Layer* layer =
            entry.is_directory() ? layerOf(entry.path().filename().string()) : nullptr;
        if (layer == nullptr || layer->folder.empty()) {
            continue;
        }
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(entry.path())) {
            if (file.is_regular_file() && isSource(file.path())) {
                checkFile(root, file.path(), *layer, qt, found);
            }
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace layers
