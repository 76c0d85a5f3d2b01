// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>

#include "flow/Clock.h"

namespace briquo {

// The time the game lives in: a source clock minus the time spent paused. While paused it stands
// still, so the scheduler sees no time pass and every due moment keeps its distance from now:
// after a resume the piece neither jumps nor drops, and the clock readings of a game are the same
// whether it was paused or not.
class GameClock : public Clock {
  public:
    explicit GameClock(const Clock& source) : source_(source) {}

    std::int64_t nowMs() const override { return (paused_ ? pausedAtMs_ : source_.nowMs()) - pausedTotalMs_; }

    // Pausing a paused clock or resuming a running one changes nothing.
    void pause() {
        if (!paused_) {
            paused_ = true;
            pausedAtMs_ = source_.nowMs();
        }
    }
    void resume() {
        if (paused_) {
            paused_ = false;
            pausedTotalMs_ += source_.nowMs() - pausedAtMs_;
        }
    }
    bool isPaused() const { return paused_; }

  private:
    const Clock& source_;
    bool paused_ = false;
    std::int64_t pausedAtMs_ = 0;     // the source's time when the running pause began
    std::int64_t pausedTotalMs_ = 0;  // the source time spent in pauses that have ended
};

}  // namespace briquo
