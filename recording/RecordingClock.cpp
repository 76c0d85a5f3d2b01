// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "recording/RecordingClock.h"

#include <algorithm>
#include <utility>

namespace briquo::recording {

std::int64_t RecordingClock::nowMs() const {
    const std::int64_t now = inner_.nowMs();
    if (heldCount_ == kLastHeld) {
        grouped_.add(held_.front());
        std::shift_left(held_.begin(), held_.end(), 1);
        held_.back() = now;
    } else {
        held_[heldCount_++] = now;
    }
    return now;
}

ClockReadings RecordingClock::readings(std::size_t leftOut) const {
    ClockGrouping all = grouped_;
    for (std::size_t i = 0; i + leftOut < heldCount_; ++i) {
        all.add(held_[i]);
    }
    return std::move(all).finished();
}

void RecordingClock::keepLast(std::size_t n) {
    const std::size_t kept = std::min(n, heldCount_);
    std::shift_left(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(heldCount_),
                    static_cast<std::ptrdiff_t>(heldCount_ - kept));
    heldCount_ = kept;
    grouped_.clear();
}

}  // namespace briquo::recording
