// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <gtest/gtest.h>

#include "rules/Game.h"
#include "tests/support/BoardViewSpy.h"
#include "tests/support/PhasesSpy.h"
#include "tests/support/ScriptedInput.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/Wells.h"

namespace briquo::test {

// One game with spies for its view and phases and the well reset, as a game sees it between two ticks.
class RulesTest : public ::testing::Test {
  protected:
    RulesTest() : game(view, phases, input, random) {
        resetBoard(game.state.board);
        game.state.fallInterval = kFallIntervalAtStart;
    }

    // Puts a piece of the catalogue, or one drawn as text, at (col, row).
    void place(int kind, int col, int row) { place(game.shapes.kind(kind), col, row); }
    void place(const PieceBox& box, int col, int row) {
        game.state.piece = box;
        game.state.pieceCol = static_cast<std::int16_t>(col);
        game.state.pieceRow = static_cast<std::int16_t>(row);
    }
    void tickWith(std::int16_t mask) {
        input.mask = mask;
        game.main_Timer();
    }

    GameState& s() { return game.state; }

    BoardViewSpy view;
    PhasesSpy phases;
    ScriptedInput input;
    ScriptedRandom random;
    Game game;
};

}  // namespace briquo::test
