// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>

namespace briquo::cell {

// Cell codes of the board, the piece and the catalogue. Codes 1 to 8 are block colours that the
// rules treat alike; only the tile differs.
inline constexpr std::int16_t Empty = 0;
inline constexpr std::int16_t Wall = 9;
inline constexpr std::int16_t Orb = 10;    // three or more wiped by one landing raise the level
inline constexpr std::int16_t Sword = 11;  // wipes every scanned row it lies in, full or not
inline constexpr std::int16_t kCodeCount = 12;

}  // namespace briquo::cell
