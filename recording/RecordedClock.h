// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "flow/Clock.h"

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
// the recording did not hold: a playback that asks for more has gone its own way.
class PlaybackClock : public Clock {
  public:
    PlaybackClock(std::vector<std::int64_t> readings, std::int64_t setupMs)
        : readings_(std::move(readings)), setupMs_(setupMs) {}

    std::int64_t nowMs() const override {
        if (!started_) {
            return setupMs_;
        }
        if (next_ < readings_.size()) {
            return readings_[next_++];
        }
        ++overrun_;
        return readings_.empty() ? setupMs_ : readings_.back();
    }

    void start() { started_ = true; }
    std::size_t position() const { return next_; }
    bool done() const { return next_ >= readings_.size(); }
    std::size_t overrun() const { return overrun_; }
    // The reading to come; the last one when all are taken.
    std::int64_t peekMs() const {
        if (readings_.empty()) {
            return setupMs_;
        }
        return readings_[next_ < readings_.size() ? next_ : readings_.size() - 1];
    }

  private:
    std::vector<std::int64_t> readings_;
    std::int64_t setupMs_;
    bool started_ = false;
    mutable std::size_t next_ = 0;
    mutable std::size_t overrun_ = 0;
};

}  // namespace briquo::recording
