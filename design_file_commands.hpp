// SPDX-License-Identifier: MIT

#pragma once

#include "document/native_path.hpp"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QString>

class QCommandLineParser;

// The commands that work on a design file without a window: --report, --pdf and --optimise,
// with the program's own options and their checks. The entry (mavek1.cpp) picks the
// application object and runs them.

inline constexpr int exitBadInput = 2;        // a bad design file or option; 1 is a missing display
inline constexpr int exitNothingFeasible = 3; // --optimise found no point within the limits

// The context of the command line's texts in the translations.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

struct OwnOptions {
    QCommandLineOption report;
    QCommandLineOption pdf;
    QCommandLineOption optimise;
    QCommandLineOption language;
};

// Our options and the design file, in the language just installed.
OwnOptions addOwnOptions(QCommandLineParser& parser);

// Each of our options once, and a language the program has; false with the message printed.
bool ownOptionsValid(const QCommandLineParser& parser, const OwnOptions& own);

// One line on standard error.
void printError(const QString& text);

// A name from the command line by the bytes main() received: on POSIX systems a name need
// not be UTF-8, and QCoreApplication::arguments() has lost what was not.
NativePath argumentPath(const QString& value, int argc, char* argv[]);

// --report, --pdf or --optimise as the parsed arguments ask; the exit status.
int runCommand(const QCommandLineParser& parser, const OwnOptions& own, int argc, char* argv[]);
