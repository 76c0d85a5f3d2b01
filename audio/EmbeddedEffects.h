// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <span>

#include "audio/Effect.h"

namespace briquo {

// The effect as the program carries it: a WAV file, made at build time by tools/sounds.
std::span<const unsigned char> embeddedEffect(Effect effect);

}  // namespace briquo
