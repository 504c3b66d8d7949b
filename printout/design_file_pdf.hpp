// SPDX-License-Identifier: MIT

#pragma once

#include "document/design_inputs.hpp"
#include "document/native_path.hpp"

#include <QString>
#include <string_view>

// The design sheet of a design, as "Export to PDF…" writes it from a window that has just
// opened the file named `sourceName`: the chart in 3D and unzoomed, painted without any
// widget. Returns an error message naming the file, or empty.
QString writeDesignPdf(const NativePath& out, const QString& sourceName, const DesignInputs& inputs,
                       std::string_view separator);
