// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "flow/GameCore.h"
#include "flow/Headless.h"
#include "ranking/RankingTable.h"
#include "recording/GameRecorder.h"
#include "recording/Recording.h"
#include "recording/RecordingClock.h"
#include "recording/RecordingInput.h"
#include "replay/Replay.h"
#include "replay/Script.h"
#include "rules/Random.h"

namespace briquo::replay {

// A script played on the headless core and recorded as the main window records its games: the
// core reads the clock and polls through the recorder's decorators, a name is told to the recorder
// just before the core takes it, and every game the core finishes is kept. Each run of the
// scheduler may come lateMs(n) late for the n-th run, as a real timer's ticks do; with none, a
// run plays as the replay tool plays it.
class ScriptRecorder {
  public:
    using Lateness = std::function<std::int64_t(int run)>;

    // The program's start with ranking loaded, at 0 ms; nothing runs before play().
    ScriptRecorder(std::vector<Command> commands, const RankingTable& ranking, Lateness lateMs = {});
    ScriptRecorder(const ScriptRecorder&) = delete;
    ScriptRecorder& operator=(const ScriptRecorder&) = delete;

    // Plays every command in order; a name with no ranking dialog open is passed over.
    void play();

    std::vector<Command> commands;
    ManualClock clock;
    HeadlessView view{clock};
    LoggedInput input;
    recording::RecordingClock recordedClock{clock};
    recording::RecordingInput recordedInput{input};
    SilentPrompt prompt;
    GameRandom random;
    GameCore core{view, recordedInput, prompt, recordedClock, random};
    recording::GameRecorder recorder{core, recordedClock, recordedInput};
    std::vector<recording::Recording> games;  // each finished game, in order

  private:
    // Every tick due up to ms, each run of the scheduler as late as lateMs says, then the clock at ms.
    void runTo(std::int64_t ms);

    Lateness lateMs_;
    int runs_ = 0;
};

}  // namespace briquo::replay
