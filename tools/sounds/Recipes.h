// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>
#include <vector>

#include "audio/Effect.h"

namespace briquo::sounds {

// The effect as the game plays it: 16-bit samples at kEffectRate.
std::vector<std::int16_t> makeEffect(Effect effect);

}  // namespace briquo::sounds
