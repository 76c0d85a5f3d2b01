// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "flow/GameCore.h"
#include "rules/NumberText.h"

namespace briquo {

namespace {
constexpr int kFirstKinds = 8;  // a game starts with one of kinds 1 to 8
}

// Once at program start and once after every game: the empty well under the title, the first
// piece of the next game in the preview, and either the name prompt or the title.
void GameCore::start_Timer() {
    GameState& s = game_.state;
    scheduler_.disable(Phase::start);
    scheduler_.disable(Phase::main);
    scheduler_.disable(Phase::net);
    scheduler_.disable(Phase::kaiten);

    s.nextKind = static_cast<std::int16_t>(scaledDraw(random_.nextRandom(), kFirstKinds) + 1);
    showTitleScreen();

    // A score equal to an entry ranks below it.
    s.rankSlot = 0;
    bool found = false;
    for (int i = 0; i < kRankShown && !found; ++i) {
        if (ranking_.rankScores[i] < s.points) {
            s.rankSlot = static_cast<std::int16_t>(i);
            found = true;
        }
    }
    if (found) {
        namePromptOpen_ = true;
        prompt_.openNamePrompt(s.rankSlot);
    } else {
        scheduler_.enable(Phase::title);
    }
    // Taken before the finished game's entry goes in; the panel follows at the next game.
    s.hiScore = ranking_.rankScores[0];
}

}  // namespace briquo
