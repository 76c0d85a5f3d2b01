// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "session/GamePause.h"

namespace briquo {

bool gameInPlay(const GameCore& core) {
    const PhaseScheduler& phases = core.scheduler();
    const bool playing =
        phases.isEnabled(Phase::net) || phases.isEnabled(Phase::main) || phases.isEnabled(Phase::kaiten);
    // Once start is on, the game is over: its tick only clears the well for the title.
    return playing && !phases.isEnabled(Phase::start) && !phases.isEnabled(Phase::title) &&
           !core.namePromptOpen();
}

bool GamePause::toggle() {
    if (clock_.isPaused()) {
        clock_.resume();
        return true;
    }
    return leave();
}

bool GamePause::leave() {
    if (clock_.isPaused() || !gameInPlay(core_)) {
        return false;
    }
    clock_.pause();
    return true;
}

}  // namespace briquo
