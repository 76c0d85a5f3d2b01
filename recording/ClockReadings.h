// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace briquo::recording {

// Every clock reading a game took, in order, kept as a recording file writes them: the first
// reading, then blocks of differences, each block repeated some number of times. So the memory
// follows the file (a game on time is one block repeated), never the count of readings it stands
// for; the readings are handed out one at a time by a Cursor.
class ClockReadings {
  public:
    // A block of differences, diffs()[from, from + length), repeated times times.
    struct Run {
        std::size_t from = 0;
        std::size_t length = 0;
        std::int64_t times = 0;
    };

    ClockReadings() = default;

    // The readings of a game as it was played, grouped as the file writes them: at each place the
    // repeat that covers the most readings.
    static ClockReadings of(std::span<const std::int64_t> readings);

    // The first reading; only on readings that are still empty.
    void setFirst(std::int64_t ms);
    // block's differences times times after the last reading. The caller has made sure that
    // neither the count nor the last reading leaves int64 (the reader bounds both).
    void append(std::span<const std::int64_t> block, std::int64_t times);

    std::int64_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    std::int64_t front() const { return first_; }
    std::int64_t back() const { return last_; }
    const std::vector<Run>& runs() const { return runs_; }
    const std::vector<std::int64_t>& diffs() const { return diffs_; }

    // Every reading, one element each: for a test's small game, never for a file's.
    std::vector<std::int64_t> expanded() const;

    // The same readings in the same order, however they are grouped.
    bool operator==(const ClockReadings& other) const;

    class Cursor;

  private:
    std::int64_t count_ = 0;
    std::int64_t first_ = 0;
    std::int64_t last_ = 0;
    std::vector<std::int64_t> diffs_;
    std::vector<Run> runs_;
};

// Walks the readings in order. It points into readings, which must outlive it unchanged.
class ClockReadings::Cursor {
  public:
    explicit Cursor(const ClockReadings& readings) : readings_(&readings), next_(readings.front()) {}

    bool done() const { return taken_ >= readings_->count_; }
    std::int64_t taken() const { return taken_; }
    // The reading to come; only when not done.
    std::int64_t peek() const { return next_; }
    // The reading to come, and the cursor moves past it; only when not done.
    std::int64_t take() {
        const std::int64_t reading = next_;
        ++taken_;
        if (!done()) {
            const Run& run = readings_->runs_[run_];
            next_ += readings_->diffs_[run.from + inBlock_];
            if (++inBlock_ == run.length) {
                inBlock_ = 0;
                if (++round_ == run.times) {
                    round_ = 0;
                    ++run_;
                }
            }
        }
        return reading;
    }

  private:
    const ClockReadings* readings_;
    std::int64_t taken_ = 0;
    std::int64_t next_ = 0;    // the reading number taken_
    std::size_t run_ = 0;      // where the difference after it stands: the run,
    std::size_t inBlock_ = 0;  // the place in its block,
    std::int64_t round_ = 0;   // and how many of the run's repeats are behind
};

}  // namespace briquo::recording
