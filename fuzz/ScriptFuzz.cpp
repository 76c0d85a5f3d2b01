// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// Feeds the script reader and the random-values reader any bytes at all: neither may crash, a
// script it takes keeps its times in order and its masks in range, and a short one plays.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "ranking/RankingTable.h"
#include "replay/RandomValues.h"
#include "replay/Replay.h"
#include "replay/Script.h"

namespace {

// Playing costs a tick per 45 ms of game time: a fuzz run plays only short scripts.
constexpr std::int64_t kMaxMsPlayed = 20000;
constexpr std::size_t kMaxCommandsPlayed = 200;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace briquo::replay;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const RandomValuesParse values = parseRandomValues(bytes);
    for (const float value : values.values) {
        if (!(value >= 0.0f && value < 1.0f)) {
            __builtin_trap();
        }
    }

    ScriptParse script = parseScript(bytes);
    if (script.error && (script.error->line < 1 || script.error->message.find('\n') != std::string::npos)) {
        __builtin_trap();
    }
    std::int64_t lastMs = 0;
    for (const Command& command : script.commands) {
        if (command.kind != Command::Kind::name && (command.ms < lastMs || command.ms > briquo::kMaxGameMs ||
                                                    command.mask < 0 || command.mask > 255)) {
            __builtin_trap();
        }
        if (command.kind != Command::Kind::name) {
            lastMs = command.ms;
        }
    }
    if (!script.error && lastMs <= kMaxMsPlayed && script.commands.size() <= kMaxCommandsPlayed) {
        ReplaySetup setup;
        briquo::applyDefaultRanking(setup.ranking);
        // The same bytes as values too, when they are: a sequence that runs out is one more end.
        if (!values.error && !values.values.empty()) {
            setup.randomValues = values.values;
        }
        Replay replay(std::move(setup), std::move(script.commands));
        std::ostringstream out;
        (void)replay.play(out);
    }
    return 0;
}
