// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include <algorithm>
#include <limits>

#include "rules/Game.h"
#include "rules/NumberText.h"

namespace briquo {

namespace {

constexpr int kRowsScanned = 5;            // the rows of the landed piece's box
constexpr int kOrbsForLevelUp = 3;         // in the rows wiped by one landing
constexpr int kPointsPerSquaredLine = 20;  // n rows wiped at once score 20·n²
constexpr std::int16_t kCellPx = 16;
constexpr std::int16_t kWipeCentreX = 160;  // the middle of the well, which spans x = 48 to 271
constexpr int kWipeSteps = 8;
constexpr std::int16_t kWipeStepMs = 25;

// The score and the row count stop at 32767 rather than wrap to a negative number.
std::int16_t addCapped(std::int16_t value, int amount) {
    constexpr int kMax = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::min(kMax, value + amount));
}

// What one row of the well holds in the play area, Walls aside.
struct RowScan {
    int filled = 0;  // non-Empty cells, Orbs and Swords among them
    int orbs = 0;
    bool hasSword = false;
};

RowScan scanRow(const Board& board, int row) {
    RowScan scan;
    for (int c = kWellLeft; c <= kWellRight; ++c) {
        const std::int16_t v = board(c, row);
        if (v != cell::Empty && v != cell::Wall) {
            scan.filled += 1;
        }
        if (v == cell::Orb) {
            scan.orbs += 1;
        }
        if (v == cell::Sword) {
            scan.hasSword = true;
        }
    }
    return scan;
}

// A Sword wipes its row whether the row is full or not.
bool isWiped(const RowScan& scan) {
    return scan.hasSword || scan.filled == kWellWidth;
}

// Every row above row falls by one, onto it. Nothing lies above the well: the top row comes in
// empty, and a wiped top row is gone.
void dropRowsOnto(Board& board, int row) {
    for (int r = row; r >= 1; --r) {
        for (int c = kWellLeft; c <= kWellRight; ++c) {
            board(c, r) = board(c, r - 1);
        }
    }
    for (int c = kWellLeft; c <= kWellRight; ++c) {
        board(c, 0) = cell::Empty;
    }
}

}  // namespace

void Game::resolveLanding() {
    state.linesLast = 0;
    const int orbsCleared = wipeCompletedRows();
    repaintWell();
    if (state.linesLast == 0) {
        return;  // the last-lines panel (llc) keeps the count of the last landing that wiped rows
    }
    scoreLanding(orbsCleared);
}

// Top to bottom: a wipe moves only the rows above, so each row is judged by the cells it held
// when the piece landed.
int Game::wipeCompletedRows() {
    GameState& s = state;
    int orbsCleared = 0;
    bool struck = false;
    for (int i = 0; i < kRowsScanned; ++i) {
        const int r = s.pieceRow + i;
        const RowScan scan = scanRow(s.board, r);
        if (!isWiped(scan)) {
            continue;
        }
        if (scan.hasSword && !struck) {
            tell(GameEvent::Kind::swordStrike);
            struck = true;
        }
        wipeRow(static_cast<std::int16_t>(r));
        dropRowsOnto(s.board, r);
        s.linesTotal = addCapped(s.linesTotal, 1);
        s.linesLast += 1;
        orbsCleared += scan.orbs;
    }
    return orbsCleared;
}

void Game::repaintWell() {
    for (int row = 0; row < kFloorRow; ++row) {
        for (int col = kWellLeft; col <= kWellRight; ++col) {
            view_.paintCell(static_cast<std::int16_t>(col), static_cast<std::int16_t>(row),
                            state.board(col, row));
        }
    }
}

void Game::scoreLanding(int orbsCleared) {
    GameState& s = state;
    s.points = addCapped(s.points, kPointsPerSquaredLine * s.linesLast * s.linesLast);
    view_.setPanelText(Panel::score, decimalText(s.points));
    if (orbsCleared >= kOrbsForLevelUp) {
        // The interval follows the uncapped level, so a level-up at the top level still speeds
        // the fall up once more, to every 4 ticks.
        s.levelNo += 1;
        s.fallInterval = static_cast<std::int16_t>(kFallIntervalAtStart - s.levelNo);
        if (s.levelNo == kMaxLevel + 1) {
            s.levelNo = kMaxLevel;
        }
        tell(GameEvent::Kind::levelUp);
    }
    if (s.points > s.hiScore) {
        s.hiScore = s.points;
        view_.setPanelText(Panel::hiscore, decimalText(s.hiScore));
    }
    view_.setPanelText(Panel::lines, decimalText(s.linesTotal));
    view_.setPanelText(Panel::linesLast, decimalText(s.linesLast));
    view_.setPanelText(Panel::level, s.levelNo == kMaxLevel ? "Max" : decimalText(s.levelNo));
}

// The bar grows from the middle of the well by one cell on each side per step; each step stays on
// the screen for its pause.
void Game::wipeRow(std::int16_t row) {
    const auto top = static_cast<std::int16_t>(row * kCellPx);
    view_.placeWipe(top, kWipeCentreX, 0);
    view_.showWipe(true);
    for (int step = 0; step < kWipeSteps; ++step) {
        const int k = step * kCellPx;
        view_.placeWipe(top, static_cast<std::int16_t>(kWipeCentreX - k), static_cast<std::int16_t>(2 * k));
        tell(GameEvent::Kind::wipeStep, step);
        view_.pauseMs(kWipeStepMs);
    }
    view_.showWipe(false);
}

}  // namespace briquo
