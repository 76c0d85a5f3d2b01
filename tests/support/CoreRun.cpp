// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "tests/support/CoreRun.h"

#include "tests/support/PhasesSpy.h"

namespace briquo::test {

// Gives tests a table filled with the default ranking, the phases a scheduler has on as text, and
// a check whether the falling piece is blocked from below.
RankingTable defaultRanking() {
    RankingTable table;
    applyDefaultRanking(table);
    return table;
}

std::string enabledPhases(const PhaseScheduler& scheduler) {
    std::string names;
    for (int i = 0; i < kPhaseCount; ++i) {
        const auto phase = static_cast<Phase>(i);
        if (scheduler.isEnabled(phase)) {
            names += names.empty() ? "" : " ";
            names += PhasesSpy::name(phase);
        }
    }
    return names;
}

bool restsOnStack(const GameState& s) {
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            // Box cell (1, 4) of a piece at column 5, row 10 looks at board (6, 15), one row under
            // itself.
            if (s.piece(x, y) != cell::Empty && s.board(s.pieceCol + x, s.pieceRow + y + 1) != cell::Empty) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace briquo::test
