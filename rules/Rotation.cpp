#include "rules/Game.h"

namespace briquo {

// A quarter turn counterclockwise on screen about box cell (2, 2), in place: no shift, no kick.
// Refused when any turned cell would lie on a non-Empty board cell.
void Game::kaiten_timer() {
    GameState& s = state;
    phases_.disable(Phase::kaiten);
    paintPiece(true);

    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            s.turned(x, y) = s.piece(4 - y, x);
        }
    }
    bool blocked = false;
    forEachCell(s.turned, [&](int x, int y) {
        if (s.board(s.pieceCol + x, s.pieceRow + y) != cell::Empty) {
            blocked = true;
        }
    });
    if (!blocked) {
        s.piece = s.turned;
    }

    paintPiece(false);
    phases_.enable(Phase::main);
}

}  // namespace briquo
