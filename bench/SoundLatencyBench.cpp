// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// From the moment the game asks for an effect to its sound, through SDL's disk driver, which
// plays into a file at the pace of a real device. Target: 30 ms at most.
//
// BM_EffectToStream times the way to the audio callback that mixes the effect into the buffer the
// driver writes next: the game's own share of the latency, whatever the device. BM_EffectToDiskFile
// times it to the file itself; SDL writes the file through C's buffered streams, 4 KiB at a time,
// which at 16-bit mono 44.1 kHz holds back up to 46 ms that no real device adds.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "audio/sdl/SdlSound.h"

namespace briquo {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// SDL's disk driver into a file of its own for one benchmark.
class DiskDriver {
  public:
    DiskDriver()
        : path_(std::filesystem::temp_directory_path() /
                ("briquo-latency-" + std::to_string(::getpid()) + ".raw")) {
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
    }
    ~DiskDriver() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        ::unsetenv("SDL_AUDIODRIVER");
        ::unsetenv("SDL_DISKAUDIOFILE");
        std::filesystem::remove(path_);
    }
    bool openFile() {
        fd_ = ::open(path_.c_str(), O_RDONLY);
        return fd_ >= 0;
    }
    std::size_t fileSize() const { return static_cast<std::size_t>(::lseek(fd_, 0, SEEK_END)); }
    // Whether any sample from byte offset on is not silence.
    bool soundFrom(std::size_t offset) {
        const std::size_t end = fileSize();
        samples_.resize(end > offset ? (end - offset) / 2 : 0);
        const ssize_t got = ::pread(fd_, samples_.data(), samples_.size() * 2, static_cast<off_t>(offset));
        const auto n = static_cast<std::ptrdiff_t>(std::max<ssize_t>(got, 0) / 2);
        return std::any_of(samples_.begin(), samples_.begin() + n, [](std::int16_t s) { return s != 0; });
    }

  private:
    std::filesystem::path path_;
    int fd_ = -1;
    std::vector<std::int16_t> samples_;
};

// Asks for a wipe step's blip once per iteration, at a moment that falls anywhere within a buffer
// as a tick's moment does, and times it until arrived() says it has come.
void timeEffects(benchmark::State& state, SdlSound& sound, const std::function<bool()>& arrived,
                 const std::function<void()>& before) {
    double worstMs = 0;
    std::this_thread::sleep_for(100ms);  // the stream runs
    for (auto _ : state) {
        std::this_thread::sleep_for(std::chrono::microseconds(1000 + 997 * state.iterations() % 11000));
        before();
        const Clock::time_point asked = Clock::now();
        sound.play(Effect::wipeStep1);
        while (!arrived()) {
            std::this_thread::sleep_for(50us);
        }
        const std::chrono::duration<double> took = Clock::now() - asked;
        state.SetIterationTime(took.count());
        worstMs = std::max(worstMs, took.count() * 1000);
        std::this_thread::sleep_for(60ms);  // the blip is over
    }
    state.counters["worst_ms"] = worstMs;
    state.counters["buffer_samples"] = sound.bufferSamples();
}

void BM_EffectToStream(benchmark::State& state) {
    DiskDriver disk;
    SdlSound sound;
    if (sound.problem()) {
        state.SkipWithError(sound.problem()->c_str());
        return;
    }
    std::uint32_t taken = 0;
    timeEffects(
        state, sound, [&] { return sound.requestsTaken() > taken; }, [&] { taken = sound.requestsTaken(); });
}
BENCHMARK(BM_EffectToStream)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_EffectToDiskFile(benchmark::State& state) {
    DiskDriver disk;
    SdlSound sound;
    if (sound.problem() || !disk.openFile()) {
        state.SkipWithError(sound.problem() ? sound.problem()->c_str() : "no disk audio file");
        return;
    }
    std::size_t before = 0;
    timeEffects(
        state, sound, [&] { return disk.soundFrom(before); }, [&] { before = disk.fileSize(); });
}
BENCHMARK(BM_EffectToDiskFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
}  // namespace briquo
