// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "rules/BoxFits.h"

#include "rules/Cell.h"

namespace briquo {

// Tests the box cell first, so its Empty cells may hang past the board's edge without the board
// being read there.
bool boxFits(const Board& board, const PieceBox& box, int col, int row) {
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            if (box(x, y) != cell::Empty && board(col + x, row + y) != cell::Empty) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace briquo
