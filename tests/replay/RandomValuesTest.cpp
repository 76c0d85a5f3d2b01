// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include <gtest/gtest.h>

#include <cmath>

#include "replay/RandomValues.h"
#include "text/Quoting.h"

namespace briquo::replay {
namespace {

// The values come back as the game's single-precision numbers, in file order.
TEST(ReplayRandomValues, ReadsOneNumberALineInOrder) {
    const RandomValuesParse parsed = parseRandomValues("0\n0.5\n  0.25 \r\n.75\n1e-3\n0.99999994");
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    EXPECT_EQ(parsed.values, (std::vector<float>{0.0f, 0.5f, 0.25f, 0.75f, 1e-3f, 0.99999994f}));
    EXPECT_LT(parsed.values.back(), 1.0f);  // the largest float below 1 is a value the game can draw
}

// A decimal too small for the game's precision is still in [0, 1): it counts as what it rounds to,
// even past what a double can hold.
TEST(ReplayRandomValues, TinyValuesRoundToTheNearestFloat) {
    struct Case {
        const char* text;
        float value;
    };
    for (const Case& c :
         {Case{"1e-400", 0.0f}, Case{"0.0000000000000000000000000000000000000000000000000001e-400", 0.0f},
          Case{"4e-320", 0.0f}, Case{"1e-45", 1e-45f}, Case{"1.2e-38", 1.2e-38f}}) {
        const RandomValuesParse parsed = parseRandomValues(c.text);
        ASSERT_FALSE(parsed.error) << c.text << ": " << parsed.error->message;
        EXPECT_EQ(parsed.values, std::vector<float>{c.value}) << c.text;
        EXPECT_FALSE(std::signbit(parsed.values.at(0))) << c.text;
    }
}

TEST(ReplayRandomValues, AnEmptyFileHoldsNoValues) {
    EXPECT_TRUE(parseRandomValues("").values.empty());
}

struct BadValues {
    const char* text;
    int line;
    const char* message;
};

void PrintTo(const BadValues& c, std::ostream* os) {
    *os << quotedText(c.text);
}

class ReplayRandomValueErrors : public testing::TestWithParam<BadValues> {};

// Anything but a number in [0, 1) would deal a kind that does not exist, so it stops the replay.
TEST_P(ReplayRandomValueErrors, NameTheLineAndTheText) {
    const RandomValuesParse parsed = parseRandomValues(GetParam().text);
    ASSERT_TRUE(parsed.error);
    EXPECT_EQ(parsed.error->line, GetParam().line);
    EXPECT_EQ(parsed.error->message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    ReplayRandomValues, ReplayRandomValueErrors,
    testing::Values(BadValues{"0.5\n1\n", 2, "\"1\" is not a number in [0, 1)"},
                    BadValues{"1.0", 1, "\"1.0\" is not a number in [0, 1)"},
                    BadValues{"-0.1", 1, "\"-0.1\" is not a number in [0, 1)"},
                    BadValues{"half", 1, "\"half\" is not a number in [0, 1)"},
                    BadValues{"nan", 1, "\"nan\" is not a number in [0, 1)"},
                    BadValues{"0x0.8", 1, "\"0x0.8\" is not a number in [0, 1)"},
                    BadValues{"0.5 0.5", 1, "\"0.5 0.5\" is not a number in [0, 1)"},
                    BadValues{"1e400", 1, "\"1e400\" is not a number in [0, 1)"},
                    BadValues{"-1e400", 1, "\"-1e400\" is not a number in [0, 1)"},
                    BadValues{"-1e-400", 1, "\"-1e-400\" is not a number in [0, 1)"},
                    BadValues{"1e-400x", 1, "\"1e-400x\" is not a number in [0, 1)"},
                    BadValues{"1e-400e", 1, "\"1e-400e\" is not a number in [0, 1)"},
                    BadValues{"0.5\n \t\n", 2, "a blank line, where a number in [0, 1) was expected"},
                    BadValues{"0.5\n\n0.5\n", 2, "a blank line, where a number in [0, 1) was expected"},
                    BadValues{"0.999999999", 1, "\"0.999999999\" rounds to 1 in single precision"}));

// Past its last value the list hands out 0, which every rule accepts, and says it ran out.
TEST(ReplayListedRandom, MarksItselfRunOutPastTheLastValue) {
    ListedRandom random({0.25f, 0.5f});
    EXPECT_EQ(random.nextRandom(), 0.25f);
    EXPECT_EQ(random.nextRandom(), 0.5f);
    EXPECT_FALSE(random.ranOut());
    EXPECT_EQ(random.nextRandom(), 0.0f);
    EXPECT_TRUE(random.ranOut());
}

}  // namespace
}  // namespace briquo::replay
