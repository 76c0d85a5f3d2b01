// SPDX-License-Identifier: GPL-3.0-or-later
// --zoom on the command line: a whole factor from 1 to 4, anything else refused with its text.

#include <gtest/gtest.h>

#include <vector>

#include "app/game/ZoomOption.h"

namespace briquo {
namespace {

ZoomRequest zoomOf(std::vector<const char*> args) {
    args.insert(args.begin(), "briquo");
    return findZoom(static_cast<int>(args.size()), args.data());
}

TEST(ZoomOption, TakesAWholeFactorFromOneToFourAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<int> factor;
    };
    const Case cases[] = {
        {"1", 1},
        {"4", 4},
        {"2", 2},
        {"0", std::nullopt},
        {"5", std::nullopt},
        {"x", std::nullopt},
        {"", std::nullopt},
        {"2x", std::nullopt},
        {"-1", std::nullopt},
        {" 2", std::nullopt},
        {"1.5", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseZoom(c.text), c.factor) << '"' << c.text << '"';
    }
}

TEST(ZoomOption, FindsTheOptionInEitherSpellingAndTheLastOneCounts) {
    EXPECT_FALSE(zoomOf({}).given);
    EXPECT_FALSE(zoomOf({"--zoomed", "2"}).given);
    EXPECT_FALSE(zoomOf({"--", "--zoom", "2"}).given) << "past -- nothing is an option";

    const ZoomRequest apart = zoomOf({"--zoom", "3"});
    EXPECT_TRUE(apart.given);
    EXPECT_EQ(apart.factor, 3);
    EXPECT_EQ(zoomOf({"--zoom=2"}).factor, 2);
    EXPECT_EQ(zoomOf({"--zoom=5", "--zoom", "1"}).factor, 1);

    const ZoomRequest bad = zoomOf({"--zoom", "x"});
    EXPECT_TRUE(bad.given);
    EXPECT_FALSE(bad.factor);
    EXPECT_EQ(bad.value, "x");
    const ZoomRequest missing = zoomOf({"--zoom"});
    EXPECT_TRUE(missing.given);
    EXPECT_FALSE(missing.factor);
}

}  // namespace
}  // namespace briquo
