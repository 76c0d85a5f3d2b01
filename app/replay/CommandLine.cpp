// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "app/replay/CommandLine.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "text/Quoting.h"

namespace briquo::replay {

namespace {

// An option of the tool: how it reads on the command line and in --help, and where its value or
// its presence lands. A new option is one more entry, and --help lists it.
struct ReplayOption {
    std::string_view name;       // with its dashes
    std::string_view valueName;  // empty for an option that takes no value
    std::string_view description;
    std::optional<std::string> CommandLine::*path;  // where a value lands
    bool CommandLine::*flag;                        // or the switch it sets
};

const std::array<ReplayOption, 6> kOptions = {{
    {"--help", "", "Prints this help and ends.", nullptr, &CommandLine::help},
    {"--random", "FILE", "Takes the game's random values from FILE, one number in [0, 1) a line.",
     &CommandLine::randomPath, nullptr},
    {"--ranking", "FILE", "Starts with the ranking of the score file FILE, which is never written.",
     &CommandLine::rankingPath, nullptr},
    {"--ticks", "", "Prints a line for every phase tick.", nullptr, &CommandLine::printTicks},
    {"--check", "FILE", "Plays the recorded game FILE and says whether it comes out as recorded.",
     &CommandLine::checkPath, nullptr},
    {"--script", "FILE", "Prints the recorded game FILE as a script.", &CommandLine::scriptPath, nullptr},
}};

// The one short option, as the game has it.
constexpr std::string_view kShortHelp = "-h";

// The pieces one after another. Appending, not "text" + string: GCC 12 at -O3 misreads a
// prefixed string as an overlapping copy (-Wrestrict).
std::string joined(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (const std::string_view piece : pieces) {
        text += piece;
    }
    return text;
}

const ReplayOption* findOption(std::string_view name) {
    const auto found = std::find_if(kOptions.begin(), kOptions.end(),
                                    [name](const ReplayOption& o) { return o.name == name; });
    return found == kOptions.end() ? nullptr : &*found;
}

}  // namespace

CommandLineParse parseCommandLine(const std::vector<std::string_view>& args) {
    CommandLineParse result;
    CommandLine& options = result.options;
    for (std::size_t i = 0; i < args.size() && !result.error; ++i) {
        const std::string_view arg = args[i];
        if (arg == kShortHelp) {
            options.help = true;
            continue;
        }
        if (arg.size() < 2 || arg[0] != '-') {
            result.error =
                joined({"unexpected argument '", shownText(arg), "' (the script comes on standard input)"});
            continue;
        }
        // A single dash takes no word: "-platform" is one unknown option, not seven letters.
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        const ReplayOption* option = arg.starts_with("--") ? findOption(name) : nullptr;
        if (!option) {
            // Named as the game names it: a long option without its dashes, as Qt words it there,
            // and a single-dash word as it was typed, cut short and escaped as outside text is.
            const std::string_view typed = name.starts_with("--") && name.size() > 2 ? name.substr(2) : name;
            result.error = joined({"Unknown option '", shownText(typed), "'."});
        } else if (option->flag) {
            if (equals != std::string_view::npos) {
                result.error = joined({"Unexpected value after '", name, "'."});
            } else {
                options.*(option->flag) = true;
            }
        } else if (options.*(option->path)) {
            result.error = joined({name, " is given twice"});
        } else if (equals != std::string_view::npos && equals + 1 < arg.size()) {
            options.*(option->path) = std::string(arg.substr(equals + 1));
        } else if (equals == std::string_view::npos && i + 1 < args.size()) {
            options.*(option->path) = std::string(args[++i]);
        } else {
            result.error = joined({"Missing value after '", name, "'."});
        }
    }
    if (!result.error && options.checkPath && options.scriptPath) {
        result.error = "--check and --script exclude each other";
    }
    // A recording holds its own ranking and random position, and --check prints no ticks.
    if (!result.error && (options.checkPath || options.scriptPath) &&
        (options.randomPath || options.rankingPath || options.printTicks)) {
        result.error = std::string(options.checkPath ? "--check" : "--script") +
                       " takes no --random, --ranking or --ticks: a recording holds its own";
    }
    return result;
}

std::string helpText() {
    std::vector<std::pair<std::string, std::string_view>> rows;
    for (const ReplayOption& option : kOptions) {
        std::string shown =
            option.name == "--help" ? joined({kShortHelp, ", --help"}) : std::string(option.name);
        if (!option.valueName.empty()) {
            shown += joined({" <", option.valueName, ">"});
        }
        rows.emplace_back(std::move(shown), option.description);
    }
    std::size_t width = 0;
    for (const auto& row : rows) {
        width = std::max(width, row.first.size());
    }
    std::string text =
        "Usage: briquo-replay [options] < SCRIPT\n"
        "Plays a script of input through the game with no window and prints the state after each run,\n"
        "or checks a recorded game (--check) or turns it into a script (--script).\n"
        "\n"
        "Options:\n";
    for (const auto& [shown, description] : rows) {
        text += joined({"  ", shown, std::string(width - shown.size() + 2, ' '), description, "\n"});
    }
    text +=
        "\nThe script's commands and the recordings: man 6 briquo-replay, and README.md in the game's "
        "sources\n";
    return text;
}

std::string badCommandLineText(const std::string& problem) {
    return joined({"briquo-replay: ", problem, "\nTry 'briquo-replay --help' for the options.\n"});
}

}  // namespace briquo::replay
