// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "audio/GameSounds.h"

#include <gtest/gtest.h>

#include <vector>

namespace briquo {
namespace {

using Kind = GameEvent::Kind;

// Each effect a long run of one sample of its own, 100 plus its number: a mix tells which sounds.
EffectSamples numberedEffects() {
    EffectSamples effects;
    for (const Effect effect : kEffects) {
        effects[effectIndex(effect)].assign(64, static_cast<std::int16_t>(100 + effectIndex(effect)));
    }
    return effects;
}

std::int16_t nextSample(Mixer& mixer) {
    std::int16_t sample = -1;
    mixer.mix(std::span(&sample, 1));
    return sample;
}

std::int16_t soundOf(Effect effect) {
    return static_cast<std::int16_t>(100 + effectIndex(effect));
}

// Every moment sounds with its own effect, each wipe step with its own note.
TEST(GameSounds, EachMomentSoundsWithItsOwnEffect) {
    struct Heard {
        GameEvent event;
        Effect effect;
    };
    const Heard cases[] = {
        {{Kind::landing}, Effect::landing},         {{Kind::wipeStep, 0}, Effect::wipeStep1},
        {{Kind::wipeStep, 3}, Effect::wipeStep4},   {{Kind::wipeStep, 7}, Effect::wipeStep8},
        {{Kind::swordStrike}, Effect::swordStrike}, {{Kind::levelUp}, Effect::levelUp},
        {{Kind::gameOver}, Effect::gameOver},       {{Kind::rankingEntry}, Effect::rankingEntry},
    };
    for (const Heard& c : cases) {
        Mixer mixer(numberedEffects());
        GameSounds sounds(mixer);
        sounds.happened(c.event);
        EXPECT_EQ(nextSample(mixer), soundOf(c.effect)) << effectName(c.effect);
    }
}

// A pause silences at once what still sounds; the game's next moment sounds again.
TEST(GameSounds, APauseSilencesWhatSounds) {
    Mixer mixer(numberedEffects());
    GameSounds sounds(mixer);
    sounds.happened({Kind::gameOver});
    EXPECT_EQ(nextSample(mixer), soundOf(Effect::gameOver));
    sounds.happened({Kind::paused});
    EXPECT_EQ(nextSample(mixer), 0);
    sounds.happened({Kind::landing});
    EXPECT_EQ(nextSample(mixer), soundOf(Effect::landing));
}

// Minimised, nothing sounds: what sounded stops, and what happens meanwhile is not heard, even
// after the window is back.
TEST(GameSounds, NothingSoundsWhileMinimised) {
    Mixer mixer(numberedEffects());
    GameSounds sounds(mixer);
    sounds.happened({Kind::rankingEntry});
    sounds.setMinimised(true);
    EXPECT_EQ(nextSample(mixer), 0);
    sounds.happened({Kind::landing});
    EXPECT_EQ(nextSample(mixer), 0);
    sounds.setMinimised(false);
    EXPECT_EQ(nextSample(mixer), 0);
    sounds.happened({Kind::levelUp});
    EXPECT_EQ(nextSample(mixer), soundOf(Effect::levelUp));
}

}  // namespace
}  // namespace briquo
