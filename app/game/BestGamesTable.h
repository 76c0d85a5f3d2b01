// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <string>
#include <vector>

#include "recording/BestGames.h"

namespace briquo {

// The best games as --list prints them: a line of column heads, then a line a game in the list's
// order, the moment in local time; a file that cannot be read says why at the end of its line.
std::string bestGamesTable(const std::vector<recording::ListedGame>& games);

// --list: the table of the replays folder on standard output; the exit status.
int printBestGames();

}  // namespace briquo
