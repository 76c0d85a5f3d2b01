// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "flow/GameCore.h"
#include "recording/GameRecorder.h"
#include "recording/Playback.h"
#include "recording/Recording.h"
#include "rules/Random.h"

namespace briquo {

// What a session does with its games: records each into a folder, plays one recorded game back,
// or neither (the tests' windows).
struct TapeMode {
    std::optional<std::filesystem::path> recordInto;
    std::optional<recording::Recording> watch;
};

// The clock, input and random sequence a session's core runs on, and what records or plays back
// its games. Recording, the core reads the session's clock and input through the recorder's
// decorators; watching, it reads the recording's.
class GameTape {
  public:
    GameTape(const Clock& clock, InputSource& input, TapeMode mode);
    GameTape(const GameTape&) = delete;
    GameTape& operator=(const GameTape&) = delete;
    ~GameTape();

    const Clock& clock() const { return *clock_; }
    InputSource& input() { return *input_; }
    RandomSource& random() { return *random_; }

    // After the core is built: the recorder watches its ticks, or the playback puts the core
    // where the recorded game began.
    void attach(GameCore& core);
    // Before the core goes: nothing watches it any more, and nothing is written.
    void detach();

    // The ranking dialog's OK, just before the core takes it.
    void nameTyped(const std::string& typed);

    // The session ends: a game in progress is written, marked unfinished.
    void close();

    // Watching: the playback, else none.
    recording::Playback* playback() { return playback_.get(); }
    const recording::Playback* playback() const { return playback_.get(); }
    bool watching() const { return watched_.has_value(); }

  private:
    void write(const recording::Recording& recording);

    const Clock& windowClock_;
    InputSource& windowInput_;
    std::optional<std::filesystem::path> folder_;
    std::optional<recording::Recording> watched_;
    GameRandom gameRandom_;
    recording::RecordingClock recordingClock_;
    recording::RecordingInput recordingInput_;
    std::unique_ptr<recording::Playback> playback_;
    std::unique_ptr<recording::GameRecorder> recorder_;
    // What the core reads, chosen once: the playback's, the recorder's decorators, or the session's.
    const Clock* clock_ = nullptr;
    InputSource* input_ = nullptr;
    RandomSource* random_ = nullptr;
};

}  // namespace briquo
