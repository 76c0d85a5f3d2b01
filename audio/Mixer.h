// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

#include "audio/Effect.h"

namespace briquo {

// Every effect as the stream plays it: 16-bit mono samples at the stream's rate.
using EffectSamples = std::array<std::vector<std::int16_t>, kEffectCount>;

// Mixes the effects the game asks for into a stream of samples. The game's thread asks (play,
// hush, the volume) and the audio thread mixes; neither ever waits for the other: requests pass
// through a fixed ring, and mixing allocates nothing and takes no lock, so it can run in an audio
// callback. One thread asks, one thread mixes.
class Mixer {
  public:
    // Effects sounding at once; one more takes the place of the one nearest its end.
    static constexpr std::size_t kVoices = 8;
    // Requests held between two buffers; more than that are dropped.
    static constexpr std::size_t kRequests = 64;

    // The effects are the mixer's from now on, and never change: the stream reads them.
    explicit Mixer(EffectSamples effects);

    // The game's thread. The effect starts with the next buffer.
    void play(Effect effect);
    // Whatever sounds stops with the next buffer; what is asked after it plays.
    void hush();
    // 0 (silent) to 100 (the effects as made). The loudness follows its square, so that each
    // step of the range changes it by about as much as the next.
    void setVolume(int percent);

    // The audio thread: out filled with what sounds now, silence where nothing does.
    void mix(std::span<std::int16_t> out);

  private:
    // One request through the ring: an effect's index, or kHush.
    using Request = std::uint8_t;
    static constexpr Request kHush = 0xff;

    struct Voice {
        std::span<const std::int16_t> samples;  // empty when the voice is free
        std::size_t next = 0;
        std::size_t left() const { return samples.size() - next; }
    };

    void ask(Request request);
    void start(Effect effect);

    const EffectSamples effects_;
    std::array<Request, kRequests> requests_{};
    std::atomic<std::uint32_t> asked_ = 0;  // requests written, by the game's thread
    std::atomic<std::uint32_t> taken_ = 0;  // requests read, by the audio thread
    std::atomic<std::int32_t> gain_;        // the volume as a factor in 1/32768ths
    std::array<Voice, kVoices> voices_{};   // the audio thread's alone
};

}  // namespace briquo
