// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "rules/Shapes.h"

namespace briquo {

namespace {

struct ShapeDef {
    int kind;
    std::array<std::array<std::int16_t, 5>, 5> rows;  // rows[y][x]
};

// Codes 1 to 8 are colours, 10 the Orb, 11 the Sword.
constexpr std::array<ShapeDef, 16> kDefinedShapes{{
    // a row of three with an Orb in the middle
    {0, {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 6, 10, 6, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}}},
    // a column of five with an Orb in the middle
    {1, {{{0, 0, 1, 0, 0}, {0, 0, 6, 0, 0}, {0, 0, 10, 0, 0}, {0, 0, 6, 0, 0}, {0, 0, 1, 0, 0}}}},
    // L: a column of four with a foot to the right
    {2, {{{0, 0, 0, 0, 0}, {0, 2, 0, 0, 0}, {0, 2, 0, 0, 0}, {0, 2, 0, 0, 0}, {0, 2, 2, 0, 0}}}},
    // the mirrored L
    {3, {{{0, 0, 0, 0, 0}, {0, 0, 0, 3, 0}, {0, 0, 0, 3, 0}, {0, 0, 0, 3, 0}, {0, 0, 3, 3, 0}}}},
    // T pointing up, with a stem of two
    {4, {{{0, 0, 0, 0, 0}, {0, 0, 4, 0, 0}, {0, 0, 4, 0, 0}, {0, 4, 4, 4, 0}, {0, 0, 0, 0, 0}}}},
    // a full 3×3 square with a middle column of another colour
    {5, {{{0, 0, 0, 0, 0}, {0, 5, 1, 5, 0}, {0, 5, 1, 5, 0}, {0, 5, 1, 5, 0}, {0, 0, 0, 0, 0}}}},
    // Z
    {6, {{{0, 0, 0, 0, 0}, {0, 6, 6, 0, 0}, {0, 0, 6, 6, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}}},
    // S
    {7, {{{0, 0, 0, 0, 0}, {0, 0, 7, 7, 0}, {0, 7, 7, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}}},
    // an arch with a leg of two under each end
    {8, {{{0, 0, 0, 0, 0}, {0, 8, 8, 8, 0}, {0, 8, 0, 8, 0}, {0, 8, 0, 8, 0}, {0, 0, 0, 0, 0}}}},
    // a single cell
    {10, {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 7, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}}},
    // a 2×2 checker square whose top-left cell is the centre
    {11, {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 7, 8, 0}, {0, 0, 8, 7, 0}, {0, 0, 0, 0, 0}}}},
    // a vertical pair
    {12, {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 2, 0, 0}, {0, 0, 3, 0, 0}, {0, 0, 0, 0, 0}}}},
    // a 2×5 checker block in box columns 1 and 2
    {13, {{{0, 1, 2, 0, 0}, {0, 2, 1, 0, 0}, {0, 1, 2, 0, 0}, {0, 2, 1, 0, 0}, {0, 1, 2, 0, 0}}}},
    // a hollow 4×4 ring
    {14, {{{1, 2, 5, 6, 0}, {2, 0, 0, 5, 0}, {5, 0, 0, 2, 0}, {6, 5, 2, 1, 0}, {0, 0, 0, 0, 0}}}},
    // a column of three Swords
    {28, {{{0, 0, 0, 0, 0}, {0, 0, 11, 0, 0}, {0, 0, 11, 0, 0}, {0, 0, 11, 0, 0}, {0, 0, 0, 0, 0}}}},
    // a single Sword
    {29, {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 11, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}}},
}};

}  // namespace

ShapeCatalogue::ShapeCatalogue() {
    for (const ShapeDef& def : kDefinedShapes) {
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 5; ++x) {
                kinds_[def.kind](x, y) = def.rows[y][x];
            }
        }
    }
}

}  // namespace briquo
