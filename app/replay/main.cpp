// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// briquo-replay: plays an input log through the whole game core, with no window, and prints the
// state after each run. Usage and script format: README.md.
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/replay/CommandLine.h"
#include "app/replay/RecordingCommands.h"
#include "files/FileBytes.h"
#include "replay/RankingFile.h"
#include "replay/Replay.h"
#include "text/Quoting.h"

namespace {

constexpr int kBadInput = 2;
constexpr std::size_t kMaxInputBytes = 64u << 20;  // a script or a value file: far more than any game needs

int fail(const std::string& message) {
    std::cout.flush();
    std::cerr << "briquo-replay: " << message << '\n';
    return kBadInput;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace briquo;
    using namespace briquo::replay;

    const replay::CommandLineParse args =
        parseCommandLine(std::vector<std::string_view>(argv + 1, argv + argc));
    if (args.error) {
        std::cerr << badCommandLineText(*args.error);
        return kBadInput;
    }
    const CommandLine& options = args.options;
    if (options.help) {
        std::cout << helpText();
        return 0;
    }
    // A recorded game carries its own ranking and random position: the other options do not apply.
    if (options.checkPath) {
        return checkRecordingFile(*options.checkPath, std::cout, std::cerr);
    }
    if (options.scriptPath) {
        return scriptOfRecordingFile(*options.scriptPath, std::cout, std::cerr);
    }

    ReplaySetup setup;
    setup.printTicks = options.printTicks;
    if (options.randomPath) {
        const std::string& path = *options.randomPath;
        const FileBytes file = readFileBytes(path, kMaxInputBytes, Overflow::error);
        if (file.error) {
            return fail("--random " + shownPath(path) + ": " + *file.error);
        }
        RandomValuesParse values = parseRandomValues(file.bytes);
        if (values.error) {
            return fail(shownPath(path) + " line " + std::to_string(values.error->line) + ": " +
                        values.error->message);
        }
        setup.randomValues = std::move(values.values);
    }
    if (options.rankingPath) {
        const RankingLoad load = loadRankingFile(*options.rankingPath);
        if (load.error) {
            return fail("--ranking " + shownPath(*options.rankingPath) + ": " + *load.error);
        }
        setup.ranking = load.table;
    } else {
        applyDefaultRanking(setup.ranking);  // as with no score file
    }

    const FileBytes input = readStreamBytes(stdin, kMaxInputBytes, Overflow::error);
    if (input.error) {
        return fail("the script: " + *input.error);
    }
    ScriptParse script = parseScript(input.bytes);
    if (script.error) {
        return fail("script line " + std::to_string(script.error->line) + ": " + script.error->message);
    }

    Replay replay(std::move(setup), std::move(script.commands));
    const std::optional<InputError> error = replay.play(std::cout);
    if (error) {
        return fail("script line " + std::to_string(error->line) + ": " + error->message);
    }
    if (!std::cout.flush()) {
        return fail("cannot write the output");
    }
    return 0;
}
