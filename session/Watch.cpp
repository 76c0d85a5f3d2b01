// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "session/Watch.h"

namespace briquo {

Watch::Watch(recording::Recording recording, const Clock& sessionClock, BoardView& view)
    : recording_(std::move(recording)), sessionClock_(sessionClock), view_(view) {}

void Watch::begin(GameCore& core, SharedScoreFile&) {
    playback_.begin(core);
    originMs_ = sessionClock_.nowMs() + PhaseScheduler::kPeriodMs;
}

std::int64_t Watch::nextStepMs() const {
    return originMs_ + playback_.nextMs() - playback_.firstMs();
}

std::optional<std::int64_t> Watch::dueMs(const GameCore&) const {
    if (outcome_ || playback_.finished()) {
        return std::nullopt;
    }
    return nextStepMs();
}

void Watch::runDue(GameCore& core) {
    if (outcome_) {
        return;
    }
    while (!playback_.finished() && nextStepMs() <= sessionClock_.nowMs()) {
        if (!playback_.step(core)) {
            end(core);
            return;
        }
    }
    if (playback_.finished()) {
        end(core);
    }
}

// The title's first tick would show the ranking with the new entry; the recording ends before it.
void Watch::end(const GameCore& core) {
    for (std::int16_t i = 0; i < kRankShown; ++i) {
        view_.setRankLine(i, core.rankLine(i));
    }
    outcome_ = WatchOutcome{playback_.difference(core)};
}

}  // namespace briquo
