// SPDX-License-Identifier: MIT

#include "document/output_file.hpp"

#include "document/output_file_system.hpp"

#include <QCoreApplication>
#include <QFile>

namespace {

using outputSystem::Name;
using Step = OutputFile::InPlaceStep;

QString shown(const Name& name) {
#ifdef Q_OS_WIN
    return name;
#else
    return QFile::decodeName(name);
#endif
}

bool injected(Step step, QString& error) {
    if (OutputFile::faultForTesting && OutputFile::faultForTesting(step)) {
        error = QStringLiteral("injected fault");
        return true;
    }
    return false;
}

// Writes `bytes` over the file's old content and syncs it; `faults` lets a test fail the
// write (half-way, as a disk that fills) or the sync.
bool overwrite(outputSystem::File& file, const QByteArray& bytes, bool faults, QString& error) {
    if (faults && injected(Step::write, error)) {
        QString ignored;
        outputSystem::writeAt(file, 0, bytes.left(bytes.size() / 2), ignored);
        return false;
    }
    return outputSystem::writeAt(file, 0, bytes, error) &&
           outputSystem::truncateTo(file, bytes.size(), error) &&
           !(faults && injected(Step::sync, error)) && outputSystem::sync(file, error);
}

// What careful editors do where a file cannot be replaced: its old content copied aside and
// synced, the new content written into the file itself and synced, the copy removed. Should the
// file be left half-written, the old content is put back; should that fail too, the copy stays
// and the message names it.
bool writeInPlace(const outputSystem::Target& target, const QByteArray& bytes, QString& error) {
    QByteArray old;
    if (!outputSystem::readWhole(target.name, old, error)) {
        return false;
    }
    outputSystem::File copy;
    Name copyName;
    // Beside the file, else (a folder this user may not write) in the temporary folder.
    QString copyError;
    bool copied = outputSystem::createTemporary(target.folder, true, copy, copyName, copyError);
    if (!copied) {
        copied = outputSystem::createTemporary(outputSystem::temporaryFolder(), true, copy,
                                               copyName, copyError);
    }
    if (!copied || injected(Step::copy, copyError) ||
        !outputSystem::writeAt(copy, 0, old, copyError) || !outputSystem::sync(copy, copyError) ||
        !outputSystem::close(copy, copyError)) {
        if (copied) {
            // Closed first: Windows removes no file that is open.
            QString ignored;
            if (copy.isOpen()) {
                outputSystem::close(copy, ignored);
            }
            outputSystem::remove(copyName, ignored);
        }
        error = QCoreApplication::translate("OutputFile", "starý obsah sa nedá odložiť: %1")
                    .arg(copyError);
        return false;
    }
    outputSystem::File file;
    if (!outputSystem::openExisting(target.name, file, error)) {
        QString ignored;
        outputSystem::remove(copyName, ignored);
        return false;
    }
    if (!overwrite(file, bytes, true, error)) {
        QString restoreError;
        if (injected(Step::restore, restoreError) || !overwrite(file, old, false, restoreError)) {
            error = QCoreApplication::translate("OutputFile", "%1; starý obsah zostal v „%2“")
                        .arg(error, shown(copyName));
            return false;
        }
        outputSystem::remove(copyName, restoreError);
        return false;
    }
    if (!outputSystem::close(file, error)) {
        error = QCoreApplication::translate("OutputFile", "%1; starý obsah zostal v „%2“")
                    .arg(error, shown(copyName));
        return false;
    }
    if (injected(Step::remove, error) || !outputSystem::remove(copyName, error)) {
        error = QCoreApplication::translate(
                    "OutputFile",
                    "nový obsah je zapísaný, ale kópiu starého „%1“ sa nepodarilo odstrániť: %2")
                    .arg(shown(copyName), error);
        return false;
    }
    return true;
}

// A new file beside the target, which takes its name when every byte is on disk. False with
// `inPlace` set where the new file could not keep the old one's owner, group or attributes.
bool writeReplacing(const outputSystem::Target& target, const QByteArray& bytes, bool& inPlace,
                    QString& error) {
    const bool existed = target.kind == outputSystem::Kind::regular;
    outputSystem::File file;
    Name name;
    if (!outputSystem::createTemporary(target.folder, existed, file, name, error)) {
        inPlace = existed; // a folder this user may not write, though the file they may
        return false;
    }
    const auto drop = [&] {
        QString ignored;
        if (file.isOpen()) {
            outputSystem::close(file, ignored);
        }
        outputSystem::remove(name, ignored);
        return false;
    };
    if (existed) {
        switch (outputSystem::keepOwnership(file, target.name, error)) {
        case outputSystem::Kept::all:
            break;
        case outputSystem::Kept::notAll:
            inPlace = true;
            return drop();
        case outputSystem::Kept::failed:
            return drop();
        }
    }
    if (!outputSystem::writeAt(file, 0, bytes, error) || !outputSystem::sync(file, error) ||
        !outputSystem::close(file, error) ||
        !outputSystem::replace(name, target.name, existed, error)) {
        return drop();
    }
    return true;
}

} // namespace

std::function<bool(OutputFile::InPlaceStep)> OutputFile::faultForTesting;

OutputFile::OutputFile(NativePath target) : target_(std::move(target)) {
    buffer_.open(QIODevice::WriteOnly);
}

OutputFile::OutputFile(StandardOutput) : standardOutput_(true) {
    buffer_.open(QIODevice::WriteOnly);
}

OutputFile::~OutputFile() = default;

void OutputFile::protect(const NativePath& input) {
    inputs_.push_back(input);
}

bool OutputFile::refuse(Refusal refusal, const QString& error) {
    refusal_ = refusal;
    return fail(error);
}

bool OutputFile::fail(const QString& error) {
    error_ = error;
    return false;
}

bool OutputFile::commit() {
    buffer_.close();
    return standardOutput_ ? commitToStandardOutput() : commitToFile();
}

bool OutputFile::commitToStandardOutput() {
    if (standardOutputWasClosed()) {
        return refuse(
            Refusal::closedOutput,
            QCoreApplication::translate("OutputFile", "bol pri spustení programu zatvorený"));
    }
    for (const NativePath& input : inputs_) {
        if (outputSystem::sameStandardOutput(input.native())) {
            return refuse(
                Refusal::sameAsInput,
                QCoreApplication::translate("OutputFile", "štandardný výstup je vstupný súbor „%1“")
                    .arg(input.fileName()));
        }
    }
    QString error;
    return outputSystem::writeStandardOutput(bytes_, error) || fail(error);
}

bool OutputFile::commitToFile() {
    for (const NativePath& input : inputs_) {
        if (isSameFile(target_, input)) {
            return refuse(Refusal::sameAsInput,
                          QCoreApplication::translate("OutputFile", "je to vstupný súbor"));
        }
    }
    outputSystem::Target target;
    QString error;
    if (!outputSystem::locate(target_.native(), target, error)) {
        return fail(error);
    }
    switch (target.kind) {
    case outputSystem::Kind::directory:
        return fail(QCoreApplication::translate("OutputFile", "je to priečinok"));
    case outputSystem::Kind::stream: {
        outputSystem::File file;
        return (outputSystem::openExisting(target.name, file, error) &&
                outputSystem::writeStream(file, bytes_, error) &&
                outputSystem::close(file, error)) ||
               fail(error);
    }
    case outputSystem::Kind::regular:
        if (target.readOnly) {
            return refuse(Refusal::readOnly,
                          QCoreApplication::translate("OutputFile", "súbor je len na čítanie"));
        }
        break;
    case outputSystem::Kind::missing:
        break;
    }
    bool inPlace = target.inPlace;
    if (!inPlace && writeReplacing(target, bytes_, inPlace, error)) {
        return true;
    }
    if (!inPlace) {
        return fail(error);
    }
    return writeInPlace(target, bytes_, error) || fail(error);
}

bool isSameFile(const NativePath& first, const NativePath& second) {
    return outputSystem::sameFile(first.native(), second.native());
}

bool isReadOnlyFile(const NativePath& path) {
    outputSystem::Target target;
    QString error;
    return outputSystem::locate(path.native(), target, error) &&
           target.kind == outputSystem::Kind::regular && target.readOnly;
}
