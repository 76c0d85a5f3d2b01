// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>

#include "flow/Clock.h"
#include "recording/ClockReadings.h"

namespace briquo::recording {

// Hands out a recording's readings in order. Before start() it reads setupMs, the moment the
// playback puts the title on, and past the last reading it stays there and counts the readings
// the recording did not hold: a playback that asks for more has gone its own way. The readings
// stay grouped as the file has them, so a long game costs no more memory than its file; they are
// the recording's own, which must outlive the clock unchanged.
class PlaybackClock : public Clock {
  public:
    PlaybackClock(const ClockReadings& readings, std::int64_t setupMs)
        : readings_(readings), cursor_(readings), setupMs_(setupMs) {}
    PlaybackClock(const PlaybackClock&) = delete;
    PlaybackClock& operator=(const PlaybackClock&) = delete;

    std::int64_t nowMs() const override {
        if (!started_) {
            return setupMs_;
        }
        if (!cursor_.done()) {
            last_ = cursor_.take();
            return last_;
        }
        ++overrun_;
        return readings_.empty() ? setupMs_ : readings_.back();
    }

    void start() { started_ = true; }
    std::int64_t position() const { return cursor_.taken(); }
    bool done() const { return cursor_.done(); }
    std::int64_t overrun() const { return overrun_; }
    // The reading to come; the last one when all are taken.
    std::int64_t peekMs() const {
        if (readings_.empty()) {
            return setupMs_;
        }
        return cursor_.done() ? readings_.back() : cursor_.peek();
    }
    // The last reading handed out; 0 before the first.
    std::int64_t lastMs() const { return last_; }

  private:
    const ClockReadings& readings_;
    mutable ClockReadings::Cursor cursor_;
    std::int64_t setupMs_;
    bool started_ = false;
    mutable std::int64_t last_ = 0;
    mutable std::int64_t overrun_ = 0;
};

}  // namespace briquo::recording
