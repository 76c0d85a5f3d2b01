// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <array>
#include <cstdint>

#include "rules/Grid.h"

namespace briquo {

using PieceBox = Grid<5, 5>;  // a piece in its 5×5 box; box cell (2, 2) is the centre of turns

// Every piece the game can deal: 31 kinds, 16 of them defined, the rest all Empty and never dealt.
class ShapeCatalogue {
  public:
    static constexpr int kKindCount = 31;

    // Holds the sixteen defined kinds from the start; the others are all Empty.
    ShapeCatalogue();

    std::int16_t operator()(int kind, int x, int y) const { return kinds_[kind](x, y); }
    const PieceBox& kind(int kind) const { return kinds_[kind]; }

  private:
    std::array<PieceBox, kKindCount> kinds_{};
};

}  // namespace briquo
