// SPDX-License-Identifier: MIT

#pragma once

#include "document/design_inputs.hpp"
#include "document/native_path.hpp"

#include <QString>
#include <string_view>

class OutputFile;

// The design sheet of a design, as "Export to PDF…" writes it from a window that has just
// opened the file `source`: the chart in 3D and unzoomed, painted without any widget. Returns
// an error message naming the file, or empty.
QString writeDesignPdf(OutputFile& out, const NativePath& source, const DesignInputs& inputs,
                       std::string_view separator);
