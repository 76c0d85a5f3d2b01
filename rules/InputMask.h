// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>

namespace briquo {

// Bits of the input mask that one poll produces. The rules test single bits and also compare the
// whole mask (exactly inButton1, exactly inUp, exactly 0), so every bit counts.
namespace input {
inline constexpr std::int16_t inLeft = 1;
inline constexpr std::int16_t inUp = 2;
inline constexpr std::int16_t inRight = 4;
inline constexpr std::int16_t inDown = 8;
inline constexpr std::int16_t inButton1 = 16;
inline constexpr std::int16_t inButton2 = 32;
inline constexpr std::int16_t inButton3 = 64;
inline constexpr std::int16_t inButton4 = 128;
}  // namespace input

// Where a tick reads the player's input: once per tick of the main and title phases.
class InputSource {
  public:
    virtual ~InputSource() = default;
    virtual std::int16_t readInput() = 0;
};

}  // namespace briquo
