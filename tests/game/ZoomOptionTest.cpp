// SPDX-License-Identifier: GPL-3.0-or-later
// The value of --zoom: a whole factor from 1 to 4, and nothing else.

#include <gtest/gtest.h>

#include "app/game/ZoomOption.h"

namespace briquo {
namespace {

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

}  // namespace
}  // namespace briquo
