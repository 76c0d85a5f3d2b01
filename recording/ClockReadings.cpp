// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "recording/ClockReadings.h"

namespace briquo::recording {

namespace {

// A number of 7 bits a byte, the low ones first; the high bit says that more follow.
void appendNumber(std::vector<std::uint8_t>& bytes, std::uint64_t n) {
    while (n >= 0x80) {
        bytes.push_back(static_cast<std::uint8_t>(n | 0x80));
        n >>= 7;
    }
    bytes.push_back(static_cast<std::uint8_t>(n));
}

std::uint64_t numberAt(const std::vector<std::uint8_t>& bytes, std::size_t& at) {
    std::uint64_t n = 0;
    for (int shift = 0;; shift += 7) {
        const std::uint8_t byte = bytes[at++];
        n |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
        if (byte < 0x80) {
            return n;
        }
    }
}

}  // namespace

void ClockReadings::setFirst(std::int64_t ms) {
    count_ = 1;
    first_ = ms;
    last_ = ms;
}

void ClockReadings::clear() {
    count_ = 0;
    first_ = 0;
    last_ = 0;
    diffs_.clear();
    blocks_.clear();
    open_ = {};
}

// The heads of the blocks take far fewer bytes than their differences: half as many is room to spare.
void ClockReadings::reserve(std::size_t readings) {
    diffs_.reserve(readings);
    blocks_.reserve(readings / 2);
}

void ClockReadings::append(std::span<const std::int64_t> block, std::int64_t times) {
    if (block.empty() || times < 1) {
        return;
    }
    std::int64_t sum = 0;
    for (const std::int64_t diff : block) {
        sum += diff;
    }
    count_ += static_cast<std::int64_t>(block.size()) * times;
    last_ += sum * times;
    // Differences that are not repeated join the block before them when it is not repeated
    // either: a file's single letters cost a byte each, not a block each.
    const auto length = static_cast<std::int64_t>(block.size());
    if (times == 1 && open_.times == 1) {
        open_.length += length;
    } else {
        if (open_.length > 0) {
            // The count of differences and whether the block repeats; only then how many times.
            const bool repeats = open_.times > 1;
            appendNumber(blocks_, (static_cast<std::uint64_t>(open_.length) << 1) | (repeats ? 1 : 0));
            if (repeats) {
                appendNumber(blocks_, static_cast<std::uint64_t>(open_.times));
            }
        }
        open_ = {length, times};
    }
    for (const std::int64_t diff : block) {
        if (diff >= 0 && diff < Cursor::kWide) {
            diffs_.push_back(static_cast<std::uint8_t>(diff));
        } else {
            // Zigzag: a reading that goes back stays small too.
            diffs_.push_back(Cursor::kWide);
            appendNumber(diffs_,
                         (static_cast<std::uint64_t>(diff) << 1) ^ static_cast<std::uint64_t>(diff >> 63));
        }
    }
}

ClockReadings::Block ClockReadings::blockAt(std::size_t& at) const {
    if (at < blocks_.size()) {
        const std::uint64_t head = numberAt(blocks_, at);
        Block block;
        block.length = static_cast<std::int64_t>(head >> 1);
        block.times = (head & 1) != 0 ? static_cast<std::int64_t>(numberAt(blocks_, at)) : 1;
        return block;
    }
    if (at == blocks_.size()) {
        ++at;  // past the open block: none follows it
        return open_;
    }
    return {};
}

std::int64_t ClockReadings::Cursor::wideDiff() {
    const std::uint64_t zigzag = numberAt(readings_->diffs_, diffAt_);
    return static_cast<std::int64_t>(zigzag >> 1) ^ -static_cast<std::int64_t>(zigzag & 1);
}

void ClockReadings::forEachBlock(
    const std::function<void(std::span<const std::int64_t>, std::int64_t)>& visit) const {
    std::vector<std::int64_t> differences;
    Cursor cursor(*this);
    std::size_t head = 0;
    for (Block block = blockAt(head); block.length > 0; block = blockAt(head)) {
        differences.clear();
        for (std::int64_t i = 0; i < block.length; ++i) {
            differences.push_back(cursor.nextDiff());
        }
        visit(differences, block.times);
    }
}

std::vector<std::int64_t> ClockReadings::expanded() const {
    std::vector<std::int64_t> all;
    for (Cursor cursor(*this); !cursor.done();) {
        all.push_back(cursor.take());
    }
    return all;
}

bool ClockReadings::operator==(const ClockReadings& other) const {
    if (count_ != other.count_ || first_ != other.first_ || last_ != other.last_) {
        return false;
    }
    Cursor a(*this);
    Cursor b(other);
    while (!a.done()) {
        if (a.take() != b.take()) {
            return false;
        }
    }
    return true;
}

}  // namespace briquo::recording
