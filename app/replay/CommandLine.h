// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace briquo::replay {

inline constexpr const char* kUsage =
    "usage: briquo-replay [--random FILE] [--ranking FILE] [--ticks] < SCRIPT";

struct CommandLine {
    std::optional<std::string> randomPath;   // --random: the values of nextRandom, one a line
    std::optional<std::string> rankingPath;  // --ranking: a score file to load, never written
    bool printTicks = false;                 // --ticks: a line for every phase tick
    bool help = false;                       // --help: the usage, and nothing else
    std::optional<std::string> checkPath;    // --check: a recorded game played and compared
    std::optional<std::string> scriptPath;   // --script: a recorded game as a script
};

struct CommandLineParse {
    CommandLine options;
    std::optional<std::string> error;
};

// The arguments after the program's name.
CommandLineParse parseCommandLine(const std::vector<std::string_view>& args);

}  // namespace briquo::replay
