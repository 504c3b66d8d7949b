// SPDX-License-Identifier: MIT

#pragma once

#include "buildsheet/build_sheet.hpp"
#include "window/native_path.hpp"

#include <QString>
#include <optional>

// A design as a file: every input the window's sliders, radio buttons and the build sheet's
// choices hold, in the window's own units. `.mavek` files are UTF-8 INI text meant to be read
// and edited by a person.
struct DesignInputs {
    int U1 = 230;       // V, ScrollBar1
    int U2 = 10;        // V, ScrollBar2
    int Sn = 300;       // VA, ScrollBar3
    int B100 = 100;     // 1/100 T, ScrollBar4
    int H = 220;        // A/m, ScrollBar5
    int f = 50;         // Hz, ScrollBar6
    int L = 10;         // cm, ScrollBar7
    int h10 = 33;       // 1/10 A/mm², ScrollBar8
    bool shell = false; // RadioButton1 (shell type) rather than RadioButton2 (core type)
    int Pz = 100;       // % of Sn, ScrollBar9
    int Cos100 = 80;    // power factor × 100, negative capacitive, ScrollBar10
    int Pk = 4;         // W, ScrollBar11
    int Uk10 = 100;     // 1/10 %, ScrollBar12
    buildsheet::SheetChoices sheet;
    friend bool operator==(const DesignInputs&, const DesignInputs&) = default;
};

// The file format this program writes and the newest it reads.
inline constexpr int designFileFormat = 1;
// Anything larger is not a design: a design file is well under a kilobyte.
inline constexpr qint64 designFileMaximumBytes = qint64{1024} * 1024;

// The text of a design file, keys in the order the window shows them. The lamination is a
// choice only for a series core, written as the lamination of the construction's series the
// sheet takes for the chosen width; for the others the file holds UI 90 and reads back a
// series width of 0, as the window starts.
QByteArray designFileText(const DesignInputs& inputs);

// Writes atomically: on any failure (a full disk among them) the old file is left whole.
// Returns an error message (naming the file) or an empty string.
QString writeDesignFile(const NativePath& path, const DesignInputs& inputs);

struct DesignFileResult {
    std::optional<DesignInputs> inputs; // set when the file is a valid design
    QString error;                      // otherwise one message naming the file, key, value
                                        // and what is allowed
};

// Reads and checks a design file. Every key of [design] must be present and within its
// slider's range and step, Pk within what the window's Pk slider can hold for Sn and Uk;
// unknown keys are ignored; [build-sheet] may be missing (its defaults are used) but what it
// holds is checked. Messages show invisible and control characters as escapes (\x1b, \u200b).
// Only a regular file is read: a FIFO, a device or a directory is refused without waiting
// for it to open.
DesignFileResult readDesignFile(const NativePath& path);

// The same checks on text already in memory; `name` is what messages call the file.
DesignFileResult parseDesignFile(const QByteArray& text, const QString& name);
