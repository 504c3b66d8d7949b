// SPDX-License-Identifier: MIT

#include "document/atomic_file.hpp"

#include <QRandomGenerator>
#include <QSaveFile>

#ifndef Q_OS_WIN
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

AtomicFile::AtomicFile(NativePath target) : target_(std::move(target)) {}

bool AtomicFile::fail(const QString& error) {
    error_ = error;
    return false;
}

#ifdef Q_OS_WIN

AtomicFile::~AtomicFile() = default;

bool AtomicFile::open() {
    file_ = std::make_unique<QSaveFile>(target_.native());
    return file_->open(QIODevice::WriteOnly) || fail(file_->errorString());
}

QIODevice& AtomicFile::device() {
    return *file_;
}

bool AtomicFile::commit() {
    if (!file_->flush() || file_->error() != QFileDevice::NoError) {
        const QString error = file_->errorString();
        file_->cancelWriting();
        return fail(error);
    }
    return file_->commit() || fail(file_->errorString());
}

#else

namespace {

QString systemError(int code) {
    return qt_error_string(code);
}

// Where the bytes go: a symbolic link's target, so that the link stays a link.
QByteArray resolvedTarget(const QByteArray& path) {
    struct stat link {};
    if (::lstat(path.constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
        std::array<char, PATH_MAX> resolved{};
        if (::realpath(path.constData(), resolved.data()) != nullptr) {
            return QByteArray(resolved.data());
        }
    }
    return path;
}

} // namespace

AtomicFile::~AtomicFile() {
    discard();
}

void AtomicFile::discard() {
    if (file_.isOpen()) {
        file_.close();
    }
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    if (!temporary_.isEmpty()) {
        ::unlink(temporary_.constData());
        temporary_.clear();
    }
}

bool AtomicFile::open() {
    const QByteArray target = resolvedTarget(target_.native());
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray directory = slash < 0 ? QByteArray(".") : target.left(slash + 1);
    const QByteArray name = slash < 0 ? target : target.mid(slash + 1);
    // Created as any new file is, with the process's umask; a file replaced keeps its mode.
    for (int attempt = 0; attempt < 100 && descriptor_ < 0; ++attempt) {
        temporary_ = directory + (slash < 0 ? "/." : ".") + name + '.' +
                     QByteArray::number(QRandomGenerator::global()->generate(), 36);
        descriptor_ = ::open(temporary_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor_ < 0 && errno != EEXIST) {
            break;
        }
    }
    if (descriptor_ < 0) {
        const int code = errno;
        temporary_.clear();
        return fail(systemError(code));
    }
    if (struct stat old{}; ::stat(target.constData(), &old) == 0 && S_ISREG(old.st_mode)) {
        ::fchmod(descriptor_, old.st_mode & 07777);
    }
    target_ = NativePath::fromArgument(target.constData());
    if (!file_.open(descriptor_, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        const QString error = file_.errorString();
        discard();
        return fail(error);
    }
    return true;
}

QIODevice& AtomicFile::device() {
    return file_;
}

bool AtomicFile::commit() {
    if (!file_.flush() || file_.error() != QFileDevice::NoError) {
        const QString error = file_.errorString();
        discard();
        return fail(error);
    }
    file_.close();
    const int synced = ::fsync(descriptor_) == 0 ? 0 : errno;
    const int closed = ::close(descriptor_) == 0 ? 0 : errno;
    descriptor_ = -1;
    if (synced != 0 || closed != 0) {
        discard();
        return fail(systemError(synced != 0 ? synced : closed));
    }
    if (::rename(temporary_.constData(), target_.native().constData()) != 0) {
        const int code = errno;
        discard();
        return fail(systemError(code));
    }
    temporary_.clear();
    return true;
}

#endif
