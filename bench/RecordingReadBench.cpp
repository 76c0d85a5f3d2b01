// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// What reading and playing a recording costs, beside the file's size and the game time it spans:
// a game recorded in the window, a day of ticks on time (one repeat in a small file) and the
// small file that claims twenty million readings in no time at all. The heap bytes a run takes
// must follow the file, never the count of readings written in it.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "bench/AllocationCounter.h"
#include "recording/Playback.h"
#include "recording/Recording.h"

namespace briquo::recording {
namespace {

std::string recordingWithClock(const std::string& countAndFirst, const std::string& words) {
    std::string text = "briquo-game 1\nstatus finished\nstart randoms=1 latch=0 last=0 next=0 hi=1500\n";
    for (int i = 0; i < kRankSlots; ++i) {
        text += "rank 0 \n";
    }
    return text + "clock " + countAndFirst + "\n" + words + "\npolls 0\noutcome\nend\n";
}

std::string windowGame() {
    std::ifstream in(std::string(BRIQUO_RECORDING_CORPUS) + "/finished-wipe.briquo-game");
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

const std::string& fileOf(std::int64_t which) {
    static const std::string files[] = {
        windowGame(),
        recordingWithClock("5760001 0", "(aaT)*1920000"),
        recordingWithClock("20000000 0", "a*19999999"),
    };
    return files[which];
}

void report(benchmark::State& bench, const std::string& file, long long bytes, std::int64_t readings) {
    bench.counters["file_bytes"] = static_cast<double>(file.size());
    bench.counters["heap_bytes"] =
        benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
    bench.counters["readings"] = static_cast<double>(readings);
}

// The reader alone: 0 the window's game, 1 a day of ticks, 2 the count with no time behind it.
void BM_ParseRecording(benchmark::State& bench) {
    const std::string& file = fileOf(bench.range(0));
    long long bytes = 0;
    std::int64_t readings = 0;
    for (auto _ : bench) {
        const long long before = bench::allocatedSoFar().bytes;
        const RecordingParse parsed = parseRecording(file);
        bytes += bench::allocatedSoFar().bytes - before;
        readings = parsed.error ? 0 : parsed.recording.readings.size();
        benchmark::DoNotOptimize(parsed);
    }
    report(bench, file, bytes, readings);
}
BENCHMARK(BM_ParseRecording)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Read and played, as --check does: the time follows the game time the file spans.
void BM_CheckRecording(benchmark::State& bench) {
    const std::string& file = fileOf(bench.range(0));
    long long bytes = 0;
    std::int64_t readings = 0;
    for (auto _ : bench) {
        const long long before = bench::allocatedSoFar().bytes;
        const RecordingParse parsed = parseRecording(file);
        if (!parsed.error) {
            benchmark::DoNotOptimize(playRecording(parsed.recording));
            readings = parsed.recording.readings.size();
        }
        bytes += bench::allocatedSoFar().bytes - before;
    }
    report(bench, file, bytes, readings);
}
BENCHMARK(BM_CheckRecording)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace briquo::recording
