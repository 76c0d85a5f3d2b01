// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// How long each phase tick takes, and how many game ticks one core plays per second, headless: the
// board view draws nothing and the wipe's pauses move a manual clock instead of sleeping.

#include <benchmark/benchmark.h>

#include "flow/GameCore.h"
#include "flow/Headless.h"
#include "flow/PhaseScheduler.h"
#include "ranking/RankingTable.h"
#include "rules/Game.h"
#include "tests/support/ScriptedInput.h"

namespace briquo {
namespace {

using test::ScriptedInput;

constexpr int kRing = 14;  // the twelve-cell ring: the most cells to erase and paint

// The rules over a real scheduler on a manual clock, with an empty walled well.
struct Rules {
    Rules() {
        resetBoard(game.state.board);
        game.state.fallInterval = kFallIntervalAtStart;
    }

    ManualClock clock;
    HeadlessView view{clock};
    PhaseScheduler phases{clock};
    ScriptedInput input;
    GameRandom random;
    Game game{view, phases, input, random};
};

void BM_main_Timer_movingPiece(benchmark::State& bench) {
    Rules r;
    GameState& s = r.game.state;
    s.piece = r.game.shapes.kind(kRing);
    s.pieceCol = 7;
    s.pieceRow = 10;
    bool right = true;
    for (auto _ : bench) {
        // Left and right by turns: the ring moves and repaints in every tick.
        r.input.mask = right ? input::inRight : input::inLeft;
        right = !right;
        s.fallTicks = 0;  // keeps gravity from taking the piece to the floor
        r.game.main_Timer();
    }
    bench.counters["paintCell/tick"] =
        benchmark::Counter(r.view.paintCellCalls, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_main_Timer_movingPiece);

void BM_kaiten_timer(benchmark::State& bench) {
    Rules r;
    GameState& s = r.game.state;
    s.piece = r.game.shapes.kind(kRing);
    s.pieceCol = 7;
    s.pieceRow = 10;
    for (auto _ : bench) {
        r.game.kaiten_timer();  // free all round: it turns every time
    }
    bench.counters["paintCell/tick"] =
        benchmark::Counter(r.view.paintCellCalls, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_kaiten_timer);

// A landing on a well whose rows 23 to 26 are filled up to one gap each, or full.
void netTimer(benchmark::State& bench, bool wipeFourRows) {
    Rules r;
    GameState& s = r.game.state;
    for (int row = 23; row <= 26; ++row) {
        for (int col = kWellLeft; col <= kWellRight; ++col) {
            s.board(col, row) = col == kWellRight && !wipeFourRows ? cell::Empty : 5;
        }
    }
    const Board landed = s.board;
    for (auto _ : bench) {
        s.board = landed;  // 1200 bytes: the wipe took the rows away
        s.pieceRow = 22;
        s.rankSlot = 0;
        r.game.net_Timer();
    }
    bench.counters["paintCell/tick"] =
        benchmark::Counter(r.view.paintCellCalls, benchmark::Counter::kAvgIterations);
    bench.counters["pausedMs/tick"] =
        benchmark::Counter(static_cast<double>(r.clock.nowMs()), benchmark::Counter::kAvgIterations);
}

void BM_net_Timer_noWipe(benchmark::State& bench) {
    netTimer(bench, false);
}
BENCHMARK(BM_net_Timer_noWipe);

void BM_net_Timer_fourRows(benchmark::State& bench) {
    netTimer(bench, true);
}
BENCHMARK(BM_net_Timer_fourRows);

// The main window's core on a manual clock, with the default ranking.
struct Core {
    Core() {
        RankingTable ranking;
        applyDefaultRanking(ranking);
        core.formLoad(ranking);
    }

    ManualClock clock;
    HeadlessView view{clock};
    ScriptedInput input;
    SilentPrompt prompt;
    GameRandom random;
    GameCore core{view, input, prompt, clock, random};
};

void BM_start_Timer(benchmark::State& bench) {
    Core c;
    for (auto _ : bench) {
        c.core.start_Timer();
    }
    bench.counters["paintCell/tick"] =
        benchmark::Counter(c.view.paintCellCalls, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_start_Timer);

// Whole games by a simple player: start at once, then send each piece to the next column of a
// sweep across the well and drop it; each benchmark iteration is one game tick.
void BM_wholeGames(benchmark::State& bench) {
    Core c;
    std::int64_t ticks = 0;
    std::int64_t games = 0;
    int nextColumn = 0;
    int target = kSpawnCol;
    c.core.addTickObserver([&](Phase phase, std::int64_t) {
        ++ticks;
        const GameState& s = c.core.state();
        switch (phase) {
            case Phase::start:
                ++games;
                break;
            case Phase::title:
                c.input.mask = input::inButton1;
                break;
            case Phase::net:
                target = 1 + nextColumn;
                nextColumn = (nextColumn + 5) % 14;
                c.input.mask = 0;
                break;
            case Phase::main:
                c.input.mask = s.pieceCol < target   ? input::inRight
                               : s.pieceCol > target ? input::inLeft
                                                     : input::inDown;
                break;
            case Phase::kaiten:
                break;
        }
    });
    for (auto _ : bench) {
        const std::int64_t before = ticks;
        while (ticks == before) {
            if (c.core.namePromptOpen()) {
                c.core.confirmRankEntry("bench");
                continue;
            }
            runNextDue(c.core, c.clock);
        }
    }
    bench.SetItemsProcessed(ticks);
    bench.counters["games"] = static_cast<double>(games);
}
BENCHMARK(BM_wholeGames);

}  // namespace
}  // namespace briquo
