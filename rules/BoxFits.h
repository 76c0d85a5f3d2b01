// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include "rules/Board.h"
#include "rules/Shapes.h"

namespace briquo {

// Whether the piece box, its top left cell at board (col, row), lies on Empty board cells only:
// the one test behind every step, turn and spawn. Only the box's non-Empty cells count.
bool boxFits(const Board& board, const PieceBox& box, int col, int row);

}  // namespace briquo
