// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <optional>

#include "input/InputDevices.h"

// SDL's own handle types, declared here so that the game's headers need no SDL include.
struct _SDL_Joystick;
struct _SDL_GameController;

namespace briquo {

// Joystick 0 through SDL2's joystick subsystem alone: no SDL video, no SDL event loop. Joystick 0
// is the first device SDL lists. It may come and go at any time, so each caps query pumps SDL,
// lets go of a device that went away and opens the first one when none is open: plugging in and
// pulling out take effect at the next poll. When SDL cannot start there is simply no joystick.
class SdlStick {
  public:
    SdlStick();
    ~SdlStick();
    SdlStick(const SdlStick&) = delete;
    SdlStick& operator=(const SdlStick&) = delete;

    // The poll's first question. Both axes range over 0 to 65535; empty while no device is open.
    std::optional<StickCaps> caps();
    // The state SDL had at the last caps query: each axis value + 32768, the first four buttons
    // at bit values 1, 2, 4 and 8; a D-pad, as a hat or through a known controller mapping, moves
    // the axes to their ends. Empty while no device is open.
    std::optional<StickPos> position() const;

    // Whether the controller's Start button went down since the last call: one press, one true.
    // The session asks for it in the game's own ticks and, slowly, while paused, when no poll
    // runs, so it pumps SDL itself. Start is the one
    // of the controller mapping; a joystick SDL has no mapping for counts its tenth button, Start
    // on most plain USB pads. Neither is one of the four buttons the game reads, so the pause
    // never shows in the poll. A device plugged in while paused is opened by the next poll.
    bool startPressed();

    // Whether SDL's joystick subsystem started; without it every query answers "no joystick".
    bool started() const { return started_; }
    // Whether a device is open now.
    bool isOpen() const { return joystick_ != nullptr; }

  private:
    void openFirst();
    void close();

    bool started_ = false;
    _SDL_Joystick* joystick_ = nullptr;
    // Set when the device is one SDL knows a controller mapping for: its D-pad comes from there.
    _SDL_GameController* controller_ = nullptr;
    int axes_ = 0;
    int buttons_ = 0;
    int hats_ = 0;
    bool startDown_ = false;  // Start as the last startPressed() saw it
};

}  // namespace briquo
