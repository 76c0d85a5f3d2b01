// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "tools/sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/Effect.h"

namespace briquo::sounds {

namespace {

constexpr double kRate = kEffectRate;
constexpr double kTwoPi = 2 * std::numbers::pi;
// Harmonics above this are left out: the waves stay free of aliasing and mellow enough for a
// small loudspeaker.
constexpr double kHarmonicLimitHz = 8000;
// Every voice ends on a short fade, so that none stops with a click.
constexpr double kFadeOutS = 0.004;

// The envelope at t seconds into a voice of the given length.
double envelope(double t, double lengthS, double attackS, double halfLifeS) {
    const double rise = attackS > 0 ? std::min(1.0, t / attackS) : 1.0;
    const double fall = std::exp2(-std::max(0.0, t - attackS) / halfLifeS);
    const double fade = std::clamp((lengthS - t) / kFadeOutS, 0.0, 1.0);
    return rise * fall * fade;
}

// The wave at phase (radians) for a pitch of hz: its harmonics summed up to the limit.
double waveAt(Wave wave, double phase, double hz) {
    if (wave == Wave::sine) {
        return std::sin(phase);
    }
    double sum = 0;
    for (int n = 1; n * hz < kHarmonicLimitHz; n += 2) {
        if (wave == Wave::square) {
            sum += std::sin(n * phase) / n;
        } else {
            const double sign = (n / 2) % 2 == 0 ? 1.0 : -1.0;
            sum += sign * std::sin(n * phase) / (n * n);
        }
    }
    // Scaled so that each wave's peak is about 1.
    return wave == Wave::square ? sum * 4 / std::numbers::pi
                                : sum * 8 / (std::numbers::pi * std::numbers::pi);
}

std::size_t firstSample(double startS) {
    return static_cast<std::size_t>(std::lround(startS * kRate));
}

void makeRoom(Samples& out, std::size_t end) {
    if (out.size() < end) {
        out.resize(end, 0.0);
    }
}

// A one-pole filter: low-pass at hz, or, subtracted from its input, high-pass.
class OnePole {
  public:
    explicit OnePole(double hz) : a_(1 - std::exp(-kTwoPi * hz / kRate)) {}
    double lowPass(double x) { return y_ += a_ * (x - y_); }
    double highPass(double x) { return x - lowPass(x); }

  private:
    double a_;
    double y_ = 0;
};

}  // namespace

void addTone(Samples& out, const Tone& tone) {
    const std::size_t first = firstSample(tone.startS);
    const auto count = static_cast<std::size_t>(std::lround(tone.lengthS * kRate));
    makeRoom(out, first + count);
    const double toHz = tone.toHz > 0 ? tone.toHz : tone.hz;
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The glide is even in pitch, not in hertz: each moment moves by the same interval.
        double hz = tone.hz * std::pow(toHz / tone.hz, t / tone.lengthS);
        hz *= 1 + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoHz * t);
        out[first + i] += tone.level * envelope(t, tone.lengthS, tone.attackS, tone.halfLifeS) *
                          waveAt(tone.wave, phase, hz);
        phase = std::fmod(phase + kTwoPi * hz / kRate, kTwoPi);
    }
}

void addNoise(Samples& out, const Noise& noise) {
    const std::size_t first = firstSample(noise.startS);
    const auto count = static_cast<std::size_t>(std::lround(noise.lengthS * kRate));
    makeRoom(out, first + count);
    // Two poles on each side give the band a steeper edge than one.
    OnePole below1(noise.lowHz), below2(noise.lowHz), above1(noise.highHz), above2(noise.highHz);
    std::uint32_t state = noise.seed != 0 ? noise.seed : 1;
    for (std::size_t i = 0; i < count; ++i) {
        // xorshift32: the same noise on every machine.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const double white = static_cast<double>(state) / 2147483648.0 - 1.0;
        const double band = above2.lowPass(above1.lowPass(below2.highPass(below1.highPass(white))));
        const double t = static_cast<double>(i) / kRate;
        out[first + i] += noise.level * envelope(t, noise.lengthS, noise.attackS, noise.halfLifeS) * band;
    }
}

std::vector<std::int16_t> toPcm(const Samples& samples, double peakDb) {
    double loudest = 0;
    for (const double s : samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    const double scale = loudest > 0 ? std::pow(10.0, -peakDb / 20) * 32767 / loudest : 0;
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    for (const double s : samples) {
        pcm.push_back(static_cast<std::int16_t>(std::lround(std::clamp(s * scale, -32767.0, 32767.0))));
    }
    return pcm;
}

}  // namespace briquo::sounds
