// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "rules/BoxFits.h"
#include "rules/Game.h"

namespace briquo {

namespace {
constexpr std::int16_t kNormalKinds = 9;      // kinds 0 to 8
constexpr std::int16_t kFirstBonusKind = 10;  // at level L, kinds 10 to 9 + L
constexpr int kSwordOdds = 17;                // one in 17 deals is a sword piece
constexpr int kSwordDraw = 2;                 // the value of ⌊17·r⌋ that deals it
constexpr std::int16_t kSingleSword = 29;
constexpr std::int16_t kSwordColumn = 28;  // only at the top level
}  // namespace

// Once per landing and once at the start of a game: the landing's rows, then the next piece.
// The kaiten phase is left alone: a turn requested in the landing tick may still be pending.
void Game::net_Timer() {
    phases_.disable(Phase::net);
    phases_.disable(Phase::main);
    resolveLanding();
    spawnNext();
}

void Game::spawnNext() {
    GameState& s = state;
    s.piece = shapes.kind(s.nextKind);
    s.nextKind = drawNextKind();
    showPreview();
    s.pieceCol = kSpawnCol;
    s.pieceRow = kSpawnRow;

    // The new piece is not drawn: it shows when it first moves or turns.
    if (!boxFits(s.board, s.piece, kSpawnCol, kSpawnRow)) {
        s.rankSlot = 1;
    }
    if (s.rankSlot == 0) {
        phases_.enable(Phase::main);
    } else {
        phases_.enable(Phase::start);
        tell(GameEvent::Kind::gameOver);
    }
}

// Two to five random values per deal, in a fixed order, whatever the outcome of each test.
std::int16_t Game::drawNextKind() {
    const std::int16_t level = state.levelNo;
    std::int16_t k = scaledDraw(random_.nextRandom(), kNormalKinds);
    if (level != 0) {
        if (scaledDraw(random_.nextRandom(), kMaxLevel + 1 - level) == 0) {
            k = static_cast<std::int16_t>(scaledDraw(random_.nextRandom(), level) + kFirstBonusKind);
        }
    }
    if (scaledDraw(random_.nextRandom(), kSwordOdds) == kSwordDraw) {
        k = kSingleSword;
        if (scaledDraw(random_.nextRandom(), 2) == 1 && level > kMaxLevel - 1) {
            k = kSwordColumn;
        }
    }
    return k;
}

void Game::showPreview() {
    for (std::int16_t y = 0; y < 5; ++y) {
        for (std::int16_t x = 0; x < 5; ++x) {
            view_.paintPreviewCell(x, y, shapes(state.nextKind, x, y));
        }
    }
}

}  // namespace briquo
