// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// What each effect is made of. They are short and in one key (C major), so that any of them may
// sound over another; the frequent ones are the quietest.
#include "tools/sounds/Recipes.h"

#include "tools/sounds/Synth.h"

namespace briquo::sounds {

namespace {

// Equal-tempered pitches, in hertz.
constexpr double C3 = 130.81, G3 = 196.00;
constexpr double C4 = 261.63, Eb4 = 311.13, G4 = 392.00;
constexpr double C5 = 523.25, D5 = 587.33, E5 = 659.26, G5 = 783.99, A5 = 880.00;
constexpr double C6 = 1046.50, D6 = 1174.66, E6 = 1318.51;

// The wipe climbs a pentatonic scale, a note a step, as the bar grows across the row.
constexpr double kWipeNotes[kWipeStepEffects] = {C5, D5, E5, G5, A5, C6, D6, E6};

// A soft thud: a low tone that drops as it dies, over a click of noise.
Samples landing() {
    Samples s;
    addTone(s, {.lengthS = 0.11, .hz = 190, .toHz = 65, .attackS = 0.001, .halfLifeS = 0.022});
    addTone(s, {.lengthS = 0.05,
                .hz = 380,
                .toHz = 130,
                .wave = Wave::triangle,
                .level = 0.25,
                .attackS = 0.001,
                .halfLifeS = 0.01});
    addNoise(s, {.lengthS = 0.012,
                 .level = 0.5,
                 .attackS = 0.0005,
                 .halfLifeS = 0.003,
                 .lowHz = 200,
                 .highHz = 2500,
                 .seed = 1});
    return s;
}

// A short bright blip; eight of them, one every 25 ms, run up the scale.
Samples wipeStep(int step) {
    const double hz = kWipeNotes[step];
    Samples s;
    addTone(s, {.lengthS = 0.05, .hz = hz, .wave = Wave::square, .attackS = 0.002, .halfLifeS = 0.012});
    addTone(s, {.lengthS = 0.05,
                .hz = 2 * hz,
                .wave = Wave::triangle,
                .level = 0.2,
                .attackS = 0.002,
                .halfLifeS = 0.008});
    return s;
}

// A blade: a swish of high noise, then the ring of metal (partials that are not harmonics of one
// another), over a dull blow.
Samples swordStrike() {
    Samples s;
    addNoise(s, {.lengthS = 0.09,
                 .level = 0.6,
                 .attackS = 0.012,
                 .halfLifeS = 0.02,
                 .lowHz = 2500,
                 .highHz = 9000,
                 .seed = 7});
    addTone(s, {.lengthS = 0.08, .hz = 140, .toHz = 60, .level = 0.5, .attackS = 0.001, .halfLifeS = 0.02});
    struct Partial {
        double hz, level, halfLifeS;
    };
    constexpr Partial ring[] = {
        {1480, 0.7, 0.18}, {2217, 0.55, 0.14}, {2998, 0.45, 0.12}, {3729, 0.3, 0.09}, {4986, 0.2, 0.06},
    };
    for (const Partial& p : ring) {
        addTone(s, {.startS = 0.01,
                    .lengthS = 0.6,
                    .hz = p.hz,
                    .level = p.level,
                    .attackS = 0.001,
                    .halfLifeS = p.halfLifeS});
    }
    return s;
}

// Up the major chord to the octave, the last note held with a little vibrato.
Samples levelUp() {
    Samples s;
    constexpr double notes[] = {C5, E5, G5};
    for (int i = 0; i < 3; ++i) {
        addTone(s, {.startS = 0.07 * i,
                    .lengthS = 0.2,
                    .hz = notes[i],
                    .wave = Wave::square,
                    .level = 0.7,
                    .attackS = 0.003,
                    .halfLifeS = 0.07});
    }
    addTone(s, {.startS = 0.21,
                .lengthS = 0.4,
                .hz = C6,
                .wave = Wave::square,
                .level = 0.7,
                .attackS = 0.003,
                .halfLifeS = 0.12,
                .vibratoHz = 6,
                .vibratoDepth = 0.006});
    addTone(s, {.startS = 0.21,
                .lengthS = 0.4,
                .hz = 2 * C6,
                .wave = Wave::triangle,
                .level = 0.15,
                .attackS = 0.003,
                .halfLifeS = 0.1});
    return s;
}

// Down the minor chord, then a low note that sags as it fades.
Samples gameOver() {
    Samples s;
    constexpr double notes[] = {G4, Eb4, C4};
    for (int i = 0; i < 3; ++i) {
        addTone(s, {.startS = 0.2 * i,
                    .lengthS = 0.26,
                    .hz = notes[i],
                    .wave = Wave::triangle,
                    .level = 0.8,
                    .attackS = 0.004,
                    .halfLifeS = 0.09});
        addTone(s, {.startS = 0.2 * i,
                    .lengthS = 0.26,
                    .hz = notes[i],
                    .wave = Wave::square,
                    .level = 0.15,
                    .attackS = 0.004,
                    .halfLifeS = 0.06});
    }
    addTone(s, {.startS = 0.62,
                .lengthS = 0.8,
                .hz = C3,
                .toHz = 123.47,
                .wave = Wave::triangle,
                .level = 1,
                .attackS = 0.006,
                .halfLifeS = 0.25});
    addTone(s, {.startS = 0.62,
                .lengthS = 0.8,
                .hz = G3,
                .toHz = 185.0,
                .wave = Wave::triangle,
                .level = 0.35,
                .attackS = 0.006,
                .halfLifeS = 0.2});
    return s;
}

// A short fanfare: three quick notes up to a held chord.
Samples rankingEntry() {
    Samples s;
    constexpr double notes[] = {G4, C5, E5};
    for (int i = 0; i < 3; ++i) {
        addTone(s, {.startS = 0.08 * i,
                    .lengthS = 0.12,
                    .hz = notes[i],
                    .wave = Wave::square,
                    .level = 0.6,
                    .attackS = 0.003,
                    .halfLifeS = 0.06});
    }
    addTone(s, {.startS = 0.26,
                .lengthS = 0.7,
                .hz = G5,
                .wave = Wave::square,
                .level = 0.6,
                .attackS = 0.004,
                .halfLifeS = 0.3,
                .vibratoHz = 5.5,
                .vibratoDepth = 0.008});
    addTone(s, {.startS = 0.26,
                .lengthS = 0.7,
                .hz = E5,
                .wave = Wave::triangle,
                .level = 0.45,
                .attackS = 0.004,
                .halfLifeS = 0.3});
    addTone(s, {.startS = 0.26,
                .lengthS = 0.7,
                .hz = C5,
                .wave = Wave::triangle,
                .level = 0.45,
                .attackS = 0.004,
                .halfLifeS = 0.3});
    return s;
}

}  // namespace

std::vector<std::int16_t> makeEffect(Effect effect) {
    // How loud each is at its peak, in dB below full scale: the blips of a wipe come forty a
    // second and the landings every second or so, the rest now and then.
    constexpr double kWipePeakDb = 15;
    constexpr double kLandingPeakDb = 9;
    constexpr double kEventPeakDb = 7;
    switch (effect) {
        case Effect::landing:
            return toPcm(landing(), kLandingPeakDb);
        case Effect::swordStrike:
            return toPcm(swordStrike(), kEventPeakDb);
        case Effect::levelUp:
            return toPcm(levelUp(), kEventPeakDb);
        case Effect::gameOver:
            return toPcm(gameOver(), kEventPeakDb);
        case Effect::rankingEntry:
            return toPcm(rankingEntry(), kEventPeakDb);
        default:
            return toPcm(wipeStep(static_cast<int>(effectIndex(effect) - effectIndex(Effect::wipeStep1))),
                         kWipePeakDb);
    }
}

}  // namespace briquo::sounds
