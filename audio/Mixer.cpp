// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "audio/Mixer.h"

#include <algorithm>
#include <limits>

namespace briquo {

namespace {

constexpr int kGainBits = 15;
constexpr std::int32_t kFullGain = 1 << kGainBits;
constexpr int kFullVolume = 100;
// Mixed in pieces of this many samples, summed at full width before they are scaled and clamped.
constexpr std::size_t kPiece = 256;

std::int32_t gainFor(int percent) {
    const int v = std::clamp(percent, 0, kFullVolume);
    return static_cast<std::int32_t>(static_cast<std::int64_t>(kFullGain) * v * v /
                                     (kFullVolume * kFullVolume));
}

}  // namespace

Mixer::Mixer(EffectSamples effects) : effects_(std::move(effects)), gain_(kFullGain) {}

void Mixer::play(Effect effect) {
    ask(static_cast<Request>(effectIndex(effect)));
}

void Mixer::hush() {
    ask(kHush);
}

void Mixer::setVolume(int percent) {
    gain_.store(gainFor(percent), std::memory_order_relaxed);
}

void Mixer::ask(Request request) {
    const std::uint32_t asked = asked_.load(std::memory_order_relaxed);
    if (asked - taken_.load(std::memory_order_acquire) >= kRequests) {
        return;  // the stream has not come for the last ones yet: this one is lost, not the others
    }
    requests_[asked % kRequests] = request;
    asked_.store(asked + 1, std::memory_order_release);
}

void Mixer::start(Effect effect) {
    const std::vector<std::int16_t>& samples = effects_[effectIndex(effect)];
    if (samples.empty()) {
        return;
    }
    Voice* voice = std::min_element(voices_.begin(), voices_.end(),
                                    [](const Voice& a, const Voice& b) { return a.left() < b.left(); });
    *voice = Voice{samples, 0};
}

void Mixer::mix(std::span<std::int16_t> out) {
    const std::uint32_t asked = asked_.load(std::memory_order_acquire);
    std::uint32_t taken = taken_.load(std::memory_order_relaxed);
    for (; taken != asked; ++taken) {
        const Request request = requests_[taken % kRequests];
        if (request == kHush) {
            voices_.fill(Voice{});
        } else if (request < kEffectCount) {
            start(static_cast<Effect>(request));
        }
    }
    taken_.store(taken, std::memory_order_release);

    const std::int32_t gain = gain_.load(std::memory_order_relaxed);
    for (std::size_t done = 0; done < out.size(); done += kPiece) {
        const std::size_t n = std::min(kPiece, out.size() - done);
        std::array<std::int32_t, kPiece> sum{};
        for (Voice& voice : voices_) {
            const std::size_t m = std::min(n, voice.left());
            for (std::size_t i = 0; i < m; ++i) {
                sum[i] += voice.samples[voice.next + i];
            }
            voice.next += m;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const std::int64_t scaled = static_cast<std::int64_t>(sum[i]) * gain >> kGainBits;
            out[done + i] = static_cast<std::int16_t>(std::clamp<std::int64_t>(
                scaled, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
        }
    }
}

}  // namespace briquo
