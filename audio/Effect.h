// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace briquo {

// The game's sound effects. Every one is 16-bit mono at kEffectRate, made at build time by
// tools/sounds and embedded in the program as a WAV file named after it.
enum class Effect : std::uint8_t {
    landing,
    // One blip for each of the eight steps of a row's wipe, each a note higher than the last.
    wipeStep1,
    wipeStep2,
    wipeStep3,
    wipeStep4,
    wipeStep5,
    wipeStep6,
    wipeStep7,
    wipeStep8,
    swordStrike,
    levelUp,
    gameOver,
    rankingEntry,
};

inline constexpr std::size_t kEffectCount = 13;
inline constexpr int kWipeStepEffects = 8;
// Samples per second of every effect, and of the stream the game plays them in.
inline constexpr int kEffectRate = 44100;

inline constexpr std::array<Effect, kEffectCount> kEffects = {
    Effect::landing,   Effect::wipeStep1, Effect::wipeStep2,    Effect::wipeStep3, Effect::wipeStep4,
    Effect::wipeStep5, Effect::wipeStep6, Effect::wipeStep7,    Effect::wipeStep8, Effect::swordStrike,
    Effect::levelUp,   Effect::gameOver,  Effect::rankingEntry,
};

inline constexpr std::size_t effectIndex(Effect effect) {
    return static_cast<std::size_t>(effect);
}

// The effect of step (0 to 7) of a row's wipe.
inline constexpr Effect wipeStepEffect(int step) {
    return static_cast<Effect>(effectIndex(Effect::wipeStep1) + static_cast<std::size_t>(step));
}

// The effect's file name without ".wav": "landing", "wipe-step-1", ...
inline constexpr std::string_view effectName(Effect effect) {
    constexpr std::array<std::string_view, kEffectCount> names = {
        "landing",     "wipe-step-1", "wipe-step-2",   "wipe-step-3", "wipe-step-4",
        "wipe-step-5", "wipe-step-6", "wipe-step-7",   "wipe-step-8", "sword-strike",
        "level-up",    "game-over",   "ranking-entry",
    };
    return names[effectIndex(effect)];
}

}  // namespace briquo
