// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstddef>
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

}  // namespace briquo::recording
