// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "rules/Random.h"

namespace briquo {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
constexpr float kTwoToMinus24 = 1.0f / 16777216.0f;
}  // namespace

float GameRandom::nextRandom() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    const std::uint32_t out = (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    return static_cast<float>(out >> 8) * kTwoToMinus24;
}

void GameRandom::skip(std::uint64_t n) {
    // n steps of state = state * a + c at once: square the step while halving n (the LCG's
    // jump ahead), in the wrapping arithmetic of the sequence itself.
    std::uint64_t stepMultiplier = kMultiplier;
    std::uint64_t stepIncrement = kIncrement;
    std::uint64_t totalMultiplier = 1;
    std::uint64_t totalIncrement = 0;
    while (n > 0) {
        if ((n & 1u) != 0) {
            totalMultiplier *= stepMultiplier;
            totalIncrement = totalIncrement * stepMultiplier + stepIncrement;
        }
        stepIncrement = (stepMultiplier + 1) * stepIncrement;
        stepMultiplier *= stepMultiplier;
        n >>= 1u;
    }
    state_ = totalMultiplier * state_ + totalIncrement;
}

}  // namespace briquo
