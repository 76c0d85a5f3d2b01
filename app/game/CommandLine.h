// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace briquo {

// What the command line asks of the game once it runs. Each option's meaning lands here.
struct GameOptions {
    std::optional<int> zoom;           // --zoom N: how many times larger the windows are, 1 to 4
    std::optional<QString> watchFile;  // --watch: a recorded game to play instead of the player's
    std::optional<QString> language;   // --language: the help card's language, "ja" or "en"
};

struct CommandLine {
    GameOptions options;
    // Set when the program ends before it opens a window: 0 for --help and --version, 2 for a
    // command line it cannot take.
    std::optional<int> exitStatus;
    // What it prints then: to standard output on status 0, else to standard error.
    QString message;
};

inline constexpr int kBadCommandLine = 2;

// The arguments as main() gets them, the program's name first; needs no QCoreApplication, so
// --help and --version work with no display at all.
QStringList commandLineArguments(int argc, char** argv);
CommandLine parseCommandLine(const QStringList& arguments);
// Prints the message of a command line that ends the program, where it belongs.
void printCommandLineMessage(const CommandLine& commandLine);

}  // namespace briquo
