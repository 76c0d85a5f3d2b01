// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "tests/rules/RulesFixture.h"
#include "tests/support/CaseName.h"

namespace briquo::test {
namespace {

// Values that land inside a draw: ⌊n·v⌋ = k.
float pick(int k, int n) {
    // The half puts the value in the middle of its slot, away from edges where float rounding
    // could change the result: pick(4, 9) is 4.5 / 9 = 0.5, and ⌊9 · 0.5⌋ = 4.
    return (static_cast<float>(k) + 0.5f) / static_cast<float>(n);
}
const float kNoSword = pick(0, 17);
const float kSword = pick(2, 17);
// The largest float below 1, which is 1 − 2⁻²⁴. It shows that a draw cannot reach its upper bound.
const float kLargest = 16777215.0f / 16777216.0f;

// The values stand in the order the deal takes them, and wantConsumed catches a deal that stops
// early or goes on too long.
struct DealCase {
    const char* rule;
    std::int16_t level;
    std::vector<float> values;
    std::int16_t wantKind;
    std::size_t wantConsumed;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DealCase. A failing case then prints its rule instead of raw bytes.
void PrintTo(const DealCase& c, std::ostream* os) {
    *os << c.rule;
}

class Dealing : public RulesTest, public ::testing::WithParamInterface<DealCase> {};

TEST_P(Dealing, DrawsTheKindWithExactlyTheValuesTheLevelNeeds) {
    const DealCase& c = GetParam();
    s().levelNo = c.level;
    random.push(c.values);
    random.push({0.0f, 0.0f, 0.0f, 0.0f, 0.0f});  // spare values: a deal that takes too many shows
    EXPECT_EQ(game.drawNextKind(), c.wantKind);
    EXPECT_EQ(random.consumed(), c.wantConsumed);
}

// The values run in this order: basic kind, bonus test (above level 0), bonus kind if that test
// passed, sword test, and sword choice if it hit. At level 3, slot 2 of the bonus draw gives 10 +
// 2 = 12. A sword replaces whatever was dealt before it, and at level 5 a choice of 0.5 gives kind
// 28 while 0.49 gives 29.
INSTANTIATE_TEST_SUITE_P(
    Cases, Dealing,
    ::testing::Values(
        DealCase{"level 0 takes two values", 0, {pick(4, 9), kNoSword}, 4, 2},
        DealCase{"the largest value is kind 8, never 9", 0, {kLargest, kLargest}, 8, 2},
        DealCase{"a sword at level 0 takes a fifth value", 0, {pick(3, 9), kSword, 0.9f}, 29, 3},
        DealCase{"level 1, bonus test passed", 1, {pick(3, 9), pick(0, 5), kLargest, kNoSword}, 10, 4},
        DealCase{"level 1, bonus test failed", 1, {pick(3, 9), pick(1, 5), kNoSword}, 3, 3},
        DealCase{
            "level 3 deals bonus kinds 10 to 12", 3, {pick(3, 9), pick(0, 3), pick(2, 3), kNoSword}, 12, 4},
        DealCase{"level 4: a sword beats the bonus, and no column below the top level",
                 4,
                 {pick(3, 9), pick(0, 2), pick(1, 4), kSword, 0.75f},
                 29,
                 5},
        DealCase{
            "level 5 always passes the bonus test", 5, {pick(8, 9), kLargest, pick(4, 5), kNoSword}, 14, 4},
        DealCase{"level 5, sword and the upper half: the sword column",
                 5,
                 {pick(8, 9), 0.3f, pick(0, 5), kSword, 0.5f},
                 28,
                 5},
        DealCase{"level 5, sword and the lower half: the single sword",
                 5,
                 {pick(8, 9), 0.3f, pick(0, 5), kSword, 0.49f},
                 29,
                 5}),
    RuleName());

TEST_F(RulesTest, TheSpawnLoadsThePreviewKindAndShowsTheNextOneWithoutDrawingThePiece) {
    s().nextKind = 4;
    // A position left over from a landed piece, so the check for (7, 0) proves that the spawn sets
    // both coordinates.
    s().pieceCol = 3;
    s().pieceRow = 20;
    random.push({pick(6, 9), kNoSword});
    game.spawnNext();

    EXPECT_EQ(s().piece, game.shapes.kind(4));
    EXPECT_EQ(s().nextKind, 6);
    EXPECT_EQ(view.preview, game.shapes.kind(6));
    EXPECT_EQ(view.callsStartingWith("paintPreviewCell").size(), 25u) << "empty cells too";
    EXPECT_EQ(s().pieceCol, 7);
    EXPECT_EQ(s().pieceRow, 0);
    EXPECT_EQ(view.paintCellCalls, 0) << "the piece shows when it first moves or turns";
    EXPECT_EQ(phases.log, (std::vector<std::string>{"+main"}));
}

// Only the piece's own cells can be blocked; one of them is enough to end the game.
TEST_F(RulesTest, AFilledCellUnderThePieceEndsTheGame) {
    struct Case {
        const char* rule;
        int col, row;  // one filled board cell
        std::int16_t wantSlot;
        const char* wantPhase;
    };
    // The box at (7, 0) covers columns 7 to 11 and rows 0 to 4. The first two cells are its empty
    // corners, while (9, 3) is box cell (2, 3), part of the T.
    const Case cases[] = {
        {"under an empty cell of the box", 7, 0, 0, "+main"},
        {"under an empty cell of the box, lower down", 11, 4, 0, "+main"},
        {"under a filled cell of the piece", 9, 3, 1, "+start"},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so the board, slot, log and calls must be cleared here or
        // one case would leak into the next.
        resetBoard(s().board);
        s().board(c.col, c.row) = 8;
        const Board before = s().board;
        s().rankSlot = 0;
        s().nextKind = 4;  // the T: cells (9,1), (9,2), (8,3), (9,3), (10,3)
        phases.log.clear();
        view.clearCalls();
        // Needed in the blocked case too, because the next kind is drawn and previewed even when
        // the game ends.
        random.push({pick(2, 9), kNoSword});
        game.spawnNext();
        EXPECT_EQ(s().rankSlot, c.wantSlot) << c.rule;
        EXPECT_EQ(phases.log, (std::vector<std::string>{c.wantPhase})) << c.rule;
        EXPECT_EQ(s().board, before) << c.rule;
        EXPECT_EQ(view.paintCellCalls, 0) << c.rule;
        EXPECT_EQ(view.preview, game.shapes.kind(2)) << c.rule << ": the preview shows the new kind";
    }
}

// net turns itself and main off first, and leaves a pending turn alone.
TEST_F(RulesTest, NetSwitchesOffNetAndMainThenSpawns) {
    phases.enable(Phase::kaiten);
    phases.log.clear();
    s().nextKind = 1;
    random.push({pick(0, 9), kNoSword});
    game.net_Timer();
    // The order matters: main goes off before the spawn turns it on, so it ends up running. A
    // blocked spawn logs only +start, which leaves main off.
    EXPECT_EQ(phases.log, (std::vector<std::string>{"-net", "-main", "+main"}));
    EXPECT_TRUE(phases.isOn(Phase::kaiten));
}

}  // namespace
}  // namespace briquo::test
