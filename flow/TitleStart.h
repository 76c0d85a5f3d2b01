// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>

#include "ranking/RankingTable.h"

namespace briquo {

// Where a title screen stands before a game: the ranking and what the last game carried over
// into the next one.
struct TitleStart {
    RankingTable ranking;
    std::int16_t rotateLatch = 0;
    std::int16_t linesLast = 0;
    std::int16_t nextKind = 0;
    std::int16_t hiScore = 0;

    bool operator==(const TitleStart&) const = default;
};

}  // namespace briquo
