// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "replay/Script.h"

#include "text/Lines.h"
#include "text/Numbers.h"
#include "text/Quoting.h"
#include "text/Words.h"

namespace briquo::replay {

namespace {

// Turns script text into checked commands, and those into an input log. parseScript takes a line
// at a time, drops its comment and reads the command word, then timeOf and maskOf check the
// operands. The first bad line ends the parse with its number and a message. A command is stored
// only after passing its checks, so inputChanges copies `at` entries without testing them again.
constexpr std::int64_t kMaxMask = 255;

// A number for a message, cut when it is long.
std::string shownNumber(std::string_view word) {
    constexpr std::size_t kShownDigits = 20;
    return word.size() <= kShownDigits ? std::string(word)
                                       : std::string(word.substr(0, kShownDigits)) + "...";
}

// Either value is set and error is empty, or value is empty and error says why. Callers test
// value, and parseScript puts the command word in front of error.
struct Parsed {
    std::optional<std::int64_t> value;
    std::string error;
};

Parsed timeOf(std::string_view word) {
    if (word.empty()) {
        return {std::nullopt, "a time in ms is missing"};
    }
    if (!isWholeNumber(word, false)) {
        return {std::nullopt, "time " + quotedText(word) + " is not a whole number of ms"};
    }
    const std::optional<std::int64_t> ms = integerOf(word);
    // The word is already known to be a whole number, so a failed conversion is reported as too
    // large, like 86400001.
    if (!ms || *ms > kMaxGameMs) {
        return {std::nullopt, "time " + shownNumber(word) + " is past the longest replay, " +
                                  std::to_string(kMaxGameMs) + " ms (24 hours)"};
    }
    return {ms, {}};
}

Parsed maskOf(std::string_view word) {
    if (word.empty()) {
        return {std::nullopt, "an input mask is missing"};
    }
    if (!isWholeNumber(word, true)) {
        return {std::nullopt, "mask " + quotedText(word) + " is not a number"};
    }
    const std::optional<std::int64_t> mask = integerOf(word);
    // This range makes the later cast to 16 bits lossless; 255 is all eight input bits set.
    if (!mask || *mask < 0 || *mask > kMaxMask) {
        return {std::nullopt, "mask " + shownNumber(word) + " is outside 0 to 255"};
    }
    return {mask, {}};
}

}  // namespace

ScriptParse parseScript(std::string_view text) {
    ScriptParse result;
    std::int64_t lastMs = 0;
    int lineNo = 0;
    while (const std::optional<std::string_view> whole = takeLine(text)) {
        ++lineNo;
        // Without a '#', find gives npos and substr keeps the whole line. A '#' inside a name cuts
        // the name too.
        std::string_view line = whole->substr(0, whole->find('#'));

        const auto fail = [&](std::string message) {
            result.error = InputError{lineNo, std::move(message)};
            return result;
        };
        const std::string_view word = takeWord(line);
        if (word.empty()) {
            continue;
        }
        Command command;
        command.line = lineNo;
        if (word == "name") {
            command.kind = Command::Kind::name;
            // The rest of the line is the name, so it may hold blanks, and lastMs stays as it was.
            command.text = std::string(line);
            result.commands.push_back(std::move(command));
            continue;
        }
        if (word == "at") {
            command.kind = Command::Kind::at;
        } else if (word == "run") {
            command.kind = Command::Kind::run;
        } else {
            return fail("unknown command " + quotedText(word) + " (at, run, name)");
        }

        const Parsed ms = timeOf(takeWord(line));
        if (!ms.value) {
            return fail(std::string(word) + ": " + ms.error);
        }
        command.ms = *ms.value;
        if (command.kind == Command::Kind::at) {
            const Parsed mask = maskOf(takeWord(line));
            if (!mask.value) {
                return fail("at: " + mask.error);
            }
            command.mask = static_cast<std::int16_t>(*mask.value);
        }
        if (!line.empty()) {
            return fail(std::string(word) + ": unexpected " + quotedText(line) + " after the command");
        }
        // Equal times pass: after "run 500", "at 500 4" is accepted and "at 499 4" is refused.
        if (command.ms < lastMs) {
            return fail(std::string(word) + ": time " + std::to_string(command.ms) + " goes back before " +
                        std::to_string(lastMs));
        }
        lastMs = command.ms;
        result.commands.push_back(std::move(command));
    }
    return result;
}

std::vector<InputChange> inputChanges(const std::vector<Command>& commands) {
    std::vector<InputChange> changes;
    for (const Command& command : commands) {
        // Script order is kept, so times never fall, which LoggedInput's single forward read
        // needs. Of several masks at the same ms, the last one wins.
        if (command.kind == Command::Kind::at) {
            changes.push_back({command.ms, command.mask});
        }
    }
    return changes;
}

}  // namespace briquo::replay
