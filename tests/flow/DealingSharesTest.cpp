// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// The odds of each kind at each level, dealt by the game's own random sequence.

#include <gtest/gtest.h>

#include <array>

#include "rules/Game.h"
#include "tests/support/BoardViewSpy.h"
#include "tests/support/PhasesSpy.h"
#include "tests/support/ScriptedInput.h"

namespace briquo::test {
namespace {

// Enough deals to keep chance well inside the tolerance: for the largest share, 16/85 or about
// 0.188, the standard error over 100000 independent deals is about 0.0012.
constexpr int kDeals = 100000;
constexpr int kKinds = ShapeCatalogue::kKindCount;

// The share of every kind per deal at each level, for an ideal uniform source.
std::array<double, kKinds> expectedShares(int level) {
    // Kinds not assigned below, such as 9, stay at zero, which the test takes as not dealt at all.
    std::array<double, kKinds> share{};
    // Indexed by level, 0 to 5. Each row must sum to one over its kinds: level 2 gives 9 * 4/51 +
    // 2 * 2/17 + 1/17 = 12/17 + 4/17 + 1/17.
    const struct {
        double normal;  // each of kinds 0 to 8
        double bonus;   // each of kinds 10 to 9 + level
        double column;  // kind 28
        double single;  // kind 29
    } kTable[] = {
        {16.0 / 153, 0, 0, 1.0 / 17},       {64.0 / 765, 16.0 / 85, 0, 1.0 / 17},
        {4.0 / 51, 2.0 / 17, 0, 1.0 / 17},  {32.0 / 459, 16.0 / 153, 0, 1.0 / 17},
        {8.0 / 153, 2.0 / 17, 0, 1.0 / 17}, {0, 16.0 / 85, 1.0 / 34, 1.0 / 34},
    };
    for (int kind = 0; kind <= 8; ++kind) {
        share[kind] = kTable[level].normal;
    }
    for (int kind = 10; kind <= 9 + level; ++kind) {
        share[kind] = kTable[level].bonus;
    }
    share[28] = kTable[level].column;
    share[29] = kTable[level].single;
    return share;
}

TEST(Dealing, EachKindsShareAtEachLevelIsWithinOnePointOfItsOdds) {
    for (int level = 0; level <= 5; ++level) {
        BoardViewSpy view;
        PhasesSpy phases;
        ScriptedInput input;
        GameRandom random;
        Game game(view, phases, input, random);
        game.state.levelNo = static_cast<std::int16_t>(level);

        std::array<int, kKinds> dealt{};
        for (int i = 0; i < kDeals; ++i) {
            const std::int16_t kind = game.drawNextKind();
            ASSERT_GE(kind, 0);
            ASSERT_LT(kind, kKinds);
            ++dealt[kind];
        }

        const std::array<double, kKinds> expected = expectedShares(level);
        double total = 0;
        for (int kind = 0; kind < kKinds; ++kind) {
            total += expected[kind];
            const double share = static_cast<double>(dealt[kind]) / kDeals;
            if (expected[kind] == 0) {
                EXPECT_EQ(dealt[kind], 0) << "level " << level << " deals kind " << kind;
            } else {
                EXPECT_NEAR(share, expected[kind], 0.01) << "level " << level << ", kind " << kind;
            }
        }
        EXPECT_NEAR(total, 1.0, 1e-12) << "the odds of level " << level;
    }
}

}  // namespace
}  // namespace briquo::test
