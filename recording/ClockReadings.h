// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace briquo::recording {

// Every clock reading a game took, in order, kept as a recording file writes them: the first
// reading, then blocks of differences, each block repeated some number of times (ClockGrouping
// finds the blocks). So the memory follows the file (a game on time is one block repeated), never
// the count of readings it stands for; the readings are handed out one at a time by a Cursor.
//
// Both are kept as bytes, no more than the file's text of them (a quarter more at the most, for
// single letters each between repeats of one letter, "ba*3ca*3"): a difference of 0 to 254 ms (a
// file's letter is 0 to 51) is one byte, a wider one a mark and a number of 7 bits a byte; each
// block is its count of differences and whether it repeats, then how many times it does, 7 bits a
// byte. The last block stays open to the single differences that follow it, as the file writes
// them one after the other.
class ClockReadings {
  public:
    ClockReadings() = default;

    // The first reading; only on readings that are still empty.
    void setFirst(std::int64_t ms);
    // block's differences times times after the last reading. The caller has made sure that
    // neither the count nor the last reading leaves int64 (the reader bounds both).
    void append(std::span<const std::int64_t> block, std::int64_t times);

    std::int64_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    std::int64_t front() const { return first_; }
    std::int64_t back() const { return last_; }

    // Calls visit with each block's differences and its count of repeats, in order: a block that
    // is not repeated holds every single difference between two repeated ones.
    void forEachBlock(const std::function<void(std::span<const std::int64_t>, std::int64_t)>& visit) const;

    // The bytes the readings are kept in (their vectors may hold room for more).
    std::size_t storedBytes() const { return diffs_.size() + blocks_.size(); }
    // Forgets every reading, keeping the room.
    void clear();
    // Room for readings of a byte each, so that appending them does not allocate.
    void reserve(std::size_t readings);

    // Every reading, one element each: for a test's small game, never for a file's.
    std::vector<std::int64_t> expanded() const;

    // The same readings in the same order, however they are grouped.
    bool operator==(const ClockReadings& other) const;

    class Cursor;

  private:
    struct Block {
        std::int64_t length = 0;  // differences; 0 for no block
        std::int64_t times = 0;
    };
    // The block whose head starts at `at` in blocks_, and `at` moved past it; the open one at the
    // end.
    Block blockAt(std::size_t& at) const;

    std::int64_t count_ = 0;
    std::int64_t first_ = 0;
    std::int64_t last_ = 0;
    std::vector<std::uint8_t> diffs_;   // every block's differences, one after the other
    std::vector<std::uint8_t> blocks_;  // the heads of every block but the open one
    Block open_;                        // the last block, still open to single differences
};

// Walks the readings in order. It points into readings, which must outlive it unchanged.
class ClockReadings::Cursor {
  public:
    explicit Cursor(const ClockReadings& readings)
        : readings_(&readings), next_(readings.front()), block_(readings.blockAt(blockHead_)) {}

    bool done() const { return taken_ >= readings_->count_; }
    std::int64_t taken() const { return taken_; }
    // The reading to come; only when not done.
    std::int64_t peek() const { return next_; }
    // The reading to come, and the cursor moves past it; only when not done.
    std::int64_t take() {
        const std::int64_t reading = next_;
        ++taken_;
        if (!done()) {
            next_ += nextDiff();
            if (++inBlock_ == block_.length) {
                inBlock_ = 0;
                if (++round_ == block_.times) {
                    round_ = 0;
                    blockStart_ = diffAt_;
                    block_ = readings_->blockAt(blockHead_);
                } else {
                    diffAt_ = blockStart_;
                }
            }
        }
        return reading;
    }

  private:
    std::int64_t nextDiff() {
        const std::uint8_t byte = readings_->diffs_[diffAt_++];
        return byte < kWide ? byte : wideDiff();
    }
    std::int64_t wideDiff();

    friend class ClockReadings;
    static constexpr std::uint8_t kWide = 255;  // the mark of a difference of more than a byte

    const ClockReadings* readings_;
    std::int64_t taken_ = 0;
    std::int64_t next_ = 0;       // the reading number taken_
    std::size_t blockHead_ = 0;   // where the head of the block after this one starts
    ClockReadings::Block block_;  // the block the difference after it stands in,
    std::size_t blockStart_ = 0;  // where its differences start,
    std::size_t diffAt_ = 0;      // where that difference starts,
    std::int64_t inBlock_ = 0;    // its place in the block,
    std::int64_t round_ = 0;      // and how many of the block's repeats are behind
};

}  // namespace briquo::recording
