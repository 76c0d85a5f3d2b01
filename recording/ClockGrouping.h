// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "recording/ClockReadings.h"

namespace briquo::recording {

// Groups clock readings as they come, one at a time, into the blocks a recording file writes: at
// each place the repeat of up to twelve differences that covers the most readings, the shortest
// block among equals, a single difference where nothing repeats. A block is settled once no
// repeat that starts where it starts can go on; until then only its first differences, the last
// few and where each length of block stopped repeating are held. So a game on time, one block
// repeated for hours, holds a few bytes, and the rest about a byte a reading, as the file is.
class ClockGrouping {
  public:
    // The longest block of differences that a repeat is looked for in: a tick reads the clock a
    // few times, so a block of a few ticks covers what repeats.
    static constexpr int kMaxBlock = 12;

    // The readings of a game as it was played, grouped all at once.
    static ClockReadings of(std::span<const std::int64_t> readings);

    ClockGrouping();

    void add(std::int64_t ms);

    // How many readings were added.
    std::int64_t size() const { return grouped_.size() + unsettled_; }
    // The bytes the settled blocks are kept in; what is not settled yet is held in a few fixed
    // arrays.
    std::size_t storedBytes() const { return grouped_.storedBytes(); }

    // Every reading added, the blocks not yet settled grouped as if no more were to come.
    ClockReadings finished() const&;
    ClockReadings finished() &&;

    // Forgets every reading, keeping the room.
    void clear();
    // Room for readings of a byte each, so that adding them does not allocate.
    void reserve(std::size_t readings) { grouped_.reserve(readings); }

  private:
    // The differences since the last settled block, as far as they are held.
    static constexpr int kTail = 2 * kMaxBlock;
    static constexpr std::int64_t kStillRepeating = -1;

    void addDiff(std::int64_t diff);
    // Settles the block the unsettled differences begin with and takes the rest anew; at the end
    // of the readings a repeat that still goes on ends there.
    void settle();
    void finish();
    void restart();

    ClockReadings grouped_;                        // the first reading and the settled blocks
    std::int64_t last_ = 0;                        // the last reading added
    std::int64_t unsettled_ = 0;                   // differences since the last settled block
    std::array<std::int64_t, kMaxBlock> first_{};  // the first of them, the block of every length
    // For a block of each length (1 to kMaxBlock), the first of those differences that breaks its
    // repeat, or kStillRepeating.
    std::array<std::int64_t, kMaxBlock> brokenAt_{};
    int stillRepeating_ = kMaxBlock;          // how many lengths have no break yet
    std::array<std::int64_t, kTail> tail_{};  // the last kTail of them, difference n at n % kTail
};

}  // namespace briquo::recording
