// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "rules/Rotation.h"

#include "rules/BoxFits.h"
#include "rules/Game.h"

namespace briquo {

PieceBox turnedLeft(const PieceBox& box) {
    PieceBox turned;
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            turned(x, y) = box(4 - y, x);
        }
    }
    return turned;
}

// A quarter turn to the left in place: no shift, no kick. Refused when any turned cell would lie on a
// non-Empty board cell.
void Game::kaiten_timer() {
    GameState& s = state;
    phases_.disable(Phase::kaiten);
    paintPiece(true);

    const PieceBox turned = turnedLeft(s.piece);
    if (boxFits(s.board, turned, s.pieceCol, s.pieceRow)) {
        s.piece = turned;
    }

    paintPiece(false);
    phases_.enable(Phase::main);
}

}  // namespace briquo
