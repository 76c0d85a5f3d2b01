// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "audio/GameSounds.h"

namespace briquo {

std::optional<Effect> effectOf(GameEvent event) {
    switch (event.kind) {
        case GameEvent::Kind::landing:
            return Effect::landing;
        case GameEvent::Kind::wipeStep:
            if (event.step < 0 || event.step >= kWipeStepEffects) {
                return std::nullopt;
            }
            return wipeStepEffect(event.step);
        case GameEvent::Kind::swordStrike:
            return Effect::swordStrike;
        case GameEvent::Kind::levelUp:
            return Effect::levelUp;
        case GameEvent::Kind::gameOver:
            return Effect::gameOver;
        case GameEvent::Kind::rankingEntry:
            return Effect::rankingEntry;
        case GameEvent::Kind::paused:
            return std::nullopt;
    }
    return std::nullopt;
}

void GameSounds::happened(GameEvent event) {
    if (minimised_) {
        return;
    }
    if (event.kind == GameEvent::Kind::paused) {
        mixer_.hush();
    } else if (const std::optional<Effect> effect = effectOf(event)) {
        mixer_.play(*effect);
    }
}

void GameSounds::setMinimised(bool minimised) {
    if (minimised && !minimised_) {
        mixer_.hush();
    }
    minimised_ = minimised;
}

}  // namespace briquo
