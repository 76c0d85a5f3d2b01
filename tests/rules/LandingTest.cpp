// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "tests/rules/RulesFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/GameEventsSpy.h"

namespace briquo::test {
namespace {

// Fourteen characters, one for each well column from 3 to 16; the walls in columns 2 and 17 are
// not part of these row strings.
const std::string E = "..............";  // an empty well row

// One landing, given as pictures of the well. `before` and `after` have the same number of rows
// and both end at row 26, just above the floor.
struct LandingCase {
    const char* rule;
    std::vector<std::string> before;  // the bottom rows of the well, down to row 26
    int pieceRow;                     // the scanned rows are pieceRow to pieceRow + 4
    std::vector<std::string> after;   // the same rows after the landing
    // The points grow with the square of the rows wiped together, 20 * n * n: one row gives 20,
    // two give 80, three 180 and five 500.
    int linesLast, points;
};
// The rule sentence stands for the case in a failure report, in place of its raw fields.
void PrintTo(const LandingCase& c, std::ostream* os) {
    *os << c.rule;
}

// RulesTest already is a GoogleTest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second testing::Test base.
class Landing : public RulesTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(Landing, WipesFullAndSwordRowsOfThePieceBox) {
    const LandingCase& c = GetParam();
    // The picture shows the well with the landed cells already in it, since merging the piece
    // belongs to the fall tick before. That is why no piece is placed here and only its row is
    // set.
    s().board = wellWith(c.before);
    s().pieceRow = static_cast<std::int16_t>(c.pieceRow);
    // The landing is called directly and not through a tick, so the results below come from this
    // one call.
    game.resolveLanding();

    // The pictures hang from the floor up: with two rows given, top is 27 - 2 = 25 and rows 25 and
    // 26 are compared.
    const int top = kFloorRow - static_cast<int>(c.before.size());
    EXPECT_EQ(wellRows(s().board, top, kFloorRow - 1), c.after);
    EXPECT_EQ(s().linesLast, c.linesLast);
    // The total equals the last count only because a new fixture starts from a total of 0.
    EXPECT_EQ(s().linesTotal, c.linesLast);
    EXPECT_EQ(s().points, c.points);
    // The wipe bar pauses eight times for a row, so three rows make 24 pauses and a landing
    // without a wipe makes none. Two swords in one row must still give eight.
    EXPECT_EQ(view.callsStartingWith("pauseMs").size(), 8u * static_cast<unsigned>(c.linesLast));
    // 378 is 14 columns times the 27 rows above the floor. The cases that wipe nothing expect the
    // same number, so the repaint does not depend on a wipe.
    EXPECT_EQ(view.paintCellCalls, 378) << "the whole well is repainted once";
    EXPECT_EQ(wellRows(view.screen, top, kFloorRow - 1), c.after) << "and shows the board";
}

// The case with a row between two full ones fills rows 22 to 26. Row 24 has one wiped row under it
// and moves to 25, row 22 has two and moves to 24, and row 26 stays. In the five-row case the
// picture has six rows, so its full row is row 21, one above the scan of 22 to 26, and it
// survives. The floor case scans from 24 and so passes row 27, whose cells are all walls; the wall
// case shows why that row stays, as one wall code among thirteen blocks is enough to keep a row.
INSTANTIATE_TEST_SUITE_P(
    Cases, Landing,
    ::testing::Values(
        LandingCase{"a full row", {"2.............", fullRow()}, 22, {E, "2............."}, 1, 20},
        LandingCase{"a row with one gap stays", {rowWithGap(13)}, 22, {rowWithGap(13)}, 0, 0},
        LandingCase{"a sword alone wipes its row",
                    {"3.............", "......S......."},
                    22,
                    {E, "3............."},
                    1,
                    20},
        LandingCase{"thirteen cells and a sword", {"#############S"}, 22, {E}, 1, 20},
        LandingCase{"two swords wipe the row once", {"S....S........"}, 22, {E}, 1, 20},
        LandingCase{"the sword column wipes its three rows",
                    {"4.............", "......S.......", "......S.......", "......S......."},
                    22,
                    {E, E, E, "4............."},
                    3,
                    180},
        LandingCase{"two full rows with a row between: each row above falls by the rows wiped under it",
                    {"..2...........", fullRow(), "#.#...........", fullRow(), "3............."},
                    22,
                    {E, E, "..2...........", "#.#...........", "3............."},
                    2,
                    80},
        LandingCase{"a wall code never fills a row", {"#############W"}, 22, {"#############W"}, 0, 0},
        LandingCase{"only the five rows of the box are scanned",
                    {fullRow(), E, E, E, E, E},
                    22,
                    {fullRow(), E, E, E, E, E},
                    0,
                    0},
        LandingCase{"five rows at once",
                    {fullRow(), fullRow(), fullRow(), fullRow(), fullRow()},
                    22,
                    {E, E, E, E, E},
                    5,
                    500},
        LandingCase{"the floor row is scanned but never wiped", {fullRow()}, 24, {E}, 1, 20}),
    RuleName());

// The bar grows from the well's middle by a cell on each side per step, each step followed by
// its pause, over the row's old cells.
TEST_F(RulesTest, TheWipeBarGrowsInEightStepsWithAPauseAfterEach) {
    // In pixels a cell is 16 wide, so row 26 lies at 26 * 16 = 416 and the middle of the well at
    // 160. A step moves the left edge by 16 and widens the bar by 32: 160 with width 0, then 144
    // with 32, down to 48 with 224, which is all 14 columns.
    game.wipeRow(26);
    // The whole call list is compared, so order matters too. The bar is placed before it is shown,
    // so it does not appear where an earlier wipe left it, and the first step then places it again
    // at width 0. It is hidden after the last pause.
    EXPECT_EQ(view.calls, (std::vector<std::string>{
                              "placeWipe 416 160 0",  "showWipe 1", "placeWipe 416 160 0",  "pauseMs 25",
                              "placeWipe 416 144 32", "pauseMs 25", "placeWipe 416 128 64", "pauseMs 25",
                              "placeWipe 416 112 96", "pauseMs 25", "placeWipe 416 96 128", "pauseMs 25",
                              "placeWipe 416 80 160", "pauseMs 25", "placeWipe 416 64 192", "pauseMs 25",
                              "placeWipe 416 48 224", "pauseMs 25", "showWipe 0",
                          }));
}

// The state before a landing, the bottom rows of the well, and the state and panel calls after it.
// `O` in a picture is an orb.
struct ScoreCase {
    const char* rule;
    std::int16_t levelNo, fallInterval, points, hiScore;
    std::vector<std::string> well;
    std::int16_t wantLevel, wantInterval, wantPoints, wantHiScore;
    // The calls in the order they are made, not just the final texts.
    std::vector<std::string> wantPanels;
};
// As in the landing cases, the rule sentence names the case in a report.
void PrintTo(const ScoreCase& c, std::ostream* os) {
    *os << c.rule;
}

// It has the same two bases as Landing, for the same reason.
class Scoring : public RulesTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(Scoring, ScoresLevelsAndPanelsFollowTheWipedRows) {
    const ScoreCase& c = GetParam();
    // The level and the fall interval are set separately because they do not stay tied: at the top
    // level the interval can still shrink.
    s().levelNo = c.levelNo;
    s().fallInterval = c.fallInterval;
    s().points = c.points;
    s().hiScore = c.hiScore;
    s().board = wellWith(c.well);
    // The scan covers rows 22 to 26, and no case here has more than two rows, so its whole picture
    // is scanned.
    s().pieceRow = 22;
    game.resolveLanding();

    EXPECT_EQ(s().levelNo, c.wantLevel);
    EXPECT_EQ(s().fallInterval, c.wantInterval);
    EXPECT_EQ(s().points, c.wantPoints);
    EXPECT_EQ(s().hiScore, c.wantHiScore);
    // An empty list demands that no panel is written at all, and a missing `hiscore` entry that
    // the high score panel is left alone.
    EXPECT_EQ(view.callsStartingWith("setPanelText"), c.wantPanels);
}

// Three orbs in the wiped rows, counted together, raise the level by 1 and shorten the interval by
// 1, so 0 and 10 become 1 and 9. Level 5 is the top: from 5 and 5 the level stays and the interval
// still falls to 4. The level does not change the points, as one row gives 20 at level 4 too. The
// high score moves only when it is beaten, so 20 against 20 changes nothing and 20 against 19
// does. In the capped case 32700 + 80 = 32780 is more than 16 bits with a sign can hold, and the
// score stops at 32767.
INSTANTIATE_TEST_SUITE_P(
    Cases, Scoring,
    ::testing::Values(ScoreCase{"the first row of a game reads 20",
                                0,
                                10,
                                0,
                                1500,
                                {fullRow()},
                                0,
                                10,
                                20,
                                1500,
                                {"setPanelText score 20", "setPanelText lines 1", "setPanelText linesLast 1",
                                 "setPanelText level 0"}},
                      ScoreCase{"three orbs over two rows raise the level",
                                0,
                                10,
                                0,
                                1500,
                                {"OO############", "O#############"},
                                1,
                                9,
                                80,
                                1500,
                                {"setPanelText score 80", "setPanelText lines 2", "setPanelText linesLast 2",
                                 "setPanelText level 1"}},
                      ScoreCase{"two orbs do not",
                                2,
                                8,
                                0,
                                1500,
                                {"OO############"},
                                2,
                                8,
                                20,
                                1500,
                                {"setPanelText score 20", "setPanelText lines 1", "setPanelText linesLast 1",
                                 "setPanelText level 2"}},
                      ScoreCase{"orbs in a row that stays do not count",
                                0,
                                10,
                                0,
                                1500,
                                {"OOO.O.........", fullRow()},
                                0,
                                10,
                                20,
                                1500,
                                {"setPanelText score 20", "setPanelText lines 1", "setPanelText linesLast 1",
                                 "setPanelText level 0"}},
                      ScoreCase{"level 4 to the top level shows Max",
                                4,
                                6,
                                0,
                                1500,
                                {"OOO###########"},
                                5,
                                5,
                                20,
                                1500,
                                {"setPanelText score 20", "setPanelText lines 1", "setPanelText linesLast 1",
                                 "setPanelText level Max"}},
                      ScoreCase{"a level-up at the top level speeds up once more and stays Max",
                                5,
                                5,
                                0,
                                1500,
                                {"OOO###########"},
                                5,
                                4,
                                20,
                                1500,
                                {"setPanelText score 20", "setPanelText lines 1", "setPanelText linesLast 1",
                                 "setPanelText level Max"}},
                      ScoreCase{"an equal score leaves the high score alone",
                                0,
                                10,
                                0,
                                20,
                                {fullRow()},
                                0,
                                10,
                                20,
                                20,
                                {"setPanelText score 20", "setPanelText lines 1", "setPanelText linesLast 1",
                                 "setPanelText level 0"}},
                      ScoreCase{"a higher score becomes the high score",
                                0,
                                10,
                                0,
                                19,
                                {fullRow()},
                                0,
                                10,
                                20,
                                20,
                                {"setPanelText score 20", "setPanelText hiscore 20", "setPanelText lines 1",
                                 "setPanelText linesLast 1", "setPanelText level 0"}},
                      ScoreCase{"the score stops at 32767 instead of turning negative",
                                0,
                                10,
                                32700,
                                32767,
                                {fullRow(), fullRow()},
                                0,
                                10,
                                32767,
                                32767,
                                {"setPanelText score 32767", "setPanelText lines 2",
                                 "setPanelText linesLast 2", "setPanelText level 0"}},
                      ScoreCase{"a landing that wipes nothing touches no panel",
                                3,
                                7,
                                100,
                                1500,
                                {rowWithGap(0)},
                                3,
                                7,
                                100,
                                1500,
                                {}}),
    RuleName());

struct HeardCase {
    const char* rule;
    std::int16_t levelNo;
    std::vector<std::string> well;  // the bottom rows, the piece box over rows 22 to 26
    const char* heard;              // "row": one row's eight wipe steps in order
};
void PrintTo(const HeardCase& c, std::ostream* os) {
    *os << c.rule;
}

class LandingHeard : public RulesTest, public ::testing::WithParamInterface<HeardCase> {};

// What a landing's rows tell a listener, in the order they are wiped: a Sword's strike once, just
// before the first row it wipes, every step of every wipe, then a level-up.
TEST_P(LandingHeard, TellsTheStrikeEachWipeStepAndTheLevelUpInOrder) {
    const HeardCase& c = GetParam();
    GameEventsSpy spy;
    game.tellEventsTo(&spy);
    s().levelNo = c.levelNo;
    s().fallInterval = static_cast<std::int16_t>(kFallIntervalAtStart - c.levelNo);
    s().board = wellWith(c.well);
    s().pieceRow = 22;
    game.resolveLanding();
    EXPECT_EQ(spy.text(), c.heard);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LandingHeard,
    ::testing::Values(
        HeardCase{"a row that stays tells nothing", 0, {rowWithGap(13)}, ""},
        HeardCase{"a full row", 0, {fullRow()}, "row"},
        HeardCase{"a sword alone", 0, {"......S......."}, "strike row"},
        HeardCase{"two swords in one row strike once", 0, {"S....S........"}, "strike row"},
        HeardCase{"the sword column strikes once for its three rows",
                  0,
                  {"......S.......", "......S.......", "......S......."},
                  "strike row row row"},
        HeardCase{"a full row above the sword row is wiped before the strike",
                  0,
                  {fullRow(), "......S......."},
                  "row strike row"},
        HeardCase{"three orbs over two rows", 0, {"OO############", "O#############"}, "row row levelUp"},
        HeardCase{"a level-up at the top level, which stays there", 5, {"OOO###########"}, "row levelUp"},
        HeardCase{"two orbs raise nothing", 2, {"OO############"}, "row"}),
    RuleName());

// 32766 + 2 would be 32768, one more than a signed 16-bit number holds. The total stops at its
// limit, while the count of this landing is still the true 2.
TEST_F(RulesTest, TheRowCountStopsAt32767) {
    s().linesTotal = 32766;
    s().board = wellWith({fullRow(), fullRow()});
    s().pieceRow = 22;
    game.resolveLanding();
    EXPECT_EQ(s().linesTotal, 32767);
    EXPECT_EQ(s().linesLast, 2);
}

// Nothing lies above the well: after a wipe the top row comes in empty, and a wiped top row is
// gone, so no block is made out of nothing.
TEST_F(RulesTest, TheTopRowIsEmptyAfterAWipe) {
    // Row 26 is wiped, so the rows above it move down by one: the block at (5, 0) goes to row 1
    // and the one at (6, 1) to row 2. The pictures begin at column 3, so column 5 is the third
    // character.
    s().board = wellWith({fullRow()});
    s().board(5, 0) = 4;
    s().board(6, 1) = 5;
    s().pieceRow = 22;
    game.resolveLanding();
    EXPECT_EQ(wellRows(s().board, 0, 2), (std::vector<std::string>{E, "..4...........", "...5.........."}));

    // The second half needs a clean well, or the blocks moved down by the first half would still
    // lie in rows 1 and 2.
    resetBoard(s().board);
    // Row 0 is filled across all 14 well columns, so the full row is the top one, with nothing
    // above to replace it.
    for (int c = kWellLeft; c <= kWellRight; ++c) {
        s().board(c, 0) = 2;
    }
    s().board(7, 1) = 3;
    // A box at row 0 makes the scan cover rows 0 to 4 and so reach the top row.
    s().pieceRow = 0;
    game.resolveLanding();
    EXPECT_EQ(s().linesLast, 1);
    // The block in row 1 stays where it is, because only rows above a wiped row move.
    EXPECT_EQ(wellRows(s().board, 0, 1), (std::vector<std::string>{E, "....3........."}));
}

// The llc panel keeps the count of the last landing that wiped rows.
TEST_F(RulesTest, ALandingThatWipesNothingKeepsTheLastCount) {
    // The first landing wipes two rows, which puts 2 on the panel.
    s().board = wellWith({fullRow(), fullRow()});
    s().pieceRow = 22;
    game.resolveLanding();
    // This forgets the logged calls but not the panel texts, so the checks below see the calls of
    // the second landing and still find the 2 of the first.
    view.clearCalls();
    // pieceRow is still 22, so the new bottom row is scanned, and its gap keeps it from being
    // wiped.
    s().board = wellWith({rowWithGap(3)});
    game.resolveLanding();
    // Here the state and the panel part: linesLast is set to 0 by the landing, while the panel
    // goes on showing 2. Code that needs the count of the latest landing must read the state and
    // not the panel.
    EXPECT_EQ(s().linesLast, 0);
    EXPECT_EQ(view.panels[Panel::linesLast], "2");
    EXPECT_TRUE(view.callsStartingWith("setPanelText").empty());
}

}  // namespace
}  // namespace briquo::test
