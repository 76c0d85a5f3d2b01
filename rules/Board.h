// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>

#include "rules/Grid.h"

namespace briquo {

inline constexpr int kBoardCols = 20;
inline constexpr int kBoardRows = 30;
inline constexpr int kWellLeft = 3;    // first play-area column; column 2 is the left wall
inline constexpr int kWellRight = 16;  // last play-area column; column 17 is the right wall
inline constexpr int kFloorRow = 27;   // the wall row under the well; rows 0 to 26 are the play area
inline constexpr int kWellWidth = kWellRight - kWellLeft + 1;

// The well, its walls and the hidden margins, board(col, row).
using Board = Grid<kBoardCols, kBoardRows>;

// Empties the board and puts up the walls: columns 2 and 17 of every row and all of row 27.
void resetBoard(Board& board);
std::int16_t resetCellCode(int col, int row);

}  // namespace briquo
