// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>
#include <optional>

namespace briquo {

// The twelve keys the game polls, named by what they are. Enter is either Enter key and Ctrl
// either Ctrl key.
enum class Key { Z, Space, X, Enter, C, Ctrl, V, Esc, Left, Up, Right, Down };
inline constexpr int kKeyCount = 12;

// Joystick 0's capabilities as one query answers them: the ranges are the raw 32-bit values, which
// the poller reads in its own way.
struct StickCaps {
    std::uint32_t xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

// Joystick 0's position as one query answers it: button n (from 1) is down at bit value 2^(n-1)
// of buttons.
struct StickPos {
    std::uint32_t x = 0, y = 0, buttons = 0;
};

// The world as the poller sees it: the down state of a key as the program last saw it, and
// joystick 0. A poll asks stickCaps() first and stickPos() only when the caps answered; either is
// empty while joystick 0 does not answer.
class InputDevices {
  public:
    virtual ~InputDevices() = default;
    virtual bool isKeyDown(Key key) const = 0;
    virtual std::optional<StickCaps> stickCaps() = 0;
    virtual std::optional<StickPos> stickPos() = 0;
};

}  // namespace briquo
