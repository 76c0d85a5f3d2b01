// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <optional>

#include "audio/Effect.h"
#include "audio/Mixer.h"
#include "rules/GameEvents.h"

namespace briquo {

// The effect a moment of the game sounds with; none for a pause, which silences instead.
std::optional<Effect> effectOf(GameEvent event);

// What the player hears of the game: each moment's effect on the mixer, and silence from the
// moment the game pauses. While the window is minimised nothing sounds at all.
class GameSounds : public GameEvents {
  public:
    explicit GameSounds(Mixer& mixer) : mixer_(mixer) {}

    void happened(GameEvent event) override;

    // Minimised, what sounds stops, and the game's moments are not heard until the window is back.
    void setMinimised(bool minimised);

  private:
    Mixer& mixer_;
    bool minimised_ = false;
};

}  // namespace briquo
