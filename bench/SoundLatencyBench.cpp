// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// From the moment the game asks for an effect to its sound, through SDL's disk driver, which
// writes what a device would play at the pace of a real device. Target: 30 ms at most.
//
// BM_EffectToDiskDriver reads what the driver writes as it writes it: its file is a terminal in
// raw mode, on which C's buffered streams pass each write on at once, so the time is the game's
// share (the wait for the next buffer, the mixing) and the driver's, and nothing else.
// BM_EffectToDiskFile has the driver write a plain file, as a test does; C's buffered streams then
// hold its output back until 4 KiB are written, which at 16-bit mono 44.1 kHz is 46 ms of sound: a
// delay of the file, not of the sound, that no real device adds.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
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

void useDiskDriver(const std::string& file) {
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
}

void leaveDiskDriver() {
    ::unsetenv("SDL_AUDIODRIVER");
    ::unsetenv("SDL_DISKAUDIOFILE");
}

// Asks for a wipe step's blip once per iteration, at a moment that falls anywhere within a buffer
// as a tick's moment does, and times it until arrived() says it has come; ready() is called just
// before each request.
void timeEffects(benchmark::State& state, Mixer& mixer, const std::function<void()>& ready,
                 const std::function<bool()>& arrived) {
    double worstMs = 0;
    std::this_thread::sleep_for(100ms);  // the stream runs
    for (auto _ : state) {
        std::this_thread::sleep_for(std::chrono::microseconds(1000 + 997 * state.iterations() % 11000));
        ready();
        const Clock::time_point asked = Clock::now();
        mixer.play(Effect::wipeStep1);
        while (!arrived()) {
            std::this_thread::sleep_for(50us);
        }
        const std::chrono::duration<double> took = Clock::now() - asked;
        state.SetIterationTime(took.count());
        worstMs = std::max(worstMs, took.count() * 1000);
        std::this_thread::sleep_for(60ms);  // the blip is over
    }
    state.counters["worst_ms"] = worstMs;
}

// A terminal in raw mode for the driver to write to, and a thread that reads it as it comes and
// notes the first sound after each request.
class DriverOutput {
  public:
    DriverOutput() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
            return;
        }
        path_ = ::ptsname(master_);
        // Held open here, so that the terminal stays raw while the driver opens and closes it.
        follower_ = ::open(path_.c_str(), O_RDWR | O_NOCTTY);
        termios raw{};
        if (follower_ < 0 || ::tcgetattr(follower_, &raw) != 0) {
            return;
        }
        ::cfmakeraw(&raw);
        if (::tcsetattr(follower_, TCSANOW, &raw) != 0) {
            return;
        }
        reader_ = std::thread([this] { read(); });
    }
    ~DriverOutput() {
        stop_ = true;
        if (follower_ >= 0) {
            ::close(follower_);
        }
        if (master_ >= 0) {
            ::close(master_);  // ends the reader's read
        }
        if (reader_.joinable()) {
            reader_.join();
        }
    }
    bool open() const { return reader_.joinable(); }
    const std::string& path() const { return path_; }

    void expect() { waiting_ = true; }
    bool heard() const { return !waiting_; }

  private:
    void read() {
        std::vector<unsigned char> bytes(8192);
        while (!stop_) {
            const ssize_t got = ::read(master_, bytes.data(), bytes.size());
            if (got <= 0) {
                return;
            }
            if (waiting_ &&
                std::any_of(bytes.begin(), bytes.begin() + got, [](unsigned char b) { return b != 0; })) {
                waiting_ = false;
            }
        }
    }

    int master_ = -1;
    int follower_ = -1;
    std::string path_;
    std::thread reader_;
    std::atomic<bool> waiting_ = false;
    std::atomic<bool> stop_ = false;
};

void BM_EffectToDiskDriver(benchmark::State& state) {
    DriverOutput output;
    if (!output.open()) {
        state.SkipWithError("no terminal for the driver to write to");
        return;
    }
    useDiskDriver(output.path());
    {
        SdlSound sound;
        if (sound.problem()) {
            state.SkipWithError(sound.problem()->c_str());
        } else {
            timeEffects(
                state, *sound.mixer(), [&] { output.expect(); }, [&] { return output.heard(); });
            state.counters["buffer_samples"] = sound.bufferSamples();
        }
    }
    leaveDiskDriver();
}
BENCHMARK(BM_EffectToDiskDriver)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

// The driver's file, read as it grows.
class DiskFile {
  public:
    explicit DiskFile(std::filesystem::path path) : path_(std::move(path)) {}
    ~DiskFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        std::filesystem::remove(path_);
    }
    bool open() {
        fd_ = ::open(path_.c_str(), O_RDONLY);
        return fd_ >= 0;
    }
    const std::filesystem::path& path() const { return path_; }
    std::size_t size() const { return static_cast<std::size_t>(::lseek(fd_, 0, SEEK_END)); }
    // Whether any sample from byte offset on is not silence.
    bool soundFrom(std::size_t offset) {
        const std::size_t end = size();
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

void BM_EffectToDiskFile(benchmark::State& state) {
    DiskFile file(std::filesystem::temp_directory_path() /
                  ("briquo-latency-" + std::to_string(::getpid()) + ".raw"));
    useDiskDriver(file.path());
    {
        SdlSound sound;
        if (sound.problem() || !file.open()) {
            state.SkipWithError(sound.problem() ? sound.problem()->c_str() : "no disk audio file");
        } else {
            std::size_t before = 0;
            timeEffects(
                state, *sound.mixer(), [&] { before = file.size(); }, [&] { return file.soundFrom(before); });
        }
    }
    leaveDiskDriver();
}
BENCHMARK(BM_EffectToDiskFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
}  // namespace briquo
