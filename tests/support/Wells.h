// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <string>
#include <vector>

#include "rules/Game.h"

namespace briquo::test {

// Wells and pieces drawn as text, one character a cell:
// '.' Empty, '1' to '8' colours, '#' colour 1 (and how colour 1 is written back), 'O' Orb, 'S' Sword,
// 'W' Wall.
std::int16_t codeOf(char c);
char charOf(std::int16_t code);

// A reset board whose well rows end at bottomRow (26 for the floor up) with the given rows, each
// 14 characters for columns 3 to 16, top row first.
Board wellWith(const std::vector<std::string>& rows, int bottomRow = kFloorRow - 1);

// Rows from..to of the well (columns 3 to 16) as text.
std::vector<std::string> wellRows(const Board& board, int fromRow, int toRow);

// A 5×5 box from five rows of five characters.
PieceBox boxOf(const std::vector<std::string>& rows);
std::vector<std::string> boxRows(const PieceBox& box);

// A full well row of colour 1, a row with one gap at column index gap (0 to 13).
std::string fullRow();
std::string rowWithGap(int gap);

}  // namespace briquo::test
