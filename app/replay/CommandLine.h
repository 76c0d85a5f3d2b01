// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace briquo::replay {

struct CommandLine {
    std::optional<std::string> randomPath;   // --random: the values of nextRandom, one a line
    std::optional<std::string> rankingPath;  // --ranking: a score file to load, never written
    bool printTicks = false;                 // --ticks: a line for every phase tick
    bool help = false;                       // --help: the help text, and nothing else
    std::optional<std::string> checkPath;    // --check: a recorded game played and compared
    std::optional<std::string> scriptPath;   // --script: a recorded game as a script
};

struct CommandLineParse {
    CommandLine options;
    std::optional<std::string> error;
};

// The arguments after the program's name. An option's value comes as the next argument or after
// "=" (--random=FILE), as the game takes its own.
CommandLineParse parseCommandLine(const std::vector<std::string_view>& args);

// What --help prints: every option the tool takes, from the same table the parser reads.
std::string helpText();

// What a command line the tool cannot take prints on standard error, worded as the game words it.
std::string badCommandLineText(const std::string& problem);

}  // namespace briquo::replay
