// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/replay/CommandLine.h"

#include "replay/Script.h"
#include "text/Quoting.h"

namespace briquo::replay {

CommandLineParse parseCommandLine(const std::vector<std::string_view>& args) {
    CommandLineParse result;
    CommandLine& options = result.options;
    for (std::size_t i = 0; i < args.size() && !result.error; ++i) {
        const std::string_view arg = args[i];
        const auto takePath = [&](std::optional<std::string>& path) {
            if (path) {
                result.error = std::string(arg) + " is given twice";
            } else if (i + 1 >= args.size()) {
                result.error = std::string(arg) + " needs a FILE";
            } else {
                path = std::string(args[++i]);
            }
        };
        if (arg == "--random") {
            takePath(options.randomPath);
        } else if (arg == "--ranking") {
            takePath(options.rankingPath);
        } else if (arg == "--check") {
            takePath(options.checkPath);
        } else if (arg == "--script") {
            takePath(options.scriptPath);
        } else if (arg == "--ticks") {
            options.printTicks = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else {
            result.error = "unknown argument " + quotedText(arg) + " (the script comes on standard input)";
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

}  // namespace briquo::replay
