// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "audio/sdl/SdlSound.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "audio/EmbeddedEffects.h"
#include "tests/support/DiskAudioFile.h"

namespace briquo {
namespace {

using namespace std::chrono_literals;

// SDL's disk driver: what the device plays goes into a file, at the pace of a real device.
class DiskAudio : public testing::Test {
  protected:
    std::vector<std::int16_t> written() const { return file_.samples(); }

    test::DiskAudioFile file_{"briquo-sound"};
};

std::vector<std::int16_t> embeddedSamples(Effect effect) {
    const std::span<const unsigned char> wav = embeddedEffect(effect).subspan(44);
    std::vector<std::int16_t> samples(wav.size() / 2);
    std::memcpy(samples.data(), wav.data(), samples.size() * 2);
    return samples;
}

// The effect reaches the device as it was made, after the silence that was playing before it.
TEST_F(DiskAudio, PlaysTheEmbeddedEffectSampleForSampleAfterSilence) {
    const std::vector<std::int16_t> landing = embeddedSamples(Effect::landing);
    std::vector<std::int16_t> stream;
    {
        SdlSound sound;
        ASSERT_FALSE(sound.problem()) << *sound.problem();
        EXPECT_EQ(sound.bufferSamples(), 512);
        sound.mixer()->play(Effect::landing);
        // Waited for, with a generous limit: the disk driver writes in real time.
        const auto limit = std::chrono::steady_clock::now() + 20s;
        while ((stream = written()).size() < landing.size() * 4 && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(20ms);
        }
    }
    const auto first = std::find_if(stream.begin(), stream.end(), [](std::int16_t s) { return s != 0; });
    ASSERT_GE(stream.end() - first, static_cast<std::ptrdiff_t>(landing.size()))
        << "the stream holds " << stream.size() << " samples";
    // The effect's own first samples may be 0: it starts where they are, at most one buffer in.
    const auto start = std::search(stream.begin(), stream.end(), landing.begin(), landing.end());
    ASSERT_NE(start, stream.end()) << "the landing is not in the stream";
    EXPECT_TRUE(std::all_of(stream.begin(), start, [](std::int16_t s) { return s == 0; }));
    EXPECT_TRUE(std::all_of(start + static_cast<std::ptrdiff_t>(landing.size()), stream.end(),
                            [](std::int16_t s) { return s == 0; }));
}

// Turned off, the subsystem stops: a game whose sound went off costs again what a silent one does.
TEST_F(DiskAudio, StopsSdlAudioWhenDestroyed) {
    {
        SdlSound sound;
        ASSERT_FALSE(sound.problem()) << *sound.problem();
        EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

// Where no device can be had, the sound says why in one line and plays nothing; the caller goes
// on silent.
TEST(SdlSound, WithoutADeviceSaysWhyInOneLineAndPlaysNothing) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        SdlSound sound;
        ASSERT_TRUE(sound.problem());
        EXPECT_FALSE(sound.problem()->empty());
        EXPECT_EQ(sound.problem()->find('\n'), std::string::npos) << *sound.problem();
        EXPECT_EQ(sound.mixer(), nullptr);
    }
    ::unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
}  // namespace briquo
