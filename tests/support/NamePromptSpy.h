// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>

#include "flow/NamePrompt.h"

namespace briquo::test {

// A name prompt that counts its openings.
class NamePromptSpy : public NamePrompt {
  public:
    void openNamePrompt(std::int16_t rankSlot) override {
        ++opened;
        slot = rankSlot;
    }
    int opened = 0;
    std::int16_t slot = -1;  // the slot of the latest opening
};

}  // namespace briquo::test
