// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include "input/InputDevices.h"
#include "input/qt/KeyTracker.h"
#include "input/sdl/SdlStick.h"
#include "session/PauseButton.h"

namespace briquo {

// The real keyboard and joystick 0 as the poller asks for them: the keys Qt reported, the stick
// SDL reads.
class LiveDevices : public InputDevices {
  public:
    LiveDevices(const KeyTracker& keys, SdlStick& stick) : keys_(keys), stick_(stick) {}

    bool isKeyDown(Key key) const override { return keys_.isKeyDown(key); }
    std::optional<StickCaps> stickCaps() override { return stick_.caps(); }
    std::optional<StickPos> stickPos() override { return stick_.position(); }

  private:
    const KeyTracker& keys_;
    SdlStick& stick_;
};

// The controller's Start as the session asks for it: there while joystick 0 is open.
class StickStart : public PauseButton {
  public:
    explicit StickStart(SdlStick& stick) : stick_(stick) {}

    bool pressed() override { return stick_.startPressed(); }
    bool present() const override { return stick_.isOpen(); }

  private:
    SdlStick& stick_;
};

}  // namespace briquo
