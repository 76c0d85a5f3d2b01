// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include "recording/Playback.h"
#include "recording/Recording.h"
#include "session/SessionPlay.h"

namespace briquo {

// A recorded game played back in the session at its own pace, and how it came to its end. The
// core reads the recording's clock readings, masks and random sequence; the session's clock only
// says when each recorded moment has come, so a pause holds the watch as it holds a game.
class Watch : public SessionPlay {
  public:
    // sessionClock is the clock the session is paced by; view shows the ranking at the end.
    Watch(recording::Recording recording, const Clock& sessionClock, BoardView& view);
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    const Clock& clock() const override { return playback_.clock(); }
    InputSource& input() override { return playback_.input(); }
    RandomSource& random() override { return playback_.random(); }

    // The core is put where the recorded game began; the recording's first tick is shown one
    // period from now. The score file is not read: the recording brings its ranking.
    void begin(GameCore& core, SharedScoreFile& scoreFile) override;
    // The session clock's moment of the next recorded step; none once the watch has ended.
    std::optional<std::int64_t> dueMs(const GameCore& core) const override;
    // Every recorded step whose moment has come; at the recording's end, or where the game asks
    // for what the recording does not hold, the watch ends.
    void runDue(GameCore& core) override;

    // The recorded names are confirmed by the playback itself, and a watch leaves nothing to write.
    void nameTyped(const std::string&) override {}
    void close() override {}
    void detach() override {}

    bool playersOwn() const override { return false; }
    const std::optional<WatchOutcome>& watchOutcome() const override { return outcome_; }

  private:
    // The recorded moment of the next step, on the session clock.
    std::int64_t nextStepMs() const;
    void end(const GameCore& core);

    recording::Recording recording_;
    recording::Playback playback_{recording_};
    const Clock& sessionClock_;
    BoardView& view_;
    std::int64_t originMs_ = 0;  // on the session clock, the moment the recording's first tick is shown
    std::optional<WatchOutcome> outcome_;
};

}  // namespace briquo
