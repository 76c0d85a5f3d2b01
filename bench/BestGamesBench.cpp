// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// What the best-games list costs over a full replays folder: 220 recordings (the 200 newest the
// folder keeps and the 20 best of the older ones), most of them three-minute games and a few of an
// hour. Target: the whole list in 100 ms at most. Beside it, the same folder read whole, as a
// watch reads a file, for the difference the two ends make.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "recording/BestGames.h"
#include "recording/ClockGrouping.h"

namespace briquo::recording {
namespace {

namespace fs = std::filesystem;

constexpr int kGames = 220;
constexpr int kHourGames = 5;

Recording gameOf(std::int64_t playedMs, unsigned seed) {
    Recording r;
    r.finished = seed % 3 != 0;
    std::minstd_rand late(seed + 1);
    std::vector<std::int64_t> readings;
    // Three readings a tick, the tick a little late or early as a window's come.
    for (std::int64_t t = 632; t <= 632 + playedMs; t += 40 + static_cast<std::int64_t>(late() % 11)) {
        readings.insert(readings.end(), {t, t, t + 1});
    }
    r.readings = ClockGrouping::of(readings);
    for (int poll = 0; poll < playedMs / 45; poll += 7) {
        r.masks.push_back({poll, static_cast<std::int16_t>(poll % 2 == 0 ? 8 : 0)});
    }
    r.polls = playedMs / 45;
    r.outcome = "STATE t=" + std::to_string(632 + playedMs) +
                " phases=start dialog=0 points=" + std::to_string(seed * 20) +
                " lines=" + std::to_string(seed) +
                " last=0 level=2 fall=8 ticks=1 latch=0 next=6 col=7 row=0 hi=1500 randoms=900\n";
    for (int row = 0; row < 27; ++row) {
        r.outcome += "00000515000000\n";
    }
    r.outcome += "PIECE 000000000006a600000000000\n";
    for (int i = 0; i < 5; ++i) {
        r.outcome += "RANK 1500 torvik\n";
    }
    return r;
}

// The folder, made once for the whole run and removed at its end.
const fs::path& replaysFolder() {
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "briquo-best-games-XXXXXX").string();
        const fs::path made = ::mkdtemp(pattern.data());
        using namespace std::chrono;
        const sys_seconds first = sys_days(2026y / December / 1) + 9h;
        for (int i = 0; i < kGames; ++i) {
            const std::int64_t playedMs = i < kHourGames ? 3'600'000 : 180'000;
            saveRecording(made, gameOf(playedMs, static_cast<unsigned>(i)), first + minutes(10 * i),
                          static_cast<std::int16_t>(i * 20));
        }
        std::atexit([] { fs::remove_all(replaysFolder()); });
        return made;
    }();
    return folder;
}

void BestGamesList(benchmark::State& state) {
    const fs::path& folder = replaysFolder();
    std::uintmax_t bytes = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        bytes += entry.file_size();
    }
    std::size_t listed = 0;
    for (auto _ : state) {
        const std::vector<ListedGame> games = bestGames(folder);
        listed = games.size();
        benchmark::DoNotOptimize(games.data());
    }
    state.counters["games"] = static_cast<double>(listed);
    state.counters["folder_kB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BestGamesList)->Unit(benchmark::kMillisecond);

// Every file of the folder read whole and parsed, as watching each would.
void WholeFilesRead(benchmark::State& state) {
    const fs::path& folder = replaysFolder();
    for (auto _ : state) {
        for (const RecordingEntry& entry : recordingEntries(folder)) {
            const RecordingLoad load = loadRecordingFile((folder / entry.name).string());
            benchmark::DoNotOptimize(load.recording.has_value());
        }
    }
}
BENCHMARK(WholeFilesRead)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace briquo::recording
