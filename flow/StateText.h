// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>
#include <string>

#include "flow/GameCore.h"

namespace briquo {

// The state of the game at game time nowMs, as the replay tool prints it after each run and a
// recording keeps it for its outcome: the STATE line, the 27 rows of the well (columns 3 to 16,
// one hex digit a cell) and the PIECE line (the 5×5 box row by row). Each line ends with a newline. randoms
// counts the values taken after the first randomsBefore.
std::string stateText(const GameCore& core, std::int64_t nowMs, std::int64_t randomsBefore = 0);

}  // namespace briquo
