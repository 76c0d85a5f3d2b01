// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "flow/GameCore.h"
#include "recording/Recording.h"
#include "recording/RecordingClock.h"
#include "recording/RecordingInput.h"

namespace briquo::recording {

// The ranking lines of a table's top five, one "RANK score name" line each, names escaped as the
// recording writes them.
std::string rankingText(const RankingTable& ranking);

// Records every game the core plays, from the title tick that starts it to the title tick that
// follows it. The core must read the clock through clock and poll through input; the recorder
// watches the core's ticks while it lives.
class GameRecorder {
  public:
    GameRecorder(GameCore& core, RecordingClock& clock, RecordingInput& input);
    ~GameRecorder();
    GameRecorder(const GameRecorder&) = delete;
    GameRecorder& operator=(const GameRecorder&) = delete;

    // The ranking dialog's OK, with the text as typed, just before the core takes it.
    void nameTyped(const std::string& typed);

    // Each finished game, once the title after it ticks.
    std::function<void(const Recording&)> onFinished;

    // The game the program leaves, if one was started: finished when it had reached the title,
    // else unfinished, with the state it was left in. Recording stops here.
    std::optional<Recording> close();

    // What the core tells the recorder before each phase tick.
    void tickStarting(Phase phase, std::int64_t ms);

  private:
    enum class Stage {
        idle,       // no game: the program's start or the title
        titleTick,  // a title tick ran: it may have started a game
        playing,
        over,  // the game over's start tick ran; the title follows, maybe after the name
    };

    Recording take(bool finished, std::size_t readingsDropped);

    GameCore& core_;
    RecordingClock& clock_;
    RecordingInput& input_;
    Stage stage_ = Stage::idle;
    GameStart start_;
    std::vector<NameEntry> names_;
    std::string overState_;
    std::size_t observer_ = 0;
};

}  // namespace briquo::recording
