// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "tests/support/Wells.h"

#include <stdexcept>

namespace briquo::test {

// Translates between cell codes and characters so that tests can write and compare boards and
// piece boxes as rows of text. The builders turn each character into a code and throw on one that
// has none; the readers go the other way with '?' for a code out of range. Colour 1 has two
// spellings but comes back as '#', so expected rows must use that.
std::int16_t codeOf(char c) {
    switch (c) {
        case '.':
            return cell::Empty;
        case '#':
            return 1;
        case 'O':
            return cell::Orb;
        case 'S':
            return cell::Sword;
        case 'W':
            return cell::Wall;
        default:
            // '0' and '9' are outside this range and end in the throw below.
            if (c >= '1' && c <= '8') {
                return static_cast<std::int16_t>(c - '0');
            }
    }
    throw std::invalid_argument(std::string("no cell code for '") + c + "'");
}

char charOf(std::int16_t code) {
    // The index in this string is the code itself, so its order must follow the cell codes.
    static const char kChars[] = ".#2345678WOS";
    return code >= 0 && code < cell::kCodeCount ? kChars[code] : '?';
}

Board wellWith(const std::vector<std::string>& rows, int bottomRow) {
    Board board;
    resetBoard(board);
    // Three rows ending at bottomRow 26 start at row 24.
    const int top = bottomRow - static_cast<int>(rows.size()) + 1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].size() != kWellWidth) {
            throw std::invalid_argument("a well row has 14 cells: " + rows[i]);
        }
        for (int c = 0; c < kWellWidth; ++c) {
            board(kWellLeft + c, top + static_cast<int>(i)) = codeOf(rows[i][c]);
        }
    }
    return board;
}

std::vector<std::string> wellRows(const Board& board, int fromRow, int toRow) {
    std::vector<std::string> rows;
    // Both ends are included; a fromRow past toRow gives an empty list.
    for (int r = fromRow; r <= toRow; ++r) {
        std::string row;
        for (int c = kWellLeft; c <= kWellRight; ++c) {
            row += charOf(board(c, r));
        }
        rows.push_back(row);
    }
    return rows;
}

PieceBox boxOf(const std::vector<std::string>& rows) {
    PieceBox box;
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            // at() throws on a missing row or character, while anything beyond five is ignored.
            box(x, y) = codeOf(rows.at(y).at(x));
        }
    }
    return box;
}

std::vector<std::string> boxRows(const PieceBox& box) {
    std::vector<std::string> rows;
    for (int y = 0; y < 5; ++y) {
        std::string row;
        for (int x = 0; x < 5; ++x) {
            row += charOf(box(x, y));
        }
        rows.push_back(row);
    }
    return rows;
}

std::string fullRow() {
    return std::string(kWellWidth, '#');
}

std::string rowWithGap(int gap) {
    std::string row = fullRow();
    row[gap] = '.';
    return row;
}

}  // namespace briquo::test
