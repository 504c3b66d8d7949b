// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The folders' order, checked on a source tree: each folder includes only the folders below
// it, and each uses only the part of Qt its place allows.
//
//   calc/ ← buildsheet/ ← readouts/ and optimiser/ (not each other) ← document/
//         ← livedesign/ ← printout/ ← window/ ← the program's entry (the top-level sources)
//
// chart/ includes none of ours and is used by printout/, window/ and the entry; the generated
// release_info.hpp may be included anywhere. calc/, buildsheet/, readouts/ and optimiser/
// include no Qt; document/ and livedesign/ QtCore alone; printout/ no QtWidgets.
namespace layers {

// Where Qt's headers are, to tell a module by a header's name (<QString> is QtCore's).
struct QtHeaders {
    std::filesystem::path core;    // the QtCore include folder
    std::filesystem::path widgets; // the QtWidgets include folder
};

// One line for each include that breaks the order: the file (relative to `root`), the line
// and the include, and why.
std::vector<std::string> violations(const std::filesystem::path& root, const QtHeaders& qt);

} // namespace layers
