// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <array>
#include <initializer_list>
#include <optional>

#include "input/InputDevices.h"

namespace briquo::test {

// Joystick 0 as the customary device reports it: both axes 0 to 65535, so both centres are 32768.
inline constexpr StickCaps kCustomaryCaps{.xMin = 0, .xMax = 65535, .yMin = 0, .yMax = 65535};
// What the caps query answers when joystick 0 is not plugged in: nothing.
inline constexpr std::optional<StickCaps> kNoStickCaps = std::nullopt;

// Keys and joystick 0 from a test: the keys it holds and the answers it scripts, with a count of
// the queries made.
class ScriptedDevices : public InputDevices {
  public:
    bool isKeyDown(Key key) const override { return held[static_cast<int>(key)]; }
    std::optional<StickCaps> stickCaps() override {
        ++capsQueries;
        return caps;
    }
    std::optional<StickPos> stickPos() override {
        ++posQueries;
        return pos;
    }

    void hold(std::initializer_list<Key> keys) {
        for (const Key key : keys) {
            held[static_cast<int>(key)] = true;
        }
    }

    std::array<bool, kKeyCount> held{};
    std::optional<StickCaps> caps = kNoStickCaps;
    std::optional<StickPos> pos = StickPos{};
    int capsQueries = 0;
    int posQueries = 0;
};

}  // namespace briquo::test
