// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "flow/Headless.h"

namespace briquo {

// Steps the core from one due moment to the next by setting the clock by hand, without real
// waiting; runUntil repeats runNextDue up to a given time.
bool runNextDue(GameCore& core, ManualClock& clock) {
    const std::optional<std::int64_t> due = core.nextDueMs();
    if (!due) {
        return false;
    }
    // A pause inside an earlier tick may have moved the clock past this moment already.
    if (*due > clock.nowMs()) {
        clock.set(*due);
    }
    core.runDue();
    return true;
}

void runUntil(GameCore& core, ManualClock& clock, std::int64_t ms) {
    while (core.nextDueMs() && *core.nextDueMs() <= ms) {
        runNextDue(core, clock);
    }
    if (clock.nowMs() < ms) {
        clock.set(ms);
    }
}

}  // namespace briquo
