// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "recording/GameRecorder.h"
#include "recording/Recording.h"
#include "recording/RecordingClock.h"
#include "recording/RecordingInput.h"
#include "session/MessageSink.h"
#include "session/SessionPlay.h"
#include "session/WallClock.h"

namespace briquo {

// Where the player's games are recorded: the folder, and the calendar clock that names each file
// after the moment its game ended.
struct RecordInto {
    std::filesystem::path folder;
    const WallClock& wallClock;
};

// The player's own games, on the session's clock and input and the game's own random sequence,
// each game recorded into a folder when one is given: the core then reads the clock and polls
// through the recorder's decorators. A recording that cannot be written is said to messages.
class PlayerGames : public SessionPlay {
  public:
    PlayerGames(const Clock& clock, InputSource& input, std::optional<RecordInto> recordInto,
                MessageSink& messages);
    ~PlayerGames() override;
    PlayerGames(const PlayerGames&) = delete;
    PlayerGames& operator=(const PlayerGames&) = delete;

    const Clock& clock() const override { return *clock_; }
    InputSource& input() override { return *input_; }
    RandomSource& random() override { return random_; }

    // The ranking is read from the score file; the recorder watches the core's ticks from now on.
    void begin(GameCore& core, SharedScoreFile& scoreFile) override;
    std::optional<std::int64_t> dueMs(const GameCore& core) const override { return core.nextDueMs(); }
    void runDue(GameCore& core) override { core.runDue(); }

    void nameTyped(const std::string& typed) override;
    // A game in progress is written, marked unfinished; nothing is recorded after.
    void close() override;
    void detach() override { recorder_.reset(); }

    bool playersOwn() const override { return true; }
    const std::optional<WatchOutcome>& watchOutcome() const override { return noWatch_; }

  private:
    void write(const recording::Recording& recording);

    std::optional<RecordInto> recordInto_;
    MessageSink& messages_;
    GameRandom random_;
    recording::RecordingClock recordingClock_;
    recording::RecordingInput recordingInput_;
    std::unique_ptr<recording::GameRecorder> recorder_;
    // What the core reads: the recorder's decorators, or the session's own clock and input.
    const Clock* clock_;
    InputSource* input_;
    std::optional<WatchOutcome> noWatch_;
};

}  // namespace briquo
