// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "rules/Game.h"

namespace briquo {

// Binds the rules to the caller's view, phases, input and random source, held by reference, so all
// four must outlive the Game.
Game::Game(BoardView& view, Phases& phases, InputSource& input, RandomSource& random)
    : view_(view), phases_(phases), input_(input), random_(random) {}

void Game::tell(GameEvent::Kind kind, int step) const {
    if (events_ != nullptr) {
        events_->happened({kind, static_cast<std::int8_t>(step)});
    }
}

// Draws at the current position without touching the board, so a move must erase before changing
// pieceCol or pieceRow.
void Game::paintPiece(bool erase) {
    forEachCell(state.piece, [&](int x, int y) {
        const std::int16_t code = erase ? cell::Empty : state.piece(x, y);
        view_.paintCell(static_cast<std::int16_t>(state.pieceCol + x),
                        static_cast<std::int16_t>(state.pieceRow + y), code);
    });
}

}  // namespace briquo
