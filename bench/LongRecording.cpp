// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "bench/LongRecording.h"

#include <iterator>
#include <random>
#include <vector>

#include "recording/ClockGrouping.h"

namespace briquo::bench {

recording::Recording longRecording(std::int64_t readings, LongShape shape) {
    std::mt19937 random(20260102);
    const auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
    recording::Recording r;
    r.finished = false;
    r.start.randomsBefore = 1;
    // A ranking no score enters: after its game over the game stays on the title, and the
    // playback goes on to the last reading.
    r.start.title.hiScore = 30000;
    for (int i = 0; i < kRankSlots; ++i) {
        r.start.title.ranking.rankScores[i] = 30000;
        r.start.title.ranking.rankNames[i] = "BEST";
    }
    std::vector<std::int64_t> clock;
    clock.reserve(static_cast<std::size_t>(readings));
    const auto full = [&] { return static_cast<std::int64_t>(clock.size()) >= readings; };
    std::int64_t ms = 632;
    if (shape == LongShape::denseClock) {
        static constexpr int kSteps[] = {0, 0, 0, 1, 1, 2, 3};
        while (!full()) {
            clock.push_back(ms);
            ms += kSteps[random() % std::size(kSteps)];
            if (clock.size() % 3 == 0) {
                ++r.polls;
            }
        }
    }
    static constexpr int kLateBy[] = {-3, -2, -1, -1, 0, 0, 0, 0, 0, 0, 1, 1, 2, 3};
    static constexpr std::int16_t kMasks[] = {0, 0, 0, 1, 2, 4, 8, 16};
    std::int16_t mask = 0;
    while (!full()) {
        // One tick: its readings, one poll, maybe a key pressed or let go.
        clock.push_back(ms);
        const int more = chance(10) ? 3 : 2;
        for (int i = 0; i < more && !full(); ++i) {
            clock.push_back(ms + (i == more - 1 && chance(5) ? 1 : 0));
        }
        if (chance(55)) {
            const std::int16_t next = kMasks[random() % std::size(kMasks)];
            if (next != mask) {
                mask = next;
                r.masks.push_back({r.polls, mask});
            }
        }
        ++r.polls;
        ms += 45 + kLateBy[random() % std::size(kLateBy)];
    }
    r.readings = recording::ClockGrouping::of(clock);
    r.outcome = "= made up\n";
    return r;
}

}  // namespace briquo::bench
