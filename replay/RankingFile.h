// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <optional>
#include <string>

#include "ranking/RankingTable.h"

namespace briquo::replay {

struct RankingLoad {
    RankingTable table;
    std::optional<std::string> error;  // the file could not be read at all
};

// The ranking the game loads from the score file at path, defaults included. The file is only
// read: a replay never changes a player's ranking.
RankingLoad loadRankingFile(const std::string& path);

}  // namespace briquo::replay
