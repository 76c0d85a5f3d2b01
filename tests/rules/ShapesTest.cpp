// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include <gtest/gtest.h>

#include "rules/Rotation.h"
#include "rules/Shapes.h"
#include "tests/support/Wells.h"

namespace briquo::test {
namespace {

// Checks the table of 5×5 piece boxes that the game takes its pieces from. Single cells and cell
// counts pin down the table's contents, then the kinds listed here go through four quarter turns
// with turnedLeft to check how they sit in play. Each test builds its own catalogue, so the order
// of the tests does not matter. The list may hold only kinds with filled cells, because an empty
// box would fail the reach checks of the turning test.
const int kDefinedKinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 28, 29};

int filledCells(const PieceBox& box) {
    int n = 0;
    for (std::int16_t code : box.cells) {
        n += code != 0 ? 1 : 0;
    }
    return n;
}

TEST(ShapeCatalogue, HoldsTheNamedCells) {
    const ShapeCatalogue shapes;
    struct Case {
        int kind, x, y;
        std::int16_t code;
    };
    // Kind 5 tells columns from rows: its middle column holds 1, so (2,1) reads 1 where (1,2)
    // would read 5. Kinds 9 and 30 have no shape and must still read as 0.
    const Case cases[] = {
        {0, 2, 2, cell::Orb}, {14, 4, 0, 0}, {14, 3, 0, 6},        {13, 0, 0, 0},           {28, 2, 0, 0},
        {9, 2, 2, 0},         {30, 2, 2, 0}, {1, 2, 2, cell::Orb}, {29, 2, 2, cell::Sword}, {5, 2, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shapes(c.kind, c.x, c.y), c.code) << "kind " << c.kind << " at " << c.x << "," << c.y;
    }
}

TEST(ShapeCatalogue, DefinesSixteenKindsAndLeavesTheRestEmpty) {
    const ShapeCatalogue shapes;
    // Indexed by kind, so a new shape needs its count here as well as its number in kDefinedKinds.
    const int expectedCells[ShapeCatalogue::kKindCount] = {3, 5, 5, 5, 5, 9, 4, 4, 7, 0, 1, 4, 2, 10, 12, 0,
                                                           0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 1,  0};
    for (int kind = 0; kind < ShapeCatalogue::kKindCount; ++kind) {
        EXPECT_EQ(filledCells(shapes.kind(kind)), expectedCells[kind]) << "kind " << kind;
    }
    // The ring reads 1, 2, 5, 6, 5, 2, 1, 2, 5, 6, 5, 2 clockwise from its top-left corner.
    EXPECT_EQ(boxRows(shapes.kind(14)),
              (std::vector<std::string>{"#256.", "2..5.", "5..2.", "652#.", "....."}));
}

// What the spawn, the walls and the tick after a landing rely on, in every orientation: the
// cells reach box column 2 from both sides, the lowest cell is in box row 2 or below, and the
// piece shares a cell with its own turned form.
TEST(ShapeCatalogue, EveryOrientationReachesTheCentreColumnAndMeetsItsOwnTurn) {
    const ShapeCatalogue shapes;
    for (int kind : kDefinedKinds) {
        PieceBox box = shapes.kind(kind);
        for (int turn = 0; turn < 4; ++turn) {
            // The starting values fail the checks below unless a filled cell moves them. The T of
            // kind 4, before any turn, ends with left 1, right 3 and lowest 3.
            int left = 5, right = -1, lowest = -1;
            bool sharesCell = false;
            const PieceBox next = turnedLeft(box);
            for (int y = 0; y < 5; ++y) {
                for (int x = 0; x < 5; ++x) {
                    if (box(x, y) != 0) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                        lowest = std::max(lowest, y);
                        // This overlap gets a turn refused right after the piece has merged into
                        // the board. The unturned T meets its next form at (2,2) and (3,3).
                        sharesCell = sharesCell || next(x, y) != 0;
                    }
                }
            }
            EXPECT_LE(left, 2) << "kind " << kind << " turn " << turn;
            EXPECT_GE(right, 2) << "kind " << kind << " turn " << turn;
            EXPECT_GE(lowest, 2) << "kind " << kind << " turn " << turn;
            EXPECT_TRUE(sharesCell) << "kind " << kind << " turn " << turn;
            box = next;
        }
        EXPECT_EQ(box, shapes.kind(kind)) << "four turns bring kind " << kind << " back";
    }
}

TEST(ShapeCatalogue, OnlyTheFirstTwoKindsCarryAnOrbAndOnlyTheSwordKindsASword) {
    const ShapeCatalogue shapes;
    for (int kind = 0; kind < ShapeCatalogue::kKindCount; ++kind) {
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 5; ++x) {
                const std::int16_t code = shapes(kind, x, y);
                // Works one way only: a missing orb would pass here, and HoldsTheNamedCells is
                // what requires it. A quarter turn leaves (2,2) in place, so the orb stays at the
                // centre.
                if (code == cell::Orb) {
                    EXPECT_TRUE((kind == 0 || kind == 1) && x == 2 && y == 2) << kind;
                }
                if (code == cell::Sword) {
                    EXPECT_TRUE(kind == 28 || kind == 29) << kind;
                }
            }
        }
    }
}

}  // namespace
}  // namespace briquo::test
