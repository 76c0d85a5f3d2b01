// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "audio/Mixer.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/CaseName.h"

namespace briquo {
namespace {

using Stream = std::vector<std::int16_t>;

// A few tiny effects whose samples tell them apart in the mix.
EffectSamples tinyEffects() {
    EffectSamples effects;
    effects[effectIndex(Effect::landing)] = {1000, 2000, 3000};
    effects[effectIndex(Effect::swordStrike)] = {30000, -30000};
    effects[effectIndex(Effect::levelUp)] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    effects[effectIndex(Effect::gameOver)] = {10, 10, 10, 10, 10};
    effects[effectIndex(Effect::rankingEntry)] = {1000, 1000, 1000};
    return effects;
}

// The next buffer of n samples the stream asks for.
Stream next(Mixer& mixer, std::size_t n) {
    Stream out(n, -1);
    mixer.mix(out);
    return out;
}

// What is asked for plays from the next buffer on, sample for sample, and silence fills the rest.
TEST(Mixer, PlaysAnEffectFromTheNextBufferOnAndSilenceAroundIt) {
    Mixer mixer(tinyEffects());
    EXPECT_EQ(next(mixer, 4), Stream(4, 0));
    mixer.play(Effect::landing);
    EXPECT_EQ(next(mixer, 2), (Stream{1000, 2000}));
    EXPECT_EQ(next(mixer, 3), (Stream{3000, 0, 0}));
}

// Effects at once add up; past full scale the sum stops at it instead of wrapping round.
TEST(Mixer, AddsEffectsThatSoundAtOnceAndClampsAtFullScale) {
    Mixer mixer(tinyEffects());
    mixer.play(Effect::landing);
    mixer.play(Effect::gameOver);
    EXPECT_EQ(next(mixer, 4), (Stream{1010, 2010, 3010, 10}));

    mixer.play(Effect::swordStrike);
    mixer.play(Effect::swordStrike);
    EXPECT_EQ(next(mixer, 2), (Stream{32767, -32768}));
}

struct VolumeCase {
    const char* rule;
    int percent;
    std::int16_t sample;  // what 30000 comes out as
};

class MixerVolume : public testing::TestWithParam<VolumeCase> {};

// Loudness goes with the square of the volume; the range ends at 0 and 100.
TEST_P(MixerVolume, ScalesTheMixByTheSquareOfTheVolume) {
    Mixer mixer(tinyEffects());
    mixer.setVolume(GetParam().percent);
    mixer.play(Effect::swordStrike);
    EXPECT_EQ(next(mixer, 1), Stream{GetParam().sample});
}

INSTANTIATE_TEST_SUITE_P(Volumes, MixerVolume,
                         testing::Values(VolumeCase{"the effects as made at 100", 100, 30000},
                                         VolumeCase{"a quarter at 50", 50, 7500},
                                         VolumeCase{"silence at 0", 0, 0},
                                         VolumeCase{"no louder above 100", 250, 30000},
                                         VolumeCase{"silence below 0", -5, 0}),
                         test::RuleName());

// A hush stops whatever sounds, but not what is asked for after it, even before the stream
// comes for either.
TEST(Mixer, HushStopsWhatSoundsButNotWhatIsAskedAfterIt) {
    Mixer mixer(tinyEffects());
    mixer.play(Effect::levelUp);
    EXPECT_EQ(next(mixer, 2), (Stream{1, 1}));
    mixer.hush();
    EXPECT_EQ(next(mixer, 2), (Stream{0, 0}));

    mixer.play(Effect::levelUp);
    mixer.hush();
    mixer.play(Effect::landing);
    EXPECT_EQ(next(mixer, 4), (Stream{1000, 2000, 3000, 0}));
}

// With every voice busy, a new effect takes the place of the one nearest its end.
TEST(Mixer, ANewEffectTakesThePlaceOfTheOneNearestItsEnd) {
    Mixer mixer(tinyEffects());
    mixer.play(Effect::rankingEntry);
    EXPECT_EQ(next(mixer, 1), Stream{1000});  // two samples of it left
    for (std::size_t i = 1; i < Mixer::kVoices; ++i) {
        mixer.play(Effect::levelUp);
    }
    mixer.play(Effect::gameOver);
    // Seven level-ups and the game over; the ranking entry is gone.
    EXPECT_EQ(next(mixer, 3), (Stream{17, 17, 17}));
}

// Requests that come faster than the stream takes them are dropped once the ring is full; those
// it holds are played as asked.
TEST(Mixer, DropsRequestsBeyondTheRingAndKeepsTheOthers) {
    Mixer mixer(tinyEffects());
    mixer.hush();
    for (std::size_t i = 1; i < Mixer::kRequests; ++i) {
        mixer.play(Effect::gameOver);
    }
    mixer.play(Effect::swordStrike);  // no room left
    EXPECT_EQ(next(mixer, 2), (Stream{80, 80}));
    mixer.play(Effect::landing);
    EXPECT_EQ(next(mixer, 1), Stream{1070});  // in the place of one game over
}

}  // namespace
}  // namespace briquo
