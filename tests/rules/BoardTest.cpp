// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include <gtest/gtest.h>

#include <cmath>

#include "rules/BoxFits.h"
#include "rules/Game.h"
#include "rules/NumberText.h"
#include "rules/Random.h"
#include "tests/support/Wells.h"

namespace briquo {
namespace {

// The reset well: walls in columns 2 and 17 and along row 27, the margins and the well Empty.
TEST(BoardReset, PutsWallsAndFloorAroundAnEmptyWell) {
    Board board;
    board(5, 5) = 3;
    resetBoard(board);
    struct Case {
        int col, row;
        std::int16_t code;
    };
    const Case cases[] = {
        {0, 27, cell::Wall},   {19, 27, cell::Wall}, {2, 29, cell::Wall},  {17, 0, cell::Wall},
        {2, 0, cell::Wall},    {0, 0, cell::Empty},  {18, 5, cell::Empty}, {3, 26, cell::Empty},
        {16, 26, cell::Empty}, {5, 28, cell::Empty}, {5, 5, cell::Empty},  {19, 29, cell::Empty},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(board(c.col, c.row), c.code) << "cell " << c.col << "," << c.row;
    }
}

// Every non-Empty board cell blocks a piece, walls and floor included; the Empty cells of its box
// may lie anywhere, over a wall too.
TEST(BoxFits, OnlyThePiecesOwnCellsNeedEmptyBoardCells) {
    Board board;
    resetBoard(board);
    board(8, 10) = 5;
    const PieceBox box = test::boxOf({
        ".....",
        "..#..",
        "..##.",
        ".....",
        ".....",
    });
    struct Case {
        int col, row;
        bool fits;
    };
    const Case cases[] = {
        {0, 0, false},   // its top cell on the left wall
        {1, 0, true},    // its Empty left columns over the wall
        {13, 0, true},   // its right cell in the last well column
        {14, 0, false},  // its right cell on the right wall
        {7, 24, true},   // resting on the floor
        {7, 25, false},  // its bottom row on the floor
        {6, 8, false},   // its column over the block
        {5, 8, false},   // its right cell on the block
        {4, 9, true},    // around the block's lower left
    };
    for (const Case& c : cases) {
        EXPECT_EQ(boxFits(board, box, c.col, c.row), c.fits) << "box at " << c.col << "," << c.row;
    }
}

TEST(NumberText, PanelsShowPlainDigitsAndTheRankingKeepsASignPlace) {
    struct Case {
        std::int16_t value;
        const char* decimal;
        const char* withSign;
    };
    const Case cases[] = {
        {0, "0", " 0"},
        {1500, "1500", " 1500"},
        {-5, "-5", "-5"},
        {32767, "32767", " 32767"},
        {-32768, "-32768", "-32768"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decimalText(c.value), c.decimal);
        EXPECT_EQ(signedText(c.value), c.withSign);
    }
}

// The sequence is fixed: two runs deal the same, every value is k / 2^24 below 1.
TEST(GameRandom, IsTheSameSequenceEveryRunAndStaysBelowOne) {
    GameRandom a;
    GameRandom b;
    for (int i = 0; i < 100000; ++i) {
        const float v = a.nextRandom();
        ASSERT_EQ(v, b.nextRandom());
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        const float scaled = v * 16777216.0f;
        ASSERT_EQ(scaled, std::floor(scaled));
    }
}

// A skip lands where as many draws would: a recording's start far into the sequence plays the same.
TEST(GameRandom, SkipLandsWhereTheDrawsWould) {
    for (const std::uint64_t n : {0ull, 1ull, 2ull, 45ull, 4096ull, 100003ull}) {
        GameRandom drawn;
        for (std::uint64_t i = 0; i < n; ++i) {
            drawn.nextRandom();
        }
        GameRandom skipped;
        skipped.skip(n);
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(skipped.nextRandom(), drawn.nextRandom()) << n;
        }
    }
}

// The largest value the generator can give must not reach kind 9, draw 17 or level 6.
TEST(ScaledDraw, TheLargestValueStaysInsideEveryRange) {
    const float largest = 16777215.0f / 16777216.0f;
    for (int n : {2, 5, 6, 8, 9, 17}) {
        EXPECT_EQ(scaledDraw(largest, n), n - 1) << n;
        EXPECT_EQ(scaledDraw(0.0f, n), 0) << n;
    }
    EXPECT_EQ(scaledDraw(2.5f / 17.0f, 17), 2);
    EXPECT_EQ(scaledDraw(0.5f, 2), 1);
}

}  // namespace
}  // namespace briquo
