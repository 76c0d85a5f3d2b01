// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>
#include <vector>

#include "flow/Clock.h"
#include "recording/ClockReadings.h"

namespace briquo::recording {

// Passes on the readings of the clock the core reads, and keeps each one for the recording.
class RecordingClock : public Clock {
  public:
    // Room for an hour of play, so that a tick does not allocate.
    static constexpr std::size_t kReservedReadings = std::size_t{1} << 18;

    explicit RecordingClock(const Clock& inner) : inner_(inner) { readings_.reserve(kReservedReadings); }

    std::int64_t nowMs() const override {
        const std::int64_t now = inner_.nowMs();
        readings_.push_back(now);
        return now;
    }

    const std::vector<std::int64_t>& readings() const { return readings_; }
    // Forgets every reading but the last n, keeping the room.
    void keepLast(std::size_t n) {
        if (readings_.size() > n) {
            readings_.erase(readings_.begin(), readings_.end() - static_cast<std::ptrdiff_t>(n));
        }
    }

  private:
    const Clock& inner_;
    mutable std::vector<std::int64_t> readings_;
};

// Hands out a recording's readings in order. Before start() it reads setupMs, the moment the
// playback puts the title on, and past the last reading it stays there and counts the readings
// the recording did not hold: a playback that asks for more has gone its own way. The readings
// stay grouped as the file has them, so a long game costs no more memory than its file.
class PlaybackClock : public Clock {
  public:
    PlaybackClock(ClockReadings readings, std::int64_t setupMs)
        : readings_(std::move(readings)), cursor_(readings_), setupMs_(setupMs) {}
    // The cursor points into the readings.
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
    ClockReadings readings_;
    mutable ClockReadings::Cursor cursor_;
    std::int64_t setupMs_;
    bool started_ = false;
    mutable std::int64_t last_ = 0;
    mutable std::int64_t overrun_ = 0;
};

}  // namespace briquo::recording
