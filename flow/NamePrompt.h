// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>

namespace briquo {

// The ranking entry dialog as the game-over tick sees it: opened for the slot the score takes,
// without waiting for it. It later confirms the entry through GameCore::confirmRankEntry, which
// starts the title.
class NamePrompt {
  public:
    virtual ~NamePrompt() = default;
    virtual void openNamePrompt(std::int16_t rankSlot) = 0;
};

}  // namespace briquo
