// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// What reading and playing a recording costs, beside the file's size and the game time it spans:
// a game recorded in the window, a day of ticks on time (one repeat in a small file), the small
// file that claims twenty million readings in no time at all, and the two largest files the
// reader takes (LongRecording.h): a day of busy play (17 MB) and the densest clock (20 MB). The
// heap bytes a run takes must follow the file, never the count of readings written in it, and the
// clock is kept in no more bytes than its text (clock_bytes beside file_bytes). The resident
// memory of the programs over the two large files: bench/recording_memory.sh.

#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/LongRecording.h"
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

// The files by number: 0 the window's game, 1 a day of ticks, 2 the count with no time behind it,
// 3 a day of busy play, 4 the densest clock. Each is made the first time it is asked for.
const std::string& fileOf(std::int64_t which) {
    static std::map<std::int64_t, std::string> files;
    std::string& file = files[which];
    if (file.empty()) {
        switch (which) {
            case 0:
                file = windowGame();
                break;
            case 1:
                file = recordingWithClock("5760001 0", "(aaT)*1920000");
                break;
            case 2:
                file = recordingWithClock("20000000 0", "a*19999999");
                break;
            case 3:
                file = recordingText(bench::longRecording(5'700'000, bench::LongShape::busyDay));
                break;
            default:
                file = recordingText(bench::longRecording(20'000'000, bench::LongShape::denseClock));
                break;
        }
    }
    return file;
}

void report(benchmark::State& bench, const std::string& file, long long bytes, const RecordingParse& parsed) {
    bench.counters["file_bytes"] = static_cast<double>(file.size());
    bench.counters["heap_bytes"] =
        benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
    bench.counters["readings"] = parsed.error ? 0.0 : static_cast<double>(parsed.recording.readings.size());
    bench.counters["clock_bytes"] =
        parsed.error ? 0.0 : static_cast<double>(parsed.recording.readings.storedBytes());
}

// The reader alone.
void BM_ParseRecording(benchmark::State& bench) {
    const std::string& file = fileOf(bench.range(0));
    long long bytes = 0;
    RecordingParse parsed;
    for (auto _ : bench) {
        const long long before = bench::allocatedSoFar().bytes;
        parsed = parseRecording(file);
        bytes += bench::allocatedSoFar().bytes - before;
        benchmark::DoNotOptimize(parsed);
    }
    report(bench, file, bytes, parsed);
}
BENCHMARK(BM_ParseRecording)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// Read and played, as --check does: the time follows the game time the file spans.
void BM_CheckRecording(benchmark::State& bench) {
    const std::string& file = fileOf(bench.range(0));
    long long bytes = 0;
    RecordingParse parsed;
    for (auto _ : bench) {
        const long long before = bench::allocatedSoFar().bytes;
        parsed = parseRecording(file);
        if (!parsed.error) {
            benchmark::DoNotOptimize(playRecording(parsed.recording));
        }
        bytes += bench::allocatedSoFar().bytes - before;
    }
    report(bench, file, bytes, parsed);
}
BENCHMARK(BM_CheckRecording)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace briquo::recording
