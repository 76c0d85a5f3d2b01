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

}  // namespace

void Game::resolveLanding() {
    GameState& s = state;
    s.orbsCleared = 0;
    s.linesLast = 0;

    // Top to bottom: a wipe moves only the rows above, so each row is judged by the cells it held
    // when the piece landed.
    for (int i = 0; i < kRowsScanned; ++i) {
        const int r = s.pieceRow + i;
        s.rowFill = 0;
        s.rowOrbs = 0;
        s.rowHasSword = 0;
        for (int c = kWellLeft; c <= kWellRight; ++c) {
            const std::int16_t v = s.board(c, r);
            if (v != cell::Empty && v != cell::Wall) {
                s.rowFill += 1;
            }
            if (v == cell::Orb) {
                s.rowOrbs += 1;
            }
            if (v == cell::Sword) {
                s.rowHasSword = 1;
            }
        }
        if (s.rowHasSword == 1) {
            s.rowFill = kWellWidth;
            s.rowHasSword = 0;
        }
        if (s.rowFill == kWellWidth) {
            wipeRow(static_cast<std::int16_t>(r));
            for (int rr = r; rr >= 1; --rr) {
                for (int c = kWellLeft; c <= kWellRight; ++c) {
                    s.board(c, rr) = s.board(c, rr - 1);
                }
            }
            // Nothing lies above the well: the top row comes in empty, and a wiped top row is gone.
            for (int c = kWellLeft; c <= kWellRight; ++c) {
                s.board(c, 0) = cell::Empty;
            }
            s.linesTotal = addCapped(s.linesTotal, 1);
            s.linesLast += 1;
            s.orbsCleared += s.rowOrbs;
        }
    }

    for (int row = 0; row < kFloorRow; ++row) {
        for (int col = kWellLeft; col <= kWellRight; ++col) {
            view_.paintCell(static_cast<std::int16_t>(col), static_cast<std::int16_t>(row),
                            s.board(col, row));
        }
    }

    if (s.linesLast == 0) {
        return;  // the llc panel keeps the count of the last landing that wiped rows
    }
    s.points = addCapped(s.points, kPointsPerSquaredLine * s.linesLast * s.linesLast);
    view_.setPanelText(Panel::score, decimalText(s.points));
    if (s.orbsCleared >= kOrbsForLevelUp) {
        // The interval follows the uncapped level, so a level-up at the top level still speeds
        // the fall up once more, to every 4 ticks.
        s.levelNo += 1;
        s.fallInterval = static_cast<std::int16_t>(kFallIntervalAtStart - s.levelNo);
        if (s.levelNo == kMaxLevel + 1) {
            s.levelNo = kMaxLevel;
        }
    }
    if (s.points > s.hiScore) {
        s.hiScore = s.points;
        view_.setPanelText(Panel::hiscore, decimalText(s.hiScore));
    }
    view_.setPanelText(Panel::lines, decimalText(s.linesTotal));
    view_.setPanelText(Panel::llc, decimalText(s.linesLast));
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
        view_.pauseMs(kWipeStepMs);
    }
    view_.showWipe(false);
}

}  // namespace briquo
