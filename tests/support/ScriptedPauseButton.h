// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include "session/PauseButton.h"

namespace briquo::test {

// A controller's Start from a test: each press the test queues is seen by one ask, and the test
// says whether a controller is there at all.
class ScriptedPauseButton : public PauseButton {
  public:
    bool pressed() override {
        ++asks;
        if (presses == 0) {
            return false;
        }
        --presses;
        return true;
    }
    bool present() const override { return there; }

    int presses = 0;
    bool there = false;
    int asks = 0;
};

}  // namespace briquo::test
