// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>

namespace briquo {

// The game's one pseudo-random sequence. Values are uniform in [0, 1).
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual float nextRandom() = 0;
};

// The built-in sequence: PCG32 (XSH RR) from a fixed state, never seeded, so every run deals the
// same pieces for the same number of values consumed before. The top 24 bits of each output make
// the value, so it is an exact float k / 2^24 and never reaches 1.
class GameRandom : public RandomSource {
  public:
    float nextRandom() override;
    // Moves on as n calls of nextRandom would, in about log2(n) steps: a recording that starts
    // far into the sequence costs no time for it.
    void skip(std::uint64_t n);

  private:
    std::uint64_t state_ = 0x853c49e6748fea9bULL;  // PCG32's published default state
};

// ⌊n × r⌋ for a value r in [0, 1). The product is taken in double precision: in single precision
// 9 × (1 − 2^−24) rounds up to 9, a kind that does not exist.
inline std::int16_t scaledDraw(float r, int n) {
    return static_cast<std::int16_t>(static_cast<double>(n) * static_cast<double>(r));
}

}  // namespace briquo
