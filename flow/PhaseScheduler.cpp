// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "flow/PhaseScheduler.h"

namespace briquo {

// Keeps one due time per phase and looks at the clock only when called: nextDueMs tells how long
// nothing is due, and repeated takeDue calls hand out the due phases, earliest first.
PhaseScheduler::PhaseScheduler(const Clock& clock) : clock_(clock) {
    enable(Phase::start);
}

void PhaseScheduler::enable(Phase phase) {
    Timer& t = timer(phase);
    if (t.enabled) {
        return;
    }
    t.enabled = true;
    t.dueMs = clock_.nowMs() + kPeriodMs;
}

void PhaseScheduler::disable(Phase phase) {
    // The old dueMs stays behind unread, since enable sets a fresh one.
    timer(phase).enabled = false;
}

bool PhaseScheduler::isEnabled(Phase phase) const {
    return timer(phase).enabled;
}

std::optional<std::int64_t> PhaseScheduler::nextDueMs() const {
    std::optional<std::int64_t> earliest;
    for (const Timer& t : timers_) {
        if (t.enabled && (!earliest || t.dueMs < *earliest)) {
            earliest = t.dueMs;
        }
    }
    return earliest;
}

std::optional<Phase> PhaseScheduler::takeDue() {
    const std::int64_t now = clock_.nowMs();
    int chosen = -1;
    for (int i = 0; i < kPhaseCount; ++i) {
        const Timer& t = timers_[i];
        // The strict comparison leaves a tie with the lower phase.
        if (t.enabled && t.dueMs <= now && (chosen < 0 || t.dueMs < timers_[chosen].dueMs)) {
            chosen = i;
        }
    }
    if (chosen < 0) {
        return std::nullopt;
    }
    Timer& t = timers_[chosen];
    // Adds whole periods, at least one, so the result lies past now: due at 100 with now at 200
    // gives 100 + 45 * 3 = 235.
    t.dueMs += kPeriodMs * ((now - t.dueMs) / kPeriodMs + 1);
    return static_cast<Phase>(chosen);
}

}  // namespace briquo
