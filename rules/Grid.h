// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

namespace briquo {

// A fixed grid of 16-bit cells addressed (x, y), x to the right and y downward, as the game writes
// board(col, row) and piece(x, y).
template <int W, int H>
struct Grid {
    static constexpr int kWidth = W;
    static constexpr int kHeight = H;

    std::array<std::int16_t, W * H> cells{};

    std::int16_t& operator()(int x, int y) {
        assert(contains(x, y));
        return cells[y * W + x];
    }
    std::int16_t operator()(int x, int y) const {
        assert(contains(x, y));
        return cells[y * W + x];
    }
    static constexpr bool contains(int x, int y) { return x >= 0 && x < W && y >= 0 && y < H; }

    bool operator==(const Grid&) const = default;
};

}  // namespace briquo
