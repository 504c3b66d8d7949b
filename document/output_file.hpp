// SPDX-License-Identifier: MIT

#pragma once

#include "document/native_path.hpp"

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

// Where the program writes a design, a PDF or a report, with what careful editors do about the
// file systems they meet. The bytes are gathered in memory and written by commit():
// - a regular file is replaced whole or not at all, keeping its mode, owner, group, extended
//   attributes and ACLs (on Windows its attributes, ACL and streams); where replacing cannot
//   keep the owner, the group or a second hard link, or the folder may not be written, the file
//   is written in place, its old content copied aside until the new one is on disk;
// - a device, a pipe or another descriptor (/dev/stdout, /dev/fd/N, NUL) is written to, never
//   replaced;
// - a symbolic link stays a link, its target written (created when it is dangling);
// - a read-only file and any of the inputs given to protect() are refused, unchanged.
class OutputFile {
public:
    enum class Refusal { none, sameAsInput, readOnly, closedOutput };
    // The steps of a save in place, for the tests' injected faults.
    enum class InPlaceStep { copy, write, sync, remove, restore };

    explicit OutputFile(NativePath target);
    // The process's standard output; refused when it was closed when the program started.
    struct StandardOutput {};
    explicit OutputFile(StandardOutput);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // An input of what is written, which the output must never overwrite.
    void protect(const NativePath& input);

    bool isStandardOutput() const { return standardOutput_; }
    const NativePath& target() const { return target_; }
    QIODevice& device() { return buffer_; }
    // Writes what the device holds. False with errorString() and refusal() on failure.
    bool commit();
    QString errorString() const { return error_; }
    Refusal refusal() const { return refusal_; }

    // A test's fault: called before each step of a save in place, true to fail that step.
    static std::function<bool(InPlaceStep)> faultForTesting;

private:
    bool commitToStandardOutput();
    bool commitToFile();
    bool refuse(Refusal refusal, const QString& error);
    bool fail(const QString& error);

    NativePath target_;
    bool standardOutput_ = false;
    std::vector<NativePath> inputs_;
    QByteArray bytes_;
    QBuffer buffer_{&bytes_};
    QString error_;
    Refusal refusal_ = Refusal::none;
};

// Whether two names reach the same file: by device and file number after following links,
// or, where either does not exist, by the path the links lead to.
bool isSameFile(const NativePath& first, const NativePath& second);

// A regular file this user may not write (by its mode, its ACL or its read-only attribute;
// for root, one with no write bit at all).
bool isReadOnlyFile(const NativePath& path);

// The descriptors 0, 1 and 2 that were closed at start are opened on the null device, before
// Qt makes descriptors of its own that would take their numbers; call first in main().
void reopenClosedStandardStreams();
bool standardOutputWasClosed();
