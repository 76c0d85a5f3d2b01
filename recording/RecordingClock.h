// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "flow/Clock.h"
#include "recording/ClockGrouping.h"
#include "recording/ClockReadings.h"

namespace briquo::recording {

// Passes on the readings of the clock the core reads, and keeps each one for the recording in the
// form the file writes and the reader keeps: grouped as they come (a game on time is one block
// repeated), a byte or so a reading for the rest. The last readings stay out of the groups, each
// on its own: a title tick has read the clock twice before the recorder hears of it, and those
// two belong to the game it may start, not to the one before.
class RecordingClock : public Clock {
  public:
    static constexpr std::size_t kLastHeld = 2;
    // Room for an hour of play at a byte a reading, so that a tick does not allocate.
    static constexpr std::size_t kReservedReadings = std::size_t{1} << 18;

    explicit RecordingClock(const Clock& inner) : inner_(inner) { grouped_.reserve(kReservedReadings); }

    std::int64_t nowMs() const override;

    // How many readings are kept.
    std::int64_t readingCount() const { return grouped_.size() + static_cast<std::int64_t>(heldCount_); }
    // Every reading kept but the last leftOut, at most kLastHeld of them.
    ClockReadings readings(std::size_t leftOut = 0) const;
    // Forgets every reading but the last n, at most kLastHeld of them, keeping the room.
    void keepLast(std::size_t n);
    // The bytes the readings are kept in; the last ones and what is not grouped yet are held in a
    // few fixed arrays.
    std::size_t storedBytes() const { return grouped_.storedBytes(); }

  private:
    const Clock& inner_;
    mutable ClockGrouping grouped_;                       // every reading but the last ones
    mutable std::array<std::int64_t, kLastHeld> held_{};  // the last ones, the oldest first
    mutable std::size_t heldCount_ = 0;
};

}  // namespace briquo::recording
