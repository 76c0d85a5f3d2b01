// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "audio/EmbeddedEffects.h"
#include "tests/support/CaseName.h"

namespace briquo {
namespace {

struct Wav {
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t bits = 0;
    std::vector<std::int16_t> samples;
};

std::uint32_t littleEndian(std::span<const unsigned char> bytes, std::size_t at, int n) {
    std::uint32_t value = 0;
    for (int i = n - 1; i >= 0; --i) {
        value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

// The canonical 44-byte header the generator writes, then the samples.
Wav readWav(std::span<const unsigned char> bytes) {
    Wav wav;
    if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(&bytes[8], "WAVEfmt ", 8) != 0 || std::memcmp(&bytes[36], "data", 4) != 0 ||
        littleEndian(bytes, 40, 4) != bytes.size() - 44) {
        return wav;
    }
    wav.format = static_cast<std::uint16_t>(littleEndian(bytes, 20, 2));
    wav.channels = static_cast<std::uint16_t>(littleEndian(bytes, 22, 2));
    wav.rate = littleEndian(bytes, 24, 4);
    wav.bits = static_cast<std::uint16_t>(littleEndian(bytes, 34, 2));
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
        wav.samples.push_back(static_cast<std::int16_t>(littleEndian(bytes, at, 2)));
    }
    return wav;
}

double dbOfFullScale(double amplitude) {
    return 20 * std::log10(amplitude / 32768);
}

class EmbeddedEffect : public testing::TestWithParam<Effect> {};

// Each effect is a short 16-bit mono PCM file at the stream's rate, loud enough to hear and with
// room below full scale, so that a few at once seldom clip; it starts and ends in silence, with
// no click, and has no offset that would thump as it starts.
TEST_P(EmbeddedEffect, IsShortQuietEnoughAndStartsAndEndsInSilence) {
    const Wav wav = readWav(embeddedEffect(GetParam()));
    EXPECT_EQ(wav.format, 1);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.rate, static_cast<std::uint32_t>(kEffectRate));
    EXPECT_EQ(wav.bits, 16);
    ASSERT_FALSE(wav.samples.empty());

    const double seconds = static_cast<double>(wav.samples.size()) / kEffectRate;
    EXPECT_GE(seconds, 0.03);
    EXPECT_LE(seconds, 1.5);

    double peak = 0;
    double sum = 0;
    for (const std::int16_t s : wav.samples) {
        peak = std::max(peak, std::abs(static_cast<double>(s)));
        sum += s;
    }
    EXPECT_LE(dbOfFullScale(peak), -6.0);
    EXPECT_GE(dbOfFullScale(peak), -20.0);
    EXPECT_LT(std::abs(sum / static_cast<double>(wav.samples.size())), 0.01 * 32768);
    constexpr int kSilence = 100;  // -50 dB
    EXPECT_LE(std::abs(wav.samples.front()), kSilence);
    EXPECT_LE(std::abs(wav.samples.back()), kSilence);
}

INSTANTIATE_TEST_SUITE_P(Effects, EmbeddedEffect, testing::ValuesIn(kEffects),
                         [](const testing::TestParamInfo<Effect>& info) {
                             std::string name(effectName(info.param));
                             std::erase(name, '-');
                             return name;
                         });

// The wipe climbs: each step's blip is pitched above the one before it.
TEST(EmbeddedEffects, EachWipeStepIsHigherThanTheLast) {
    int lastCrossings = 0;
    for (int step = 0; step < kWipeStepEffects; ++step) {
        const Wav wav = readWav(embeddedEffect(wipeStepEffect(step)));
        int crossings = 0;
        for (std::size_t i = 1; i < wav.samples.size(); ++i) {
            crossings += (wav.samples[i - 1] < 0) != (wav.samples[i] < 0);
        }
        EXPECT_GT(crossings, lastCrossings) << "step " << step + 1;
        lastCrossings = crossings;
    }
}

}  // namespace
}  // namespace briquo
