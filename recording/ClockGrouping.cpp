// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "recording/ClockGrouping.h"

#include <span>
#include <utility>

namespace briquo::recording {

ClockReadings ClockGrouping::of(std::span<const std::int64_t> readings) {
    ClockGrouping grouping;
    for (const std::int64_t reading : readings) {
        grouping.add(reading);
    }
    return std::move(grouping).finished();
}

ClockGrouping::ClockGrouping() {
    restart();
}

void ClockGrouping::add(std::int64_t ms) {
    if (grouped_.empty()) {
        grouped_.setFirst(ms);
    } else {
        addDiff(ms - last_);
    }
    last_ = ms;
}

void ClockGrouping::restart() {
    unsettled_ = 0;
    brokenAt_.fill(kStillRepeating);
    stillRepeating_ = kMaxBlock;
}

void ClockGrouping::addDiff(std::int64_t diff) {
    const std::int64_t at = unsettled_++;
    if (at < kMaxBlock) {
        first_[static_cast<std::size_t>(at)] = diff;
    }
    tail_[static_cast<std::size_t>(at % kTail)] = diff;
    for (int length = 1; length <= kMaxBlock; ++length) {
        std::int64_t& broken = brokenAt_[static_cast<std::size_t>(length - 1)];
        if (broken == kStillRepeating && at >= length &&
            diff != first_[static_cast<std::size_t>(at % length)]) {
            broken = at;
            --stillRepeating_;
        }
    }
    // Every repeat has stopped: what the best of them covered is settled, whatever follows.
    if (stillRepeating_ == 0) {
        settle();
    }
}

void ClockGrouping::settle() {
    // A repeat must save room ("aa" is shorter than "a*2"); among repeats that cover as many
    // readings, the shortest block.
    int bestLength = 1;
    std::int64_t bestTimes = 1;
    for (int length = 1; length <= kMaxBlock; ++length) {
        const std::int64_t broken = brokenAt_[static_cast<std::size_t>(length - 1)];
        const std::int64_t times = (broken == kStillRepeating ? unsettled_ : broken) / length;
        if (times > 1 && length * times > bestLength * bestTimes && length * times > 2) {
            bestLength = length;
            bestTimes = times;
        }
    }
    grouped_.append(std::span(first_).first(static_cast<std::size_t>(bestLength)), bestTimes);

    // What follows the settled block is at most a block's length and a little more: the last
    // repeat to stop covered all but less than its block, and the best covers as much.
    const std::int64_t covered = bestLength * bestTimes;
    std::array<std::int64_t, kTail> rest{};
    const auto restCount = static_cast<std::size_t>(unsettled_ - covered);
    for (std::size_t i = 0; i < restCount; ++i) {
        rest[i] = tail_[static_cast<std::size_t>((covered + static_cast<std::int64_t>(i)) % kTail)];
    }
    restart();
    for (std::size_t i = 0; i < restCount; ++i) {
        addDiff(rest[i]);
    }
}

void ClockGrouping::finish() {
    while (unsettled_ > 0) {
        settle();
    }
}

ClockReadings ClockGrouping::finished() const& {
    ClockGrouping copy = *this;
    return std::move(copy).finished();
}

ClockReadings ClockGrouping::finished() && {
    finish();
    return std::move(grouped_);
}

void ClockGrouping::clear() {
    grouped_.clear();
    last_ = 0;
    restart();
}

}  // namespace briquo::recording
