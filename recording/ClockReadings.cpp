// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "recording/ClockReadings.h"

#include <algorithm>

namespace briquo::recording {

namespace {

// The longest block of differences that a repeat is looked for in: a tick reads the clock a few
// times, so a block of a few ticks covers what repeats.
constexpr std::size_t kMaxBlock = 12;

}  // namespace

ClockReadings ClockReadings::of(std::span<const std::int64_t> readings) {
    ClockReadings result;
    if (readings.empty()) {
        return result;
    }
    result.setFirst(readings.front());
    std::vector<std::int64_t> diffs;
    diffs.reserve(readings.size() - 1);
    for (std::size_t i = 1; i < readings.size(); ++i) {
        diffs.push_back(readings[i] - readings[i - 1]);
    }
    // Greedy: at each place the repeat that covers the most readings wins.
    std::size_t i = 0;
    while (i < diffs.size()) {
        std::size_t bestBlock = 1;
        std::size_t bestTimes = 1;
        for (std::size_t block = 1; block <= kMaxBlock && i + 2 * block <= diffs.size(); ++block) {
            std::size_t times = 1;
            while (i + (times + 1) * block <= diffs.size() &&
                   std::equal(diffs.begin() + static_cast<std::ptrdiff_t>(i),
                              diffs.begin() + static_cast<std::ptrdiff_t>(i + block),
                              diffs.begin() + static_cast<std::ptrdiff_t>(i + times * block))) {
                ++times;
            }
            // A repeat must save room: "aa" is shorter than "a*2".
            if (times > 1 && block * times > bestBlock * bestTimes && block * times > 2) {
                bestBlock = block;
                bestTimes = times;
            }
        }
        result.append(std::span(diffs).subspan(i, bestBlock), static_cast<std::int64_t>(bestTimes));
        i += bestBlock * bestTimes;
    }
    return result;
}

void ClockReadings::setFirst(std::int64_t ms) {
    count_ = 1;
    first_ = ms;
    last_ = ms;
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
    // either: a file's single letters cost a difference each, not a run each.
    if (times == 1 && !runs_.empty() && runs_.back().times == 1) {
        runs_.back().length += block.size();
    } else {
        runs_.push_back({diffs_.size(), block.size(), times});
    }
    diffs_.insert(diffs_.end(), block.begin(), block.end());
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
