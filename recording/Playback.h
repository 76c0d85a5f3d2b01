// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "flow/GameCore.h"
#include "recording/PlaybackClock.h"
#include "recording/PlaybackInput.h"
#include "recording/Recording.h"
#include "rules/Random.h"

namespace briquo::recording {

// Where a playback first departs from its recording.
struct Departure {
    std::int64_t tick = 0;    // the phase ticks run when it was seen, counted from the first one
    std::int64_t gameMs = 0;  // the game time then, from the recording's first clock reading
    std::string what;         // what differed: "the game read the clock 2 times more than recorded"

    bool operator==(const Departure&) const = default;
};

// "at tick 123 (game time 5535 ms): what".
std::string departureText(const Departure& departure);

// A recorded game played again: the recorded clock readings, the recorded masks and the game's
// own random sequence from where the game found it. The owner builds the core over clock(),
// input() and random(), calls begin() once, then step() until it returns false.
class Playback {
  public:
    explicit Playback(const Recording& recording);
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    const PlaybackClock& clock() const { return clock_; }
    InputSource& input() { return input_; }
    RandomSource& random() { return random_; }

    // Puts the core where the title left it before the game: the ranking and what the last game
    // carried over, the empty well under the title, and the title alone running, due at the first
    // recorded reading. Watches the core's ticks from then on: the core, which reads the
    // playback's clock, must go first.
    void begin(GameCore& core);

    // The next thing the recorded program did: the ranking dialog's OK, or one run of the due
    // phases. False once the recording is played out, or when the game asks for nothing the
    // recording holds.
    bool step(GameCore& core);

    // Every recorded reading taken and every recorded name confirmed.
    bool finished() const { return clock_.done() && nextName_ == recording_.names.size(); }

    // The recorded reading the next step starts with: when it is due, in the recording's time.
    std::int64_t nextMs() const { return clock_.peekMs(); }
    std::int64_t firstMs() const { return recording_.readings.empty() ? 0 : recording_.readings.front(); }

    // The outcome as played, in the form of Recording::outcome.
    std::string outcome(const GameCore& core) const;

    // Where the playback first went its own way: none when it came out as recorded. The clock
    // and the polls are watched as the game plays; the outcome is compared line by line, and on
    // the state line field by field, where it was taken.
    std::optional<Departure> departure(const GameCore& core) const;
    // The same as one line: "at tick 123 (game time 5535 ms): ...".
    std::optional<std::string> difference(const GameCore& core) const;

  private:
    struct Moment {
        std::int64_t tick = 0;
        std::int64_t gameMs = 0;
    };
    Moment now() const;
    // Notes the first moment the game read the clock or polled past what was recorded.
    void watchOverruns();

    const Recording& recording_;
    PlaybackClock clock_;
    PlaybackInput input_;
    GameRandom random_;
    std::size_t nextName_ = 0;
    std::optional<std::string> overState_;
    std::int64_t ticks_ = 0;
    Moment overAt_;                         // where the game over's state was taken
    std::optional<Moment> clockOverrunAt_;  // the first reading past the recorded ones
    std::optional<Moment> pollOverrunAt_;   // the first poll past the recorded ones
    std::optional<Moment> idleAt_;          // the first run of the phases that ran none
};

// A recording played through a core that draws nothing.
struct PlaybackResult {
    std::string outcome;                 // as played
    std::string finalState;              // the state line block of the outcome, for printing
    std::optional<Departure> departure;  // none: it came out as recorded
};
PlaybackResult playRecording(const Recording& recording);

}  // namespace briquo::recording
