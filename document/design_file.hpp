// SPDX-License-Identifier: MIT

#pragma once

#include "document/design_inputs.hpp"
#include "document/native_path.hpp"

#include <QString>
#include <optional>

// A design as a file: `.mavek` files are UTF-8 INI text meant to be read and edited by a
// person, [design] with designFields' keys, [build-sheet] with the sheet's choices.

// The newest file format this program reads and writes; it reads every older one. A design
// is written in the oldest format that holds it (see designFileText).
inline constexpr int designFileFormat = 3;
// Anything larger is not a design: a design file is well under a kilobyte.
inline constexpr qint64 designFileMaximumBytes = qint64{1024} * 1024;

// The text of a design file, keys in the order the window shows them. The lamination is a
// choice only for a series core, written as the lamination of the construction's series the
// sheet takes for the chosen width; for the others the file holds UI 90 and reads back a
// series width of 0, as the window starts. A chosen stack (only for a series core), a
// two-chamber bobbin and the [optimiser] section (only when a limit or price differs from its
// default) are written only when needed, and only a file holding one says format 2: every
// other design is written in format 1. Further windings, a centre tap or a name of winding 2
// are written in [winding-N] groups, a regulation limit last in [optimiser] and only when set;
// a file holding either says format 3.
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
// holds is checked, as is each key [optimiser] holds. Formats 1 to 3 are read alike: an older
// file holding a newer key or group was edited by hand, and it means there what it means in the
// newer format. A repeated [winding-N] group or a key repeated in one is refused (elsewhere the
// last one counts). Messages show invisible and control characters as escapes (\x1b, \u200b).
// Only a regular file is read: a FIFO, a device or a directory is refused without waiting for
// it to open.
DesignFileResult readDesignFile(const NativePath& path);

// The same checks on text already in memory; `name` is what messages call the file.
DesignFileResult parseDesignFile(const QByteArray& text, const QString& name);
