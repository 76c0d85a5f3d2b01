// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>

#include "input/InputDevices.h"
#include "rules/InputMask.h"

namespace briquo {

// Folds the twelve keys and joystick 0 into one input mask per poll. The joystick is asked anew
// on every poll, so plugging it in or pulling it out takes effect at the next one; without it the
// keyboard alone makes the mask.
class InputPoller : public InputSource {
  public:
    explicit InputPoller(InputDevices& devices) : devices_(devices) {}

    // The whole poll: joystick, buttons, stick deflection, arrow keys, directions.
    std::int16_t readInput() override;
    // The caps query; when it answers, the axis centres are taken from its ranges. True when it
    // answered.
    bool readStickCaps();
    // The position query; stickButtons is cleared first and, when it answers, the position and
    // buttons are taken. True when it answered.
    bool readStick();

    // Poller state: every poll overwrites it before reading it, nothing carries over.
    std::int32_t centreX = 0;  // axis rest values; 32000 while the joystick does not answer
    std::int32_t centreY = 0;
    std::int32_t stickX = 0;  // low 16 bits of the stick's position; 32000 while it does not answer
    std::int32_t stickY = 0;
    std::int32_t deltaX = 0;  // deflection after the dead zone, the clamp and the arrow keys
    std::int32_t deltaY = 0;
    std::int16_t stickButtons = 0;  // stick button n (1 to 11) at bit value 2^n

  private:
    InputDevices& devices_;
};

}  // namespace briquo
