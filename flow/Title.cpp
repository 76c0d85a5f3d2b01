// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "flow/GameCore.h"

namespace briquo {

void GameCore::showTitleScreen() {
    GameState& s = game_.state;
    resetBoard(s.board);
    for (std::int16_t row = 0; row < kBoardRows; ++row) {
        for (std::int16_t col = 0; col < kBoardCols; ++col) {
            view_.paintCell(col, row, s.board(col, row));
        }
    }
    view_.showTitleOverlay(true);
    game_.showPreview();
}

void GameCore::showRanking() {
    for (std::int16_t i = 0; i < kRankShown; ++i) {
        view_.setRankLine(i, rankLine(i));
    }
}

// Every 45 ms on the title screen: the ranking, one random value (so the next game's pieces
// depend on how long the title was shown), and the start button alone begins a game.
void GameCore::title_Timer() {
    showRanking();
    random_.nextRandom();
    const std::int16_t mask = input_.readInput();
    if (mask != input::inButton1) {
        return;
    }

    GameState& s = game_.state;
    scheduler_.disable(Phase::title);
    view_.showTitleOverlay(false);
    scheduler_.disable(Phase::main);
    scheduler_.enable(Phase::net);
    // rotateLatch and linesLast carry over from the last game.
    s.fallInterval = kFallIntervalAtStart;
    s.fallTicks = 0;
    s.rankSlot = 0;
    s.pieceCol = kSpawnCol;
    s.pieceRow = kSpawnRow;
    s.points = 0;
    s.linesTotal = 0;
    s.levelNo = 0;
    showPanels();
}

}  // namespace briquo
