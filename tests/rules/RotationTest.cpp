// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "rules/Rotation.h"
#include "tests/rules/RulesFixture.h"

namespace briquo::test {
namespace {

class Rotation : public RulesTest {
  protected:
    // A turn tick; true when the piece changed.
    bool turn() {
        const PieceBox before = s().piece;
        phases.log.clear();
        game.kaiten_timer();
        return !(s().piece == before);
    }
};

TEST_F(Rotation, TurnsCounterclockwiseInPlaceAndHandsBackToMain) {
    place(4, 7, 5);  // T with its stem up
    EXPECT_TRUE(turn());
    EXPECT_EQ(boxRows(s().piece), (std::vector<std::string>{".....", "...4.", ".444.", "...4.", "....."}))
        << "the stem points left";
    EXPECT_EQ(phases.log, (std::vector<std::string>{"-kaiten", "+main"}));
    EXPECT_EQ(s().pieceCol, 7);
    EXPECT_EQ(s().pieceRow, 5);
    // Erased where it was, painted as it is now.
    EXPECT_EQ(view.screen(8, 7), 4);
    EXPECT_EQ(view.screen(10, 6), 4);
    EXPECT_EQ(view.screen(8, 8), 0);
    EXPECT_EQ(view.screen(9, 6), 0);
    EXPECT_EQ(view.paintCellCalls, 10);
}

// The whole box turns, its corners included, and the centre stays: the turn the soak player plans
// with is the one the game makes.
TEST(TurnedLeft, EveryBoxCellGoesAQuarterCounterclockwise) {
    const PieceBox box = boxOf({"2...3", ".....", "..7.6", ".....", "5...4"});
    EXPECT_EQ(boxRows(turnedLeft(box)),
              (std::vector<std::string>{"3.6.4", ".....", "..7..", ".....", "2...5"}));
    EXPECT_EQ(turnedLeft(turnedLeft(turnedLeft(turnedLeft(box)))), box);
}

TEST_F(Rotation, CellsKeepTheirCodesThroughTheTurn) {
    place(5, 7, 5);  // the 3×3 square with a middle column of colour 1
    turn();
    EXPECT_EQ(boxRows(s().piece), (std::vector<std::string>{".....", ".555.", ".###.", ".555.", "....."}));
}

TEST_F(Rotation, TheCheckerSquareWalksAroundTheCentre) {
    place(11, 7, 5);
    const std::vector<std::vector<std::string>> walk = {
        {".....", "..87.", "..78.", ".....", "....."},  // up
        {".....", ".78..", ".87..", ".....", "....."},  // left
        {".....", ".....", ".87..", ".78..", "....."},  // down
        {".....", ".....", "..78.", "..87.", "....."},  // right: home again
    };
    for (const auto& want : walk) {
        turn();
        EXPECT_EQ(boxRows(s().piece), want);
    }
}

TEST_F(Rotation, TheTwoColumnBlockLiesDownThenSitsOneColumnFurtherRight) {
    place(13, 7, 5);
    turn();
    EXPECT_EQ(boxRows(s().piece), (std::vector<std::string>{".....", ".....", "2#2#2", "#2#2#", "....."}));
    turn();
    EXPECT_EQ(boxRows(s().piece), (std::vector<std::string>{"..2#.", "..#2.", "..2#.", "..#2.", "..2#."}));
}

// Refused turns repaint the piece unchanged, hand back to main and leave the latch set.
TEST_F(Rotation, IsRefusedByWallsFloorAndLandedCells) {
    struct Case {
        const char* rule;
        int kind, col, row, cells;
        std::vector<std::string> well;  // bottom rows of the well
    };
    const Case cases[] = {
        {"the left wall", 1, 1, 5, 5, {}},
        {"the right wall", 1, 14, 5, 5, {}},
        {"the floor", 0, 7, 24, 3, {}},
        {"a landed cell",
         4,
         7,
         21,
         5,
         {".....#........", "..............", "..............", ".............."}},
    };
    for (const Case& c : cases) {
        s().board = wellWith(c.well);
        place(c.kind, c.col, c.row);
        s().rotateLatch = 1;
        view.clearCalls();
        EXPECT_FALSE(turn()) << c.rule;
        EXPECT_EQ(phases.log, (std::vector<std::string>{"-kaiten", "+main"})) << c.rule;
        EXPECT_EQ(s().rotateLatch, 1) << c.rule;
        EXPECT_EQ(view.paintCellCalls, 2 * c.cells) << c.rule << ": erased and painted again";
    }
}

// The upright bar would reach a wall lying down in the two columns next to each wall.
TEST_F(Rotation, TheUprightFiveBarTurnsOnlyAwayFromTheWalls) {
    for (int barCol = kWellLeft; barCol <= kWellRight; ++barCol) {
        place(1, barCol - 2, 5);
        const bool nearWall = barCol <= 4 || barCol >= 15;
        EXPECT_EQ(turn(), !nearWall) << "bar in column " << barCol;
    }
}

// Right after a merge the board holds the piece itself: every kind's turn meets its own cells.
TEST_F(Rotation, AfterTheMergeEveryKindIsRefused) {
    for (int kind : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 28, 29}) {
        resetBoard(s().board);
        place(kind, 7, 10);
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 5; ++x) {
                if (s().piece(x, y) != 0) {
                    s().board(7 + x, 10 + y) = s().piece(x, y);
                }
            }
        }
        EXPECT_FALSE(turn()) << "kind " << kind;
    }
}

}  // namespace
}  // namespace briquo::test
