// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// What recording a game costs a tick: the clock readings and the poll through the recorder's
// decorators and its tick hook, alone and inside whole ticks of a game, and whether a tick that
// changes no mask allocates (it must not: the buffers are reserved).

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/AllocationCounter.h"
#include "flow/GameCore.h"
#include "flow/Headless.h"
#include "recording/GameRecorder.h"
#include "recording/RecordingClock.h"
#include "recording/RecordingInput.h"
#include "replay/Replay.h"
#include "tests/support/ScriptedInput.h"

namespace briquo {
namespace {

using test::ScriptedInput;

// A game in progress on a manual clock, recorded or not; the view draws nothing.
struct Played {
    explicit Played(bool recorded) : recorded_(recorded) {
        RankingTable ranking;
        applyDefaultRanking(ranking);
        core.formLoad(ranking);
        start();
    }

    // Up to the first tick of a game: the title sees the start button, then nothing is pressed.
    void start() {
        input.mask = input::inButton1;
        while (!core.scheduler().isEnabled(Phase::net)) {
            step();
        }
        input.mask = 0;
    }

    void step() {
        clock.set(*core.nextDueMs());
        core.runDue();
        if (core.scheduler().isEnabled(Phase::start)) {
            runUntil(core, clock, clock.nowMs() + 100);  // the game over, then the title
            start();
        }
    }

    bool recorded_;
    ManualClock clock;
    HeadlessView view{clock};
    ScriptedInput input;
    recording::RecordingClock recordingClock{clock};
    recording::RecordingInput recordingInput{input};
    SilentPrompt prompt;
    GameRandom random;
    GameCore core{view, recorded_ ? static_cast<InputSource&>(recordingInput) : input, prompt,
                  recorded_ ? static_cast<const Clock&>(recordingClock) : clock, random};
    std::unique_ptr<recording::GameRecorder> recorder =
        recorded_ ? std::make_unique<recording::GameRecorder>(core, recordingClock, recordingInput) : nullptr;
};

// The recorder's own work in one tick of a game: three clock readings (the scheduler's choice,
// the hook's time, the check for more), one poll with the mask unchanged, and the tick hook.
void BM_RecorderPerTick(benchmark::State& bench) {
    Played game(true);
    std::int64_t ms = game.clock.nowMs();
    long long allocated = 0;
    std::int64_t ticks = 0;
    for (auto _ : bench) {
        ms += PhaseScheduler::kPeriodMs;
        game.clock.set(ms);
        const long long before = bench::allocatedSoFar().count;
        benchmark::DoNotOptimize(game.recordingClock.nowMs());
        game.recorder->tickStarting(Phase::main, game.recordingClock.nowMs());
        benchmark::DoNotOptimize(game.recordingInput.readInput());
        benchmark::DoNotOptimize(game.recordingClock.nowMs());
        allocated += bench::allocatedSoFar().count - before;
        // An hour of play is the room reserved for the readings; a new game starts from an empty clock.
        if (++ticks % 80000 == 0) {
            game.recordingClock.keepLast(0);
        }
    }
    bench.counters["allocations/tick"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
    if (allocated != 0) {
        bench.SkipWithError("a tick that changes no mask allocated");
    }
}
BENCHMARK(BM_RecorderPerTick);

// Whole ticks of a game with no key pressed, without (0) and with (1) the recorder: the
// difference is what recording costs a real tick.
void BM_GameTick(benchmark::State& bench) {
    Played game(bench.range(0) == 1);
    std::int64_t ticks = 0;
    for (auto _ : bench) {
        game.step();
        if (game.recorder && ++ticks % 80000 == 0) {
            game.recordingClock.keepLast(0);
        }
    }
}
BENCHMARK(BM_GameTick)->Arg(0)->Arg(1);

}  // namespace
}  // namespace briquo
