// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>
#include <vector>

#include "flow/Headless.h"
#include "ranking/RankingTable.h"
#include "recording/GameRecorder.h"
#include "replay/Replay.h"

namespace briquo::test {

// A game recorded headless, from the program's start with the default ranking: the input the
// changes give, at their moments, for ms of game time; left unfinished then, unless it ended
// before (then there is none: the recorder handed it on at its game over).
inline std::optional<recording::Recording> recordedGame(std::vector<replay::InputChange> changes,
                                                        std::int64_t ms) {
    ManualClock clock;
    HeadlessView view(clock);
    replay::LoggedInput input(clock, std::move(changes));
    recording::RecordingClock recordedClock(clock);
    recording::RecordingInput recordedInput(input);
    SilentPrompt prompt;
    GameRandom random;
    GameCore core(view, recordedInput, prompt, recordedClock, random);
    recording::GameRecorder recorder(core, recordedClock, recordedInput);
    RankingTable ranking;
    applyDefaultRanking(ranking);
    core.formLoad(ranking);
    runUntil(core, clock, ms);
    return recorder.close();
}

// Two seconds and a half: the start button on the first title tick, Left, then Down, which
// lands the first piece.
inline recording::Recording shortGame() {
    return recordedGame({{0, input::inButton1}, {200, input::inLeft}, {400, input::inDown}}, 2500).value();
}

}  // namespace briquo::test
