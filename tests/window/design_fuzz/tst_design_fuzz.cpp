// SPDX-License-Identifier: MIT

#include "buildsheet/laminations.hpp"
#include "calc/load_calc.hpp"
#include "document/design_file.hpp"
#include "tests/document/full_disk.hpp"
#include "tests/window/seeded_run.hpp"
#include "window/mavek.hpp"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <random>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

// Mutations of the committed corpus, each read as a design file: a refused file has one
// message naming it, in visible characters only; an accepted one holds a design within every
// range, writing that design reads back the same, and the window takes it unchanged (each file
// at the edges of what the window holds, one in 64 of the others). A failure names the seed
// that replays it.
//
// MAVEK_FUZZ_SEED (first seed, default 1), MAVEK_FUZZ_ITERATIONS (default 50000) and
// MAVEK_FUZZ_SECONDS (default 20) bound the run; iteration i uses seed SEED + i.

namespace {

struct Seed {
    QString name;
    QByteArray content;
};

// Values a person (or a slip) might put after an "=", and text that must not act as markup or
// reach a terminal raw.
const std::array<const char*, 34> values{"<h1 style=color:red>OK</h1>",
                                         "\x1b]0;title\x07\x1b[2J",
                                         "4\xe2\x80\x8b",
                                         "\xef\xbb\xbf"
                                         "4",
                                         "4\xc2\x85",
                                         "\xe2\x80\xae"
                                         "12",
                                         "4\x7f",
                                         "4\xe2\x80\xa8"
                                         "5",
                                         "0",
                                         "1",
                                         "-1",
                                         "1.5",
                                         "0.01",
                                         "4.00",
                                         "4.01",
                                         "65000",
                                         "65001",
                                         "10000",
                                         "85.0",
                                         "85.1",
                                         "1e2",
                                         "0x10",
                                         "+5",
                                         "",
                                         "abc",
                                         "1,5",
                                         "series",
                                         "capacitive",
                                         "shell",
                                         "M800-50A",
                                         "split",
                                         "single",
                                         "@ByteArray(230)",
                                         "\"230\""};

// Bytes and tokens that mean something to an INI reader, to markup or to a terminal.
const std::array<const char*, 22> tokens{"=",
                                         "[",
                                         "]",
                                         "\n",
                                         "\r\n",
                                         ";",
                                         ",",
                                         ".",
                                         "\"",
                                         "\\",
                                         " ",
                                         "%",
                                         "@Rect(1 2 3 4)",
                                         "\xef\xbb\xbf",
                                         "<b>",
                                         "&amp;",
                                         "\x1b[2J",
                                         "\x07",
                                         "\xe2\x80\x8b",
                                         "\xc2\x9b",
                                         "\xe2\x81\xa6",
                                         "\xe2\x80\xa9"};

class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : rng_(seed) {}

    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // Applies one to four mutations; returns what they were, for the replay.
    QString mutate(QByteArray& text) {
        QStringList done;
        const int count = between(1, 4);
        for (int i = 0; i < count; ++i) {
            done << once(text);
        }
        return done.join(QStringLiteral(", "));
    }

private:
    qsizetype at(const QByteArray& text) { return between(0, static_cast<int>(text.size())); }

    qsizetype inside(const QByteArray& text) {
        return text.isEmpty() ? 0 : between(0, static_cast<int>(text.size()) - 1);
    }

    QString once(QByteArray& text) {
        switch (between(0, 11)) {
        case 0:
            return flip(text);
        case 1:
            return insertByte(text, static_cast<char>(between(1, 255)), "byte");
        case 2:
            return removeByte(text);
        case 3:
            text.truncate(at(text));
            return QStringLiteral("truncate to %1").arg(str(text.size()));
        case 4:
        case 5:
        case 6:
            return lines(text);
        case 7:
        case 8:
            return replaceValue(text);
        case 10:
            return combination(text);
        case 9:
            return insertByte(text,
                              between(0, 1) == 0 ? '\0' : static_cast<char>(between(128, 255)),
                              "NUL or high byte");
        default: {
            const char* token = tokens.at(
                static_cast<std::size_t>(between(0, static_cast<int>(tokens.size()) - 1)));
            const qsizetype where = at(text);
            text.insert(where, token);
            return QStringLiteral("insert token at %1").arg(str(where));
        }
        }
    }

    QString flip(QByteArray& text) {
        if (text.isEmpty()) {
            return QStringLiteral("flip nothing");
        }
        const qsizetype where = inside(text);
        text[where] = static_cast<char>(text[where] ^ (1 << between(0, 7)));
        return QStringLiteral("flip at %1").arg(str(where));
    }

    QString insertByte(QByteArray& text, char byte, const char* what) {
        const qsizetype where = at(text);
        text.insert(where, byte);
        return QStringLiteral("insert %1 at %2").arg(QLatin1String(what), str(where));
    }

    QString removeByte(QByteArray& text) {
        if (text.isEmpty()) {
            return QStringLiteral("remove nothing");
        }
        const qsizetype where = inside(text);
        text.remove(where, 1);
        return QStringLiteral("remove at %1").arg(str(where));
    }

    QString lines(QByteArray& text) {
        QList<QByteArray> all = text.split('\n');
        const auto pick = [&] {
            return static_cast<qsizetype>(between(0, static_cast<int>(all.size()) - 1));
        };
        const qsizetype a = pick();
        const qsizetype b = pick();
        QString what;
        switch (between(0, 2)) {
        case 0:
            all.insert(a, all[a]);
            what = QStringLiteral("duplicate line %1").arg(str(a));
            break;
        case 1:
            all.removeAt(a);
            what = QStringLiteral("delete line %1").arg(str(a));
            break;
        default:
            all.swapItemsAt(a, b);
            what = QStringLiteral("swap lines %1 and %2").arg(str(a), str(b));
        }
        text = all.join('\n');
        return what;
    }

    QByteArray randomValue() {
        switch (between(0, 3)) {
        case 0:
            return values.at(
                static_cast<std::size_t>(between(0, static_cast<int>(values.size()) - 1)));
        case 1:
            return QByteArray::number(between(0, 70000));
        case 2:
            return QByteArray(between(10, 400), '9');
        default:
            return QByteArray::number(between(0, 999)) + '.' +
                   QByteArray::number(between(0, 999)).rightJustified(between(1, 3), '0');
        }
    }

    QString replaceValue(QByteArray& text) {
        QList<QByteArray> all = text.split('\n');
        const qsizetype line = between(0, static_cast<int>(all.size()) - 1);
        const qsizetype equals = all[line].indexOf('=');
        if (equals < 0) {
            return QStringLiteral("no value on line %1").arg(str(line));
        }
        const QByteArray value = randomValue();
        all[line] = all[line].left(equals + 1) + value;
        text = all.join('\n');
        return QStringLiteral("line %1 value %2")
            .arg(str(line), QString::fromLatin1(value.left(40)));
    }

    // Sets a key's value, or adds the line where the key is missing.
    static void setKey(QByteArray& text, const char* key, const QByteArray& value) {
        QList<QByteArray> all = text.split('\n');
        const QByteArray prefix = QByteArray(key) + '=';
        for (QByteArray& line : all) {
            if (line.startsWith(prefix)) {
                line = prefix + value;
                text = all.join('\n');
                return;
            }
        }
        text += '\n' + prefix + value + '\n';
    }

    int seriesLamination() {
        const auto widths = buildsheet::laminationWidths(
            between(0, 1) == 0 ? buildsheet::Construction::core : buildsheet::Construction::shell);
        return 3 *
               widths[static_cast<std::size_t>(between(0, static_cast<int>(widths.size()) - 1))];
    }

    // Values that go together: Sn × Uk around 100 (the fallback to 300 VA), a series core of
    // either series under either construction with a stack, a Pk around the bounds of large
    // designs.
    QString combination(QByteArray& text) {
        switch (between(0, 2)) {
        case 0: {
            const int uk10 = between(10, 120);
            const int sn = std::max(10, 1000 / uk10 + between(-3, 3));
            setKey(text, "Sn", QByteArray::number(sn));
            setKey(text, "Uk", QByteArray::number(uk10 / 10) + '.' + QByteArray::number(uk10 % 10));
            setKey(text, "Pk", QByteArray::number(between(1, 4)));
            return QStringLiteral("Sn %1, Uk10 %2").arg(str(sn), str(uk10));
        }
        case 1: {
            const int lamination = seriesLamination();
            setKey(text, "core", "series");
            setKey(text, "lamination", QByteArray::number(lamination));
            setKey(text, "construction", between(0, 1) == 0 ? "core" : "shell");
            // A stack around the edges of its range, ⌈a/2⌉ … 2a.
            const int a = lamination / 3;
            const int stack = between(0, 1) == 0 ? 0 : between((a + 1) / 2 - 2, 2 * a + 2);
            setKey(text, "stack", QByteArray::number(stack));
            return QStringLiteral("series lamination %1, stack %2")
                .arg(str(lamination), str(stack));
        }
        default: {
            const int sn = between(30000, 65000);
            const int uk10 = between(450, 850);
            const int pk =
                sn * uk10 / 1000 + between(-2, 65000 * uk10 / 1000 - sn * uk10 / 1000 + 2);
            setKey(text, "Sn", QByteArray::number(sn));
            setKey(text, "Uk", QByteArray::number(uk10 / 10) + '.' + QByteArray::number(uk10 % 10));
            setKey(text, "Pk", QByteArray::number(pk));
            return QStringLiteral("Sn %1, Uk10 %2, Pk %3").arg(str(sn), str(uk10), str(pk));
        }
        }
    }

    std::mt19937 rng_;
};

bool within(int value, int lo, int hi) {
    return value >= lo && value <= hi;
}

// A series core is a lamination of the construction's own series.
bool seriesWidthValid(const buildsheet::SheetChoices& sheet, bool shell) {
    if (sheet.core != buildsheet::CoreChoice::series) {
        return sheet.seriesWidth == 0;
    }
    return std::ranges::count(buildsheet::laminationWidths(shell ? buildsheet::Construction::shell
                                                                 : buildsheet::Construction::core),
                              sheet.seriesWidth) > 0;
}

// A chosen stack only on a series core, within its lamination's range; 0 is the stack from Sfe.
bool stackValid(const buildsheet::SheetChoices& sheet) {
    if (sheet.core != buildsheet::CoreChoice::series || sheet.stack == 0) {
        return sheet.stack == 0;
    }
    const buildsheet::StackRange range = buildsheet::stackRange(sheet.seriesWidth);
    return within(sheet.stack, range.minimum, range.maximum);
}

bool sheetInRange(const buildsheet::SheetChoices& sheet, bool shell) {
    const auto size = [](int tenths) {
        return within(tenths, buildsheet::customMinimum10, buildsheet::customMaximum10);
    };
    const bool bobbin =
        sheet.bobbin == buildsheet::Bobbin::single || sheet.bobbin == buildsheet::Bobbin::split;
    return within(sheet.grade, 1, 2) && seriesWidthValid(sheet, shell) && stackValid(sheet) &&
           bobbin && size(sheet.custom.a10) && size(sheet.custom.b10) && size(sheet.custom.c10) &&
           size(sheet.custom.hw10);
}

// The Pk the window's slider can hold: up to Sn × Uk / 100, or, where that is above the bound
// the refresh applies, up to the bound of the largest Sn; none where it is below 1 W.
int pkMaximum(const DesignInputs& in) {
    const long double uk = in.Uk10 / 10.0L;
    const int bound = calc::PkBound(static_cast<std::uint16_t>(in.Sn), uk);
    return bound <= TForm1::pkLimitApplied ? bound : calc::PkBound(65000, uk);
}

bool inRange(const DesignInputs& in) {
    const int pkBound = pkMaximum(in);
    return within(in.U1, 1, 65000) && within(in.U2, 1, 10000) && within(in.Sn, 10, 65000) &&
           within(in.B100, 1, 400) && within(in.H, 1, 1000) && within(in.f, 1, 400) &&
           within(in.L, 1, 200) && within(in.h10, 1, 100) && within(in.Pz, 0, 200) &&
           within(in.Cos100, -100, 100) && within(in.Uk10, 10, 850) && within(in.Pk, 1, pkBound) &&
           sheetInRange(in.sheet, in.shell);
}

// Characters a message must show escaped: controls, formats, separators other than the space,
// private and unassigned code points.
bool hidden(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    case QChar::Separator_Space:
        return c != U' ';
    default:
        return false;
    }
}

bool showsHidden(const QString& message) {
    const QList<uint> code = message.toUcs4();
    return std::ranges::any_of(code, [](uint c) { return hidden(c); });
}

// The window after its first refresh, its timers held still: each accepted design is opened
// into the same one, as the user opens one file after another.
struct Window {
    Window() : form(",") {
        form.timer1().stop();
        form.timer2().stop();
        form.setBeep([] {});
        form.FormCreate();
        form.Timer1Timer();
    }
    TForm1 form;
};

// What is wrong with one result, or nothing. `window`, when given, opens an accepted design.
QString fault(const DesignFileResult& result, const QString& name, TForm1* window = nullptr) {
    if (result.inputs.has_value() == !result.error.isEmpty()) {
        return QStringLiteral("inputs and error both %1").arg(result.inputs ? "set" : "unset");
    }
    if (!result.inputs) {
        if (showsHidden(result.error)) {
            return QStringLiteral("message holds a raw control or invisible character: %1")
                .arg(QString::fromLatin1(result.error.toUtf8().toPercentEncoding(" /:=„“…")));
        }
        return result.error.contains(name)
                   ? QString()
                   : QStringLiteral("message does not name the file: %1").arg(result.error);
    }
    if (!inRange(*result.inputs)) {
        return QStringLiteral("accepted a design out of range:\n%1")
            .arg(QString::fromUtf8(designFileText(*result.inputs)));
    }
    const DesignFileResult again = parseDesignFile(designFileText(*result.inputs), name);
    if (!again.inputs || !(*again.inputs == *result.inputs)) {
        return QStringLiteral("round trip differs: %1").arg(again.error);
    }
    if (window != nullptr) {
        window->applyDesignInputs(*result.inputs);
        if (!(window->designInputs() == *result.inputs)) {
            return QStringLiteral("the window holds another design:\n%1")
                .arg(QString::fromUtf8(designFileText(window->designInputs())));
        }
    }
    return {};
}

// Pk above the bound of the file's own Sn and Uk: what only a window that left its bound can hold.
bool atTheEdge(const DesignInputs& in) {
    return in.Pk > calc::PkBound(static_cast<std::uint16_t>(in.Sn), in.Uk10 / 10.0L);
}

QList<Seed> corpus() {
    QList<Seed> seeds;
    const QDir dir(QStringLiteral(MAVEK_FUZZ_CORPUS));
    for (const QString& name :
         dir.entryList({QStringLiteral("*.mavek")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            qFatal("cannot read %s", qPrintable(file.fileName()));
        }
        seeds.append({name, file.readAll()});
    }
    return seeds;
}

} // namespace

class DesignFuzz : public QObject {
    Q_OBJECT

private slots:
    void corpusAsCommitted();
    void hiddenCharactersShowEscaped();
    void mutations();
    void onDisk();
};

// Seeds named good-… are designs, bad-… are not: the corpus covers both sides of each check.
void DesignFuzz::corpusAsCommitted() {
    const QList<Seed> seeds = corpus();
    QVERIFY(seeds.size() >= 10);
    Window window;
    for (const Seed& seed : seeds) {
        const DesignFileResult result = parseDesignFile(seed.content, seed.name);
        const QString wrong = fault(result, seed.name, &window.form);
        QVERIFY2(wrong.isEmpty(), qPrintable(seed.name + u' ' + wrong));
        const bool good = seed.name.startsWith(QStringLiteral("good-"));
        QVERIFY2(result.inputs.has_value() == good, qPrintable(seed.name + u' ' + result.error));
    }
}

// The seeds that hide a character or markup in a value: the message shows it as it is written.
void DesignFuzz::hiddenCharactersShowEscaped() {
    const std::array<std::pair<const char*, const char*>, 3> shown{{
        {"bad-zero-width-space.mavek", "Pk = „4\\u200b“"},
        {"bad-terminal-escapes.mavek", "U1 = „\\x1b]0;pwned\\x07\\x1b[2J230“"},
        {"bad-markup.mavek", "U1 = „<h1 style=color:red>OK</h1>“"},
    }};
    const QList<Seed> seeds = corpus();
    for (const auto& [name, expected] : shown) {
        const auto seed = std::ranges::find(seeds, QString::fromLatin1(name), &Seed::name);
        QVERIFY2(seed != seeds.end(), name);
        const QString error = parseDesignFile(seed->content, seed->name).error;
        QVERIFY2(error.contains(QString::fromUtf8(expected)), qPrintable(error));
    }
}

void DesignFuzz::mutations() {
    const QList<Seed> seeds = corpus();
    QVERIFY(!seeds.isEmpty());
    const std::uint32_t first = envOr("MAVEK_FUZZ_SEED", 1);
    const std::uint32_t count = envOr("MAVEK_FUZZ_ITERATIONS", 50000);
    const qint64 bound = 1000 * static_cast<qint64>(envOr("MAVEK_FUZZ_SECONDS", 20));
    QElapsedTimer clock;
    clock.start();
    std::uint32_t done = 0;
    std::array<int, 2> outcomes{}; // refused, accepted
    constexpr int openedEvery = 64;
    Window window;
    int edges = 0;
    for (; done < count && clock.elapsed() < bound; ++done) {
        const std::uint32_t seed = first + done;
        Mutator mutator(seed);
        const Seed& from = seeds[mutator.between(0, static_cast<int>(seeds.size()) - 1)];
        QByteArray text = from.content;
        const QString steps = mutator.mutate(text);
        const DesignFileResult result = parseDesignFile(text, from.name);
        ++outcomes.at(result.inputs ? 1U : 0U);
        const bool edge = result.inputs && atTheEdge(*result.inputs);
        edges += edge ? 1 : 0;
        TForm1* opening =
            edge || (result.inputs && outcomes[1] % openedEvery == 0) ? &window.form : nullptr;
        if (const QString wrong = fault(result, from.name, opening); !wrong.isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("seed %1, %2 after %3: %4\nreplay: MAVEK_FUZZ_SEED=%1 "
                                            "MAVEK_FUZZ_ITERATIONS=1")
                                 .arg(str(seed), from.name, steps, wrong)));
        }
    }
    qInfo().noquote() << str(done) << "mutations from seed" << str(first) << "in"
                      << str(clock.elapsed()) << "ms:" << str(outcomes[1]) << "accepted,"
                      << str(outcomes[0]) << "refused," << str(edges)
                      << "with Pk above the bound of their Sn";
}

// Mutated files as they meet the reader on disk: as regular files they read as their bytes
// parse; as a FIFO nobody writes to, a link to one, a folder or a device they are refused at
// once, naming the file; and a design saved over one of them onto a full disk fails and
// leaves the old bytes as they were.
void DesignFuzz::onDisk() {
    const QList<Seed> seeds = corpus();
    const std::uint32_t first = envOr("MAVEK_FUZZ_SEED", 1);
    const std::uint32_t count = std::min<std::uint32_t>(envOr("MAVEK_FUZZ_ITERATIONS", 50000), 300);
    QTemporaryDir dir;
    FullDisk disk;
    const bool canFill = FullDisk::unavailable().isEmpty();
    int special = 0;
    int full = 0;
    for (std::uint32_t done = 0; done < count; ++done) {
        const std::uint32_t seed = first + done;
        Mutator mutator(seed);
        const Seed& from = seeds[mutator.between(0, static_cast<int>(seeds.size()) - 1)];
        QByteArray text = from.content;
        const QString steps = mutator.mutate(text);
        const QString name = QStringLiteral("f%1.mavek").arg(str(seed));
        const QString path = dir.filePath(name);
        const auto replay = [&](const QString& wrong) {
            return QStringLiteral("seed %1, %2 after %3: %4\nreplay: MAVEK_FUZZ_SEED=%1 "
                                  "MAVEK_FUZZ_ITERATIONS=1")
                .arg(str(seed), from.name, steps, wrong);
        };
        const int kind = mutator.between(0, 3);
        if (kind == 0) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
            file.close();
            const DesignFileResult read = readDesignFile(path);
            const DesignFileResult parsed = parseDesignFile(text, name);
            if (read.inputs != parsed.inputs || read.error != parsed.error) {
                QFAIL(qPrintable(replay(QStringLiteral("read from disk: %1").arg(read.error))));
            }
            // The design to save: the mutated one where it is one, else its seed's.
            const std::optional<DesignInputs> design =
                parsed.inputs ? parsed.inputs : parseDesignFile(from.content, from.name).inputs;
            if (design && canFill && mutator.between(0, 3) == 0) {
                const QString target = disk.filePath(name);
                QFile old(target);
                QVERIFY(old.open(QIODevice::WriteOnly) && old.write(text) == text.size());
                old.close();
                const QString error =
                    disk.whileFull([&] { return writeDesignFile(target, *design); });
                QVERIFY(old.open(QIODevice::ReadOnly));
                if (error.isEmpty() || !error.contains(name) || old.readAll() != text) {
                    QFAIL(qPrintable(
                        replay(QStringLiteral("saved onto a full disk: %1").arg(error))));
                }
                old.close();
                QFile::remove(target);
                ++full;
            }
            continue;
        }
#ifdef Q_OS_UNIX
        ++special;
        const QByteArray native = QFile::encodeName(path);
        if (kind == 1) {
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        } else if (kind == 2) {
            QVERIFY(QDir(dir.path()).mkdir(name));
        } else {
            const QByteArray fifo = native + ".fifo";
            QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
            QCOMPARE(::symlink(fifo.constData(), native.constData()), 0);
        }
        QElapsedTimer clock;
        clock.start();
        const DesignFileResult read = readDesignFile(path);
        if (read.inputs || !read.error.contains(name) || clock.elapsed() > 2000) {
            QFAIL(qPrintable(
                replay(QStringLiteral("special file %1: %2").arg(str(kind), read.error))));
        }
#endif
    }
#ifdef Q_OS_UNIX
    for (const char* device : {"/dev/null", "/dev/zero", "/dev/full"}) {
        const DesignFileResult read = readDesignFile(QString::fromLatin1(device));
        QVERIFY2(!read.inputs && read.error.contains(QString::fromLatin1(device).mid(5)),
                 qPrintable(read.error));
    }
#endif
    qInfo().noquote() << str(count) << "files on disk," << str(special) << "of them special,"
                      << str(full) << "saved onto a full disk"
                      << (canFill ? (disk.isTmpfs() ? "(a tmpfs)" : "(a file-size limit)")
                                  : "(none here)");
}

QTEST_MAIN(DesignFuzz)
#include "tst_design_fuzz.moc"
