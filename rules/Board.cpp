// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "rules/Board.h"

#include "rules/Cell.h"

namespace briquo {

// Gives each cell its starting code. Since boxFits refuses any non-Empty cell, these walls alone
// keep a piece inside the well.
std::int16_t resetCellCode(int col, int row) {
    const bool wall = col == kWellLeft - 1 || col == kWellRight + 1 || row == kFloorRow;
    return wall ? cell::Wall : cell::Empty;
}

void resetBoard(Board& board) {
    for (int row = 0; row < kBoardRows; ++row) {
        for (int col = 0; col < kBoardCols; ++col) {
            board(col, row) = resetCellCode(col, row);
        }
    }
}

}  // namespace briquo
