// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "rules/BoxFits.h"
#include "rules/Game.h"

namespace briquo {

// One tick of the falling piece. Only this tick moves the piece, and only here does a piece become
// part of the board.
void Game::main_Timer() {
    using namespace input;
    GameState& s = state;

    const std::int16_t inputMask = input_.readInput();
    if (inputMask == 0) {
        s.rotateLatch = 0;
    }
    s.fallTicks += 1;

    // A turn is edge-triggered: button 1, or Up with nothing else. The rest of this tick still
    // runs; the turn itself comes with the next kaiten tick.
    if (s.rotateLatch == 0 && ((inputMask & inButton1) != 0 || inputMask == inUp)) {
        s.rotateLatch = 1;
        phases_.disable(Phase::main);
        phases_.enable(Phase::kaiten);
    }

    std::int16_t stepCol = 0;
    std::int16_t stepRow = 0;
    if ((inputMask & inLeft) != 0) {
        stepCol = -1;
    }
    if ((inputMask & inRight) != 0) {
        stepCol = 1;
    }
    // A downward step cancels the sideways one; holding Down keeps the gravity count at 0.
    if ((inputMask & inDown) != 0 || s.fallTicks == s.fallInterval) {
        stepRow = 1;
        stepCol = 0;
        s.fallTicks = 0;
    }

    if (!boxFits(s.board, s.piece, s.pieceCol + stepCol, s.pieceRow)) {
        stepCol = 0;
    }
    // Tested in the current column: a piece that cannot go down does not slide either.
    const bool landed = !boxFits(s.board, s.piece, s.pieceCol, s.pieceRow + stepRow);
    if (landed) {
        stepRow = 0;
        stepCol = 0;
    }

    if (landed) {
        // A main tick that comes before net's first step lands the piece again, onto its own
        // cells: a piece that no longer fits where it stands has been heard landing already.
        const bool newLanding = boxFits(s.board, s.piece, s.pieceCol, s.pieceRow);
        forEachCell(s.piece, [&](int x, int y) { s.board(s.pieceCol + x, s.pieceRow + y) = s.piece(x, y); });
        phases_.enable(Phase::net);
        if (newLanding) {
            tell(GameEvent::Kind::landing);
        }
    }

    if (stepCol != 0 || stepRow != 0) {
        paintPiece(true);
        s.pieceCol += stepCol;
        s.pieceRow += stepRow;
        paintPiece(false);
    }
}

}  // namespace briquo
