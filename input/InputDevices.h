#pragma once

#include <cstdint>

namespace briquo {

// The twelve keys the game polls, named by what they are. Enter is either Enter key and Ctrl
// either Ctrl key.
enum class Key { Z, Space, X, Enter, C, Ctrl, V, Esc, Left, Up, Right, Down };
inline constexpr int kKeyCount = 12;

// Joystick 0's capabilities as one query answers them. result 0 means the joystick answered;
// the ranges are the raw 32-bit values, which the poller reads in its own way.
struct StickCaps {
    std::int16_t result = 0;
    std::uint32_t xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

// Joystick 0's position as one query answers it. result 0 means the position was read; button n
// (from 1) is down at bit value 2^(n-1) of buttons.
struct StickPos {
    std::int16_t result = 0;
    std::uint32_t x = 0, y = 0, buttons = 0;
};

// The world as the poller sees it: the down state of a key as the program last saw it, and
// joystick 0. A poll asks stickCaps() first and stickPos() only when the caps answered.
class InputDevices {
  public:
    virtual ~InputDevices() = default;
    virtual bool isKeyDown(Key key) const = 0;
    virtual StickCaps stickCaps() = 0;
    virtual StickPos stickPos() = 0;
};

}  // namespace briquo
