// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>

#include "rules/Game.h"

namespace briquo::test {

// Input from a test: the mask returned by every readInput until the test sets another.
class ScriptedInput : public InputSource {
  public:
    std::int16_t readInput() override {
        ++reads;
        return mask;
    }
    std::int16_t mask = 0;
    int reads = 0;
};

}  // namespace briquo::test
