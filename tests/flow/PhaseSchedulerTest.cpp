// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// The tick contract of the five phases, on a manual clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "flow/Headless.h"
#include "flow/PhaseScheduler.h"
#include "tests/support/CoreRun.h"
#include "tests/support/PhasesSpy.h"

namespace briquo::test {
namespace {

// A bare scheduler whose ticks are logged as "45 main"; a handler may switch phases or let time
// pass, as a wipe's pause does.
struct TickLog {
    ManualClock clock;
    PhaseScheduler scheduler{clock};
    std::vector<std::string> log;
    std::function<void(Phase)> handler;

    // Runs every tick due up to ms, one at a time, as the main window does.
    void runTo(std::int64_t ms) {
        for (;;) {
            const std::optional<std::int64_t> due = scheduler.nextDueMs();
            if (!due || *due > ms) {
                break;
            }
            clock.set(std::max(*due, clock.nowMs()));
            while (const std::optional<Phase> phase = scheduler.takeDue()) {
                log.push_back(std::to_string(clock.nowMs()) + " " + PhasesSpy::name(*phase));
                if (handler) {
                    handler(*phase);
                }
            }
        }
        clock.set(std::max(ms, clock.nowMs()));
    }

    // The phases that ticked at ms, sorted by name.
    std::vector<std::string> ticksAt(std::int64_t ms) const {
        std::vector<std::string> names;
        const std::string prefix = std::to_string(ms) + " ";
        for (const std::string& entry : log) {
            if (entry.rfind(prefix, 0) == 0) {
                names.push_back(entry.substr(prefix.size()));
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

using Log = std::vector<std::string>;

TEST(PhaseScheduler, AtProgramStartOnlyStartIsOnAndItTicksEveryPeriod) {
    TickLog t;
    EXPECT_EQ(enabledPhases(t.scheduler), "start");
    EXPECT_EQ(t.scheduler.nextDueMs(), 45);
    t.runTo(44);
    EXPECT_TRUE(t.log.empty());
    t.runTo(135);
    EXPECT_EQ(t.log, (Log{"45 start", "90 start", "135 start"}));

    t.scheduler.disable(Phase::start);
    EXPECT_EQ(t.scheduler.nextDueMs(), std::nullopt);
    EXPECT_EQ(t.scheduler.takeDue(), std::nullopt);
}

// Switches made between ticks at given moments, and the ticks that follow.
struct Switch {
    std::int64_t atMs;
    bool enable;
    Phase phase;
};

struct ContractCase {
    const char* rule;
    std::vector<Switch> switches;
    std::int64_t untilMs;
    Log ticks;
};

void PrintTo(const ContractCase& c, std::ostream* os) {
    *os << c.rule;
}

class TickContract : public testing::TestWithParam<ContractCase> {};

TEST_P(TickContract, TicksAsTheContractSays) {
    const ContractCase& c = GetParam();
    TickLog t;
    t.scheduler.disable(Phase::start);
    for (const Switch& s : c.switches) {
        t.runTo(s.atMs - 1);
        t.clock.set(s.atMs);
        if (s.enable) {
            t.scheduler.enable(s.phase);
        } else {
            t.scheduler.disable(s.phase);
        }
    }
    t.runTo(c.untilMs);
    EXPECT_EQ(t.log, c.ticks) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TickContract,
    testing::Values(ContractCase{"the first tick comes one period after enabling",
                                 {{17, true, Phase::net}},
                                 150,
                                 {"62 net", "107 net"}},
                    ContractCase{"enabling an enabled phase keeps its schedule",
                                 {{0, true, Phase::main}, {30, true, Phase::main}, {80, true, Phase::main}},
                                 100,
                                 {"45 main", "90 main"}},
                    ContractCase{"disabling and enabling again starts a new schedule",
                                 {{0, true, Phase::main}, {20, false, Phase::main}, {30, true, Phase::main}},
                                 120,
                                 {"75 main", "120 main"}},
                    ContractCase{"a disabled phase never ticks",
                                 {{0, true, Phase::main}, {44, false, Phase::main}},
                                 500,
                                 {}},
                    ContractCase{"disabling a disabled phase changes nothing",
                                 {{0, true, Phase::kaiten}, {10, false, Phase::net}},
                                 90,
                                 {"45 kaiten", "90 kaiten"}}));

TEST(PhaseScheduler, APhaseDisabledAfterItsPeriodElapsedNeverTicks) {
    // The net handler runs long; main falls due meanwhile, and the handler switches it off.
    TickLog t;
    t.scheduler.disable(Phase::start);
    t.scheduler.enable(Phase::net);
    t.scheduler.enable(Phase::main);
    bool first = true;
    t.handler = [&](Phase phase) {
        if (phase == Phase::net && first) {
            first = false;
            t.clock.advance(100);
            t.scheduler.disable(Phase::main);
        }
    };
    t.runTo(230);
    EXPECT_EQ(t.log, (Log{"45 net", "145 net", "180 net", "225 net"}));
}

TEST(PhaseScheduler, APauseOf600MsLetsEachDuePhaseTickOnceAndStayOnItsGrid) {
    // Three wiped rows block the thread for 600 ms in main's first tick; main, kaiten and net
    // were enabled at 0, 10 and 20 ms.
    TickLog t;
    t.scheduler.disable(Phase::start);
    t.scheduler.enable(Phase::main);
    t.clock.set(10);
    t.scheduler.enable(Phase::kaiten);
    t.clock.set(20);
    t.scheduler.enable(Phase::net);
    t.clock.set(0);
    bool first = true;
    t.handler = [&](Phase phase) {
        if (phase == Phase::main && first) {
            first = false;
            t.clock.advance(600);
        }
    };
    t.runTo(700);

    EXPECT_EQ(t.ticksAt(45), (Log{"main"}));
    EXPECT_EQ(t.ticksAt(645), (Log{"kaiten", "main", "net"}));
    // Nothing ran during the pause, and afterwards each phase keeps its own 45 ms grid.
    EXPECT_EQ(Log(t.log.begin() + 4, t.log.end()), (Log{"650 net", "675 main", "685 kaiten", "695 net"}));
}

TEST(PhaseScheduler, SwitchesInsideAHandlerTakeEffectAtOnce) {
    // main and kaiten both fall due at 45; main's tick switches kaiten off and net on.
    TickLog t;
    t.scheduler.disable(Phase::start);
    t.scheduler.enable(Phase::main);
    t.scheduler.enable(Phase::kaiten);
    t.handler = [&](Phase phase) {
        if (phase == Phase::main && t.clock.nowMs() == 45) {
            t.scheduler.disable(Phase::kaiten);
            t.scheduler.enable(Phase::net);
        }
    };
    t.runTo(90);
    EXPECT_EQ(t.log, (Log{"45 main", "90 net", "90 main"}));
}

TEST(PhaseScheduler, APhaseEnabledAfterAPauseStartsItsPeriodWhenThePauseEnds) {
    TickLog t;
    t.scheduler.disable(Phase::start);
    t.scheduler.enable(Phase::main);
    bool first = true;
    t.handler = [&](Phase phase) {
        if (phase == Phase::main && first) {
            first = false;
            t.clock.advance(100);
            t.scheduler.enable(Phase::kaiten);
        }
    };
    t.runTo(200);
    EXPECT_EQ(t.log, (Log{"45 main", "145 main", "180 main", "190 kaiten"}));
}

TEST(PhaseScheduler, PhasesDueTogetherTickInTheOrderStartTitleNetMainKaiten) {
    TickLog t;
    for (Phase phase : {Phase::kaiten, Phase::main, Phase::net, Phase::title}) {
        t.scheduler.enable(phase);
    }
    t.runTo(45);
    EXPECT_EQ(t.log, (Log{"45 start", "45 title", "45 net", "45 main", "45 kaiten"}));
}

}  // namespace
}  // namespace briquo::test
