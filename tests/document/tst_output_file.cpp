// SPDX-License-Identifier: MIT

#include "document/output_file.hpp"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <thread>
#ifdef Q_OS_UNIX
#include <array>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

// Every write the program makes goes through OutputFile; these are the file systems it meets,
// each made in the test's own folder.

namespace {

const QByteArray oldDesign = "[MAVEK]\nformat=1\n[design]\nU1=230\n";
const QByteArray newDesign = "[MAVEK]\nformat=1\n[design]\nU1=231\nU2=12\n";

struct Written {
    bool ok = false;
    OutputFile::Refusal refusal = OutputFile::Refusal::none;
    QString error;
};

Written write(const NativePath& path, const QByteArray& bytes, const NativePath& input = {}) {
    OutputFile file(path);
    if (!input.isEmpty()) {
        file.protect(input);
    }
    file.device().write(bytes);
    const bool ok = file.commit();
    return {ok, file.refusal(), file.errorString()};
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
}

// What a folder holds besides `kept`: a temporary file or a copy left behind.
QStringList leftovers(const QString& folder, const QStringList& kept) {
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot);
    for (const QString& name : kept) {
        names.removeAll(name);
    }
    return names;
}

#ifdef Q_OS_UNIX

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

struct stat statusOf(const QString& path) {
    struct stat status {};
    ::lstat(native(path).constData(), &status);
    return status;
}

bool isRoot() {
    return ::geteuid() == 0;
}

// A uid and gid no account has, for the owner's own cases.
std::pair<uid_t, gid_t> unusedIds() {
    uid_t uid = 47000;
    while (::getpwuid(uid) != nullptr || ::getgrgid(uid) != nullptr ||
           ::getgrgid(uid + 1) != nullptr) {
        uid += 2;
    }
    return {uid, uid};
}

// A POSIX ACL as Linux stores it in system.posix_acl_access: the owner, one named user, the
// owning group, the mask and others.
QByteArray aclGranting(uid_t namedUser, unsigned namedPerms) {
    QByteArray acl;
    const auto add32 = [&](quint32 value) {
        for (int shift = 0; shift < 32; shift += 8) {
            acl += static_cast<char>((value >> shift) & 0xff);
        }
    };
    const auto entry = [&](quint16 tag, quint16 perms, quint32 id) {
        acl += static_cast<char>(tag & 0xff);
        acl += static_cast<char>(tag >> 8);
        acl += static_cast<char>(perms & 0xff);
        acl += static_cast<char>(perms >> 8);
        add32(id);
    };
    add32(2); // version
    entry(0x01, 6, 0xffffffff);
    entry(0x02, static_cast<quint16>(namedPerms), namedUser);
    entry(0x04, 6, 0xffffffff);
    entry(0x10, 6, 0xffffffff);
    entry(0x20, 6, 0xffffffff);
    return acl;
}

QByteArray attribute(const QString& path, const char* name) {
    std::array<char, 512> value{};
    const ssize_t size = ::getxattr(native(path).constData(), name, value.data(), value.size());
    return size < 0 ? QByteArray() : QByteArray(value.data(), size);
}

// Runs `check` in a child that has dropped to `uid` with the groups given (the first its
// primary one); returns what the child found wrong, empty when nothing.
QString asUser(uid_t uid, std::vector<gid_t> groups, const std::function<QString()>& check) {
    std::array<int, 2> ends{};
    if (::pipe(ends.data()) != 0) {
        return QStringLiteral("no pipe");
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        QByteArray found;
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(groups.front()) != 0 ||
            ::setuid(uid) != 0) {
            found = "cannot drop to the unused uid";
        } else {
            found = check().toUtf8();
        }
        [[maybe_unused]] const ssize_t sent =
            ::write(ends[1], found.constData(), static_cast<std::size_t>(found.size()));
        ::_exit(0);
    }
    ::close(ends[1]);
    QByteArray found;
    std::array<char, 4096> block{};
    for (ssize_t got = 0; (got = ::read(ends[0], block.data(), block.size())) > 0;) {
        found.append(block.data(), got);
    }
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return QString::fromUtf8(found);
}

#endif

} // namespace

class OutputFileTest : public QObject {
    Q_OBJECT

private slots:
    void neverTheInput_data();
    void neverTheInput();
    void regularFiles_data();
    void regularFiles();
    void readOnlyRefused();
    void fifoWithAndWithoutReader();
    void deviceWrittenNotReplaced();
    void ownerAndGroupKeptByRoot();
    void attributesAndAclKept();
    void asTheFilesOwner();
    void faultsInPlace_data();
    void faultsInPlace();
    void windowsDevicesAndNames();
};

void OutputFileTest::neverTheInput_data() {
    QTest::addColumn<QString>("output"); // relative to the folder
    QTest::addColumn<bool>("link");      // output a symbolic link to the input
    QTest::newRow("the same name") << QStringLiteral("návrh.mavek") << false;
    QTest::newRow("another spelling") << QStringLiteral("./x/../návrh.mavek") << false;
#ifdef Q_OS_UNIX
    QTest::newRow("a link to it") << QStringLiteral("odkaz.mavek") << true;
#endif
}

// Refused before anything is written, the input unchanged.
void OutputFileTest::neverTheInput() {
    QFETCH(QString, output);
    QFETCH(bool, link);
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("návrh.mavek"));
    put(input, oldDesign);
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("x")));
    if (link) {
        QVERIFY(QFile::link(input, dir.filePath(output)));
    }
    const Written written = write(dir.filePath(output), newDesign, input);
    QVERIFY(!written.ok);
    QCOMPARE(written.refusal, OutputFile::Refusal::sameAsInput);
    QCOMPARE(contents(input), oldDesign);
    // An input that was removed while open is still the input by its path.
    QVERIFY(QFile::remove(input));
    QCOMPARE(write(dir.filePath(output), newDesign, input).refusal,
             OutputFile::Refusal::sameAsInput);
    QVERIFY(!QFileInfo::exists(input));
    // Another file is not the input.
    QVERIFY(write(dir.filePath(QStringLiteral("iný.pdf")), newDesign, input).ok);
}

void OutputFileTest::regularFiles_data() {
    QTest::addColumn<QString>("prepare");
    QTest::newRow("new file") << QStringLiteral("none");
    QTest::newRow("replaced") << QStringLiteral("old");
    QTest::newRow("255-byte name") << QStringLiteral("long");
    QTest::newRow("255 bytes of Slovak letters") << QStringLiteral("long slovak");
#ifdef Q_OS_UNIX
    QTest::newRow("link to a file") << QStringLiteral("link");
    QTest::newRow("dangling link") << QStringLiteral("dangling");
    QTest::newRow("second hard link") << QStringLiteral("hard link");
#endif
}

// The new content under every name of the file, a link still a link, nothing left beside.
void OutputFileTest::regularFiles() {
    QFETCH(QString, prepare);
    QTemporaryDir dir;
    QString name = QStringLiteral("návrh.mavek");
    if (prepare == QLatin1String("long")) {
        name = QString(249, u'n') + QStringLiteral(".mavek");
    } else if (prepare == QLatin1String("long slovak")) {
        name = QString(124, u'č') + QStringLiteral("a.mavek");
    }
    // 255 bytes is the POSIX limit; Windows counts 255 UTF-16 units.
    QCOMPARE(name.toUtf8().size() > 250, prepare.startsWith(QLatin1String("long")));
    const QString file = dir.filePath(name);
    QString written = file;
    QStringList names{name};
    if (prepare != QLatin1String("none") && prepare != QLatin1String("dangling")) {
        put(file, oldDesign);
    }
    if (prepare == QLatin1String("link") || prepare == QLatin1String("dangling")) {
        written = dir.filePath(QStringLiteral("odkaz.mavek"));
        QVERIFY(QFile::link(name, written));
        names << QStringLiteral("odkaz.mavek");
    }
    const QString other = dir.filePath(QStringLiteral("druhé meno.mavek"));
#ifdef Q_OS_UNIX
    if (prepare == QLatin1String("hard link")) {
        QCOMPARE(::link(native(file).constData(), native(other).constData()), 0);
        names << QStringLiteral("druhé meno.mavek");
    }
#endif
    const Written result = write(written, newDesign);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(contents(file), newDesign);
    QCOMPARE(leftovers(dir.path(), names), QStringList{});
#ifdef Q_OS_UNIX
    if (written != file) {
        QVERIFY(S_ISLNK(statusOf(written).st_mode));
    }
    if (prepare == QLatin1String("hard link")) {
        QCOMPARE(contents(other), newDesign);
        QCOMPARE(statusOf(file).st_nlink, nlink_t{2});
    }
#endif
}

// A file this user may not write is refused, unchanged; for root one without a write bit.
void OutputFileTest::readOnlyRefused() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("návrh.mavek"));
    put(file, oldDesign);
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(isReadOnlyFile(file));
    const Written written = write(file, newDesign);
    QVERIFY(!written.ok);
    QCOMPARE(written.refusal, OutputFile::Refusal::readOnly);
    QCOMPARE(written.error, QStringLiteral("súbor je len na čítanie"));
    QCOMPARE(contents(file), oldDesign);
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(!isReadOnlyFile(file));
    QVERIFY(!isReadOnlyFile(dir.filePath(QStringLiteral("chýba.mavek"))));
}

void OutputFileTest::fifoWithAndWithoutReader() {
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("rúra"));
    QCOMPARE(::mkfifo(native(fifo).constData(), 0600), 0);
    QElapsedTimer clock;
    clock.start();
    const Written alone = write(fifo, newDesign);
    QVERIFY(clock.elapsed() < 5000);
    QVERIFY(!alone.ok);
    QVERIFY(!alone.error.isEmpty());

    QByteArray read;
    std::thread reader([&] {
        QFile end(fifo);
        if (end.open(QIODevice::ReadOnly)) {
            read = end.readAll();
        }
    });
    // Until the reader has the FIFO open, a writer finds nobody there.
    Written withReader;
    for (int attempt = 0; attempt < 500 && !withReader.ok; ++attempt) {
        withReader = write(fifo, newDesign);
        if (!withReader.ok) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    reader.join();
    QVERIFY2(withReader.ok, qPrintable(withReader.error));
    QCOMPARE(read, newDesign);
    QVERIFY(S_ISFIFO(statusOf(fifo).st_mode));
    QCOMPARE(leftovers(dir.path(), {QStringLiteral("rúra")}), QStringList{});
#else
    QSKIP("FIFOs are POSIX's");
#endif
}

// A device node (a copy of /dev/null's, never the system's own) stays a device.
void OutputFileTest::deviceWrittenNotReplaced() {
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    const QString device = dir.filePath(QStringLiteral("null"));
    if (::mknod(native(device).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        QSKIP("mknod is refused here (the tests do not run as root)");
    }
    QVERIFY(write(device, newDesign).ok);
    QVERIFY(S_ISCHR(statusOf(device).st_mode));
    QCOMPARE(statusOf(device).st_rdev, makedev(1, 3));
    QCOMPARE(leftovers(dir.path(), {QStringLiteral("null")}), QStringList{});
#else
    QSKIP("device nodes are POSIX's; NUL and CON are in windowsDevicesAndNames");
#endif
}

void OutputFileTest::ownerAndGroupKeptByRoot() {
#ifdef Q_OS_UNIX
    if (!isRoot()) {
        QSKIP("only root may give a file to another owner");
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("návrh.mavek"));
    put(file, oldDesign);
    const auto [uid, gid] = unusedIds();
    if (::chown(native(file).constData(), uid, gid + 1) != 0) {
        QSKIP("chown is refused here");
    }
    QCOMPARE(::chmod(native(file).constData(), 02640), 0);
    QVERIFY(write(file, newDesign).ok);
    const struct stat after = statusOf(file);
    QCOMPARE(after.st_uid, uid);
    QCOMPARE(after.st_gid, gid + 1);
    QCOMPARE(after.st_mode & 07777, mode_t{02640});
    QCOMPARE(contents(file), newDesign);
#else
    QSKIP("owners and groups as POSIX has them");
#endif
}

void OutputFileTest::attributesAndAclKept() {
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("návrh.mavek"));
    put(file, oldDesign);
    const QByteArray path = native(file);
    if (::setxattr(path.constData(), "user.mavek.course", "EL2", 3, 0) != 0) {
        QSKIP("this file system refuses user extended attributes");
    }
    const QByteArray acl = aclGranting(unusedIds().first, 4);
    const bool aclSet = ::setxattr(path.constData(), "system.posix_acl_access", acl.constData(),
                                   static_cast<std::size_t>(acl.size()), 0) == 0;
    const QByteArray aclBefore = attribute(file, "system.posix_acl_access");
    QVERIFY(write(file, newDesign).ok);
    QCOMPARE(contents(file), newDesign);
    QCOMPARE(attribute(file, "user.mavek.course"), QByteArray("EL2"));
    if (!aclSet) {
        QSKIP("this file system refuses POSIX ACLs");
    }
    QCOMPARE(attribute(file, "system.posix_acl_access"), aclBefore);
#else
    QSKIP("extended attributes and POSIX ACLs are POSIX's");
#endif
}

// What the owner of a file may keep, and where they write in place, as a user who is not root:
// a child that drops to an unused uid.
void OutputFileTest::asTheFilesOwner() {
#ifdef Q_OS_UNIX
    if (!isRoot()) {
        QSKIP("only root can become another user to test as one");
    }
    QTemporaryDir dir;
    const uid_t uid = unusedIds().first;
    const gid_t gid = unusedIds().second;
    const gid_t other = gid + 1;
    const QByteArray folder = native(dir.path());
    if (::chown(folder.constData(), uid, gid) != 0) {
        QSKIP("chown is refused here");
    }
    const auto make = [&](const char* name, uid_t owner, gid_t group, mode_t mode) {
        QString file = dir.filePath(QString::fromUtf8(name));
        put(file, oldDesign);
        ::chown(native(file).constData(), owner, group);
        ::chmod(native(file).constData(), mode);
        return file;
    };
    const QString ownGroup = make("skupina.mavek", uid, other, 0640);
    const QString othersFile = make("cudzí.mavek", 0, gid, 0664);
    const QString readOnly = make("len na čítanie.mavek", uid, gid, 0444);
    const QString byAcl = make("acl.mavek", 0, 0, 0666);
    const QByteArray acl = aclGranting(uid, 4);
    const bool aclSet = ::setxattr(native(byAcl).constData(), "system.posix_acl_access",
                                   acl.constData(), static_cast<std::size_t>(acl.size()), 0) == 0;
    const QString lockedFolder = dir.filePath(QStringLiteral("zamknutý"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("zamknutý")));
    ::chown(native(lockedFolder).constData(), uid, gid);
    const QString inLocked = lockedFolder + QStringLiteral("/návrh.mavek");
    put(inLocked, oldDesign);
    ::chown(native(inLocked).constData(), uid, gid);
    ::chmod(native(inLocked).constData(), 0644);
    ::chmod(native(lockedFolder).constData(), 0555);

    const QString found = asUser(uid, {gid, other}, [&] {
        QStringList wrong;
        const auto saved = [&](const QString& file, uid_t owner, gid_t group, mode_t mode) {
            const Written result = write(file, newDesign);
            const struct stat after = statusOf(file);
            if (!result.ok || contents(file) != newDesign) {
                wrong << file + QStringLiteral(": not saved: ") + result.error;
            } else if (after.st_uid != owner || after.st_gid != group ||
                       (after.st_mode & 07777) != mode) {
                wrong << file + QStringLiteral(": owner, group or mode changed");
            }
        };
        const auto refused = [&](const QString& file) {
            if (write(file, newDesign).refusal != OutputFile::Refusal::readOnly ||
                contents(file) != oldDesign) {
                wrong << file + QStringLiteral(": not refused as read-only");
            }
        };
        saved(ownGroup, uid, other, 0640); // the group kept by the owner
        saved(othersFile, 0, gid, 0664);   // another's file, written in place
        saved(inLocked, uid, gid, 0644);   // a folder this user may not write
        refused(readOnly);
        if (aclSet) {
            refused(byAcl);
        }
        const QStringList left =
            leftovers(QString::fromUtf8(folder),
                      {QStringLiteral("skupina.mavek"), QStringLiteral("cudzí.mavek"),
                       QStringLiteral("len na čítanie.mavek"), QStringLiteral("acl.mavek"),
                       QStringLiteral("zamknutý")});
        if (!left.isEmpty()) {
            wrong << QStringLiteral("left behind: ") + left.join(u' ');
        }
        return wrong.isEmpty() ? QStringLiteral("checked") : wrong.join(u'\n');
    });
    ::chmod(native(lockedFolder).constData(), 0755);
    QCOMPARE(found, QStringLiteral("checked"));
    if (!aclSet) {
        qInfo("the ACL case was left out: this file system refuses POSIX ACLs");
    }
    QCOMPARE(statusOf(inLocked).st_nlink, nlink_t{1});
    QCOMPARE(leftovers(lockedFolder, {QStringLiteral("návrh.mavek")}), QStringList{});
#else
    QSKIP("owners and groups as POSIX has them");
#endif
}

void OutputFileTest::faultsInPlace_data() {
    QTest::addColumn<QList<int>>("faults"); // the steps that fail
    QTest::addColumn<QByteArray>("after");  // in the file afterwards
    QTest::addColumn<bool>("copyKept");     // the old content left aside, named in the message
    using Step = OutputFile::InPlaceStep;
    QTest::newRow("copy") << QList<int>{int(Step::copy)} << oldDesign << false;
    QTest::newRow("write") << QList<int>{int(Step::write)} << oldDesign << false;
    QTest::newRow("sync") << QList<int>{int(Step::sync)} << oldDesign << false;
    QTest::newRow("remove the copy") << QList<int>{int(Step::remove)} << newDesign << true;
    QTest::newRow("write, then putting back")
        << QList<int>{int(Step::write), int(Step::restore)} << QByteArray() << true;
}

// A file with a second hard link is written in place; a failure at any step leaves the old
// design readable, in the file or in the copy the message names.
void OutputFileTest::faultsInPlace() {
    QFETCH(QList<int>, faults);
    QFETCH(QByteArray, after);
    QFETCH(bool, copyKept);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("návrh.mavek"));
    const QString other = dir.filePath(QStringLiteral("druhý.mavek"));
    put(file, oldDesign);
#ifdef Q_OS_UNIX
    QCOMPARE(::link(native(file).constData(), native(other).constData()), 0);
#else
    if (CreateHardLinkW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(other).utf16()),
                        reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(file).utf16()),
                        nullptr) == 0) {
        QSKIP("no hard links here");
    }
#endif
    OutputFile::faultForTesting = [&](OutputFile::InPlaceStep step) {
        return faults.contains(int(step));
    };
    const Written written = write(file, newDesign);
    OutputFile::faultForTesting = nullptr;
    QVERIFY(!written.ok);
    QVERIFY2(written.error.contains(QStringLiteral("injected fault")), qPrintable(written.error));
    if (!after.isEmpty()) {
        QCOMPARE(contents(file), after);
        QCOMPARE(contents(other), after);
    }
    const QStringList left =
        leftovers(dir.path(), {QStringLiteral("návrh.mavek"), QStringLiteral("druhý.mavek")});
    QCOMPARE(left.size(), copyKept ? 1 : 0);
    if (copyKept) {
        QVERIFY2(written.error.contains(left.first()), qPrintable(written.error));
        QCOMPARE(contents(dir.filePath(left.first())), oldDesign);
    }
}

// Under wine, not a real Windows: the read-only attribute, NUL and CON, and names beyond
// MAX_PATH.
void OutputFileTest::windowsDevicesAndNames() {
#ifdef Q_OS_WIN
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("návrh.mavek"));
    put(file, oldDesign);
    QVERIFY(
        SetFileAttributesW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(file).utf16()),
                           FILE_ATTRIBUTE_READONLY) != 0);
    QVERIFY(isReadOnlyFile(file));
    QCOMPARE(write(file, newDesign).refusal, OutputFile::Refusal::readOnly);
    QCOMPARE(contents(file), oldDesign);
    // Where a file named NUL or CON would appear, were they taken for files; left again at the
    // end, since Windows removes no folder a process stands in.
    struct Current {
        QString was = QDir::currentPath();
        ~Current() { QDir::setCurrent(was); }
    } current;
    QVERIFY(QDir::setCurrent(dir.path()));
    for (const QString& device : {QStringLiteral("NUL"), QStringLiteral("nul")}) {
        const Written written = write(device, newDesign);
        QVERIFY2(written.ok, qPrintable(device + QStringLiteral(": ") + written.error));
    }
    // CON is the console, which a test run without one cannot write to; either way it is a
    // device, written to and never replaced by a file of that name.
    write(QStringLiteral("CON"), "\n");
    QCOMPARE(leftovers(dir.path(), {QStringLiteral("návrh.mavek")}), QStringList{});
    // A folder deep enough that the whole name is beyond MAX_PATH (260 characters).
    QString deep = dir.path();
    for (int i = 0; i < 3; ++i) {
        deep += QStringLiteral("/") + QString(60, QChar(u'a' + i));
    }
    QVERIFY(QDir().mkpath(deep));
    const QString longName =
        deep + QStringLiteral("/") + QString(120, u'č') + QStringLiteral(".mavek");
    QVERIFY(longName.size() > 330); // wine keeps each name within the host's 255 bytes
    for (const QByteArray& bytes : {oldDesign, newDesign}) {
        const Written written = write(longName, bytes);
        QVERIFY2(written.ok, qPrintable(written.error));
        QCOMPARE(contents(longName), bytes);
    }
    QCOMPARE(leftovers(deep, {QString(120, u'č') + QStringLiteral(".mavek")}), QStringList{});
#else
    QSKIP("Windows's own devices and names");
#endif
}

QTEST_GUILESS_MAIN(OutputFileTest)
#include "tst_output_file.moc"
