// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>
#include <vector>

// The few voices the effects are made of: tones that glide and die away, and bands of noise.
// Everything is computed, nothing recorded, so a build makes the same effects every time.
namespace briquo::sounds {

// One channel at the effects' rate, full scale at ±1.
using Samples = std::vector<double>;

enum class Wave {
    sine,
    triangle,  // soft and hollow: odd harmonics falling with their square
    square,    // bright: odd harmonics falling with their number
};

// A note: it starts at startS, rises over attackS, then halves every halfLifeS and is faded out
// by startS + lengthS. Its pitch glides from hz to toHz over its length (toHz 0: no glide), and a
// vibrato swings it by vibratoDepth (a fraction of the pitch) vibratoHz times a second.
struct Tone {
    double startS = 0;
    double lengthS = 0.1;
    double hz = 440;
    double toHz = 0;
    Wave wave = Wave::sine;
    double level = 1;
    double attackS = 0.002;
    double halfLifeS = 0.05;
    double vibratoHz = 0;
    double vibratoDepth = 0;
};

// White noise through a band from lowHz to highHz, with the same envelope as a tone. The seed
// picks the noise, so that two bursts of one effect differ and every build has the same ones.
struct Noise {
    double startS = 0;
    double lengthS = 0.05;
    double level = 1;
    double attackS = 0.001;
    double halfLifeS = 0.02;
    double lowHz = 100;
    double highHz = 5000;
    std::uint32_t seed = 1;
};

void addTone(Samples& out, const Tone& tone);
void addNoise(Samples& out, const Noise& noise);

// The samples scaled so that the loudest is peakDb below full scale, rounded to 16 bits.
std::vector<std::int16_t> toPcm(const Samples& samples, double peakDb);

}  // namespace briquo::sounds
