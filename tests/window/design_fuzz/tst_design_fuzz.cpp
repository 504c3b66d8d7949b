// SPDX-License-Identifier: MIT

#include "buildsheet/laminations.hpp"
#include "calc/load_calc.hpp"
#include "tests/window/seeded_run.hpp"
#include "window/design_file.hpp"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <random>

// Mutations of the committed corpus, each read as a design file: a refused file has one
// message naming it, an accepted one holds a design within every range, and writing that design
// reads back the same. A failure names the seed that replays it.
//
// MAVEK_FUZZ_SEED (first seed, default 1), MAVEK_FUZZ_ITERATIONS (default 50000) and
// MAVEK_FUZZ_SECONDS (default 20) bound the run; iteration i uses seed SEED + i.

namespace {

struct Seed {
    QString name;
    QByteArray content;
};

// Values a person (or a slip) might put after an "=".
const std::array<const char*, 24> values{"0",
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
                                         "@ByteArray(230)",
                                         "\"230\""};

// Bytes and tokens that mean something to an INI reader.
const std::array<const char*, 14> tokens{
    "=",  "[",  "]", "\n", "\r\n",           ";",           ",", ".",
    "\"", "\\", " ", "%",  "@Rect(1 2 3 4)", "\xef\xbb\xbf"};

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
        switch (between(0, 10)) {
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

    std::mt19937 rng_;
};

bool within(int value, int lo, int hi) {
    return value >= lo && value <= hi;
}

bool seriesWidthValid(const buildsheet::SheetChoices& sheet) {
    if (sheet.core != buildsheet::CoreChoice::series) {
        return sheet.seriesWidth == 0;
    }
    return std::ranges::any_of(
        std::array{buildsheet::Construction::core, buildsheet::Construction::shell},
        [&](auto construction) {
            return std::ranges::count(buildsheet::laminationWidths(construction),
                                      sheet.seriesWidth) > 0;
        });
}

bool sheetInRange(const buildsheet::SheetChoices& sheet) {
    const auto size = [](int tenths) {
        return within(tenths, buildsheet::customMinimum10, buildsheet::customMaximum10);
    };
    return within(sheet.grade, 1, 2) && seriesWidthValid(sheet) && size(sheet.custom.a10) &&
           size(sheet.custom.b10) && size(sheet.custom.c10) && size(sheet.custom.hw10);
}

bool inRange(const DesignInputs& in) {
    calc::DesignState state;
    state.Sn = static_cast<std::uint16_t>(in.Sn);
    state.uk = in.Uk10 / 10.0L;
    const int pkBound = std::max(1, static_cast<int>(calc::PkLimit(state)));
    return within(in.U1, 1, 65000) && within(in.U2, 1, 10000) && within(in.Sn, 10, 65000) &&
           within(in.B100, 1, 400) && within(in.H, 1, 1000) && within(in.f, 1, 400) &&
           within(in.L, 1, 200) && within(in.h10, 1, 100) && within(in.Pz, 0, 200) &&
           within(in.Cos100, -100, 100) && within(in.Uk10, 10, 850) && within(in.Pk, 1, pkBound) &&
           sheetInRange(in.sheet);
}

// What is wrong with one result, or nothing.
QString fault(const DesignFileResult& result, const QString& name) {
    if (result.inputs.has_value() == !result.error.isEmpty()) {
        return QStringLiteral("inputs and error both %1").arg(result.inputs ? "set" : "unset");
    }
    if (!result.inputs) {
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
    return {};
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
    void mutations();
};

// Seeds named good-… are designs, bad-… are not: the corpus covers both sides of each check.
void DesignFuzz::corpusAsCommitted() {
    const QList<Seed> seeds = corpus();
    QVERIFY(seeds.size() >= 10);
    for (const Seed& seed : seeds) {
        const DesignFileResult result = parseDesignFile(seed.content, seed.name);
        QVERIFY2(fault(result, seed.name).isEmpty(), qPrintable(seed.name));
        const bool good = seed.name.startsWith(QStringLiteral("good-"));
        QVERIFY2(result.inputs.has_value() == good, qPrintable(seed.name + u' ' + result.error));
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
    for (; done < count && clock.elapsed() < bound; ++done) {
        const std::uint32_t seed = first + done;
        Mutator mutator(seed);
        const Seed& from = seeds[mutator.between(0, static_cast<int>(seeds.size()) - 1)];
        QByteArray text = from.content;
        const QString steps = mutator.mutate(text);
        const DesignFileResult result = parseDesignFile(text, from.name);
        ++outcomes.at(result.inputs ? 1U : 0U);
        if (const QString wrong = fault(result, from.name); !wrong.isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("seed %1, %2 after %3: %4\nreplay: MAVEK_FUZZ_SEED=%1 "
                                            "MAVEK_FUZZ_ITERATIONS=1")
                                 .arg(str(seed), from.name, steps, wrong)));
        }
    }
    qInfo().noquote() << str(done) << "mutations from seed" << str(first) << "in"
                      << str(clock.elapsed()) << "ms:" << str(outcomes[1]) << "accepted,"
                      << str(outcomes[0]) << "refused";
}

QTEST_GUILESS_MAIN(DesignFuzz)
#include "tst_design_fuzz.moc"
