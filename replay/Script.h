// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flow/Clock.h"
#include "text/InputError.h"

namespace briquo::replay {

// One line of a replay script.
struct Command {
    enum class Kind { at, run, name };
    Kind kind = Kind::run;
    int line = 0;           // where it stands in the script, from 1
    std::int64_t ms = 0;    // at, run: the game time
    std::int16_t mask = 0;  // at: what readInput returns from ms on
    std::string text;       // name: the text typed into the ranking dialog
};

struct ScriptParse {
    std::vector<Command> commands;
    std::optional<InputError> error;  // the first bad line; commands then holds the lines before it
};

// Reads a whole script: one command a line, "#" to the end of the line is a comment, blank lines
// are skipped. The times of `at` and `run` never go back.
ScriptParse parseScript(std::string_view text);

// The input log of a script: every `at` in order, as (from ms on, mask).
struct InputChange {
    std::int64_t ms = 0;
    std::int16_t mask = 0;
};
std::vector<InputChange> inputChanges(const std::vector<Command>& commands);

}  // namespace briquo::replay
