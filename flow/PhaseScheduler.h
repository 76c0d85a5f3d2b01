// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "flow/Clock.h"
#include "rules/Phases.h"

namespace briquo {

// The five 45 ms phase timers over a clock, with the game's tick contract:
// - enabling a disabled phase starts its schedule, first tick one period later; enabling an
//   enabled phase changes nothing, its schedule included;
// - a disabled phase never ticks;
// - the caller runs one tick at a time, to completion (takeDue hands out one phase per call);
// - a phase that fell due several times while a handler ran ticks once; its schedule stays on
//   its period grid and missed periods are not made up;
// - switches take effect at once.
// Phases due at the same moment tick in the order of Phase: start, title, net, main, kaiten.
class PhaseScheduler : public Phases {
  public:
    static constexpr std::int64_t kPeriodMs = 45;

    // Only start is enabled, and its schedule begins now.
    explicit PhaseScheduler(const Clock& clock);

    void enable(Phase phase) override;
    void disable(Phase phase) override;
    bool isEnabled(Phase phase) const;

    // The earliest moment an enabled phase is due; none when every phase is off.
    std::optional<std::int64_t> nextDueMs() const;

    // The phase to tick now, already moved on to its next period past now; none when none is due.
    std::optional<Phase> takeDue();

  private:
    struct Timer {
        bool enabled = false;
        std::int64_t dueMs = 0;
    };
    Timer& timer(Phase phase) { return timers_[static_cast<int>(phase)]; }
    const Timer& timer(Phase phase) const { return timers_[static_cast<int>(phase)]; }

    const Clock& clock_;
    std::array<Timer, kPhaseCount> timers_{};
};

}  // namespace briquo
