// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "input/InputDevices.h"
#include "input/qt/KeyTracker.h"
#include "input/sdl/SdlStick.h"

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

}  // namespace briquo
