// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include "rules/Shapes.h"

namespace briquo {

// The box turned a quarter counterclockwise on screen about its cell (2, 2): the cell right of the
// centre goes above it. Every turn in the game is this one.
PieceBox turnedLeft(const PieceBox& box);

}  // namespace briquo
