// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "replay/ScriptRecorder.h"

namespace briquo::replay {

ScriptRecorder::ScriptRecorder(std::vector<Command> commandsToPlay, const RankingTable& ranking,
                               Lateness lateMs)
    : commands(std::move(commandsToPlay)), input(clock, inputChanges(commands)), lateMs_(std::move(lateMs)) {
    recorder.onFinished = [this](const recording::Recording& game) { games.push_back(game); };
    core.formLoad(ranking);
}

void ScriptRecorder::play() {
    for (const Command& command : commands) {
        if (command.kind == Command::Kind::run) {
            runTo(command.ms);
        } else if (command.kind == Command::Kind::name && core.namePromptOpen()) {
            recorder.nameTyped(command.text);
            core.confirmRankEntry(command.text);
        }
    }
}

void ScriptRecorder::runTo(std::int64_t ms) {
    for (;;) {
        const std::optional<std::int64_t> due = core.nextDueMs();
        if (!due || *due > ms) {
            break;
        }
        const std::int64_t at = *due + (lateMs_ ? lateMs_(runs_++) : 0);
        if (at > clock.nowMs()) {
            clock.set(at);
        }
        core.runDue();
    }
    if (clock.nowMs() < ms) {
        clock.set(ms);
    }
}

}  // namespace briquo::replay
