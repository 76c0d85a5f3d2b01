// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "tests/support/RecordedGames.h"

#include "replay/ScriptRecorder.h"
#include "rules/InputMask.h"

namespace briquo::test {

recording::Recording shortRecordedGame() {
    using replay::Command;
    const auto command = [](Command::Kind kind, std::int64_t ms, std::int16_t mask = 0) {
        Command c;
        c.kind = kind;
        c.ms = ms;
        c.mask = mask;
        return c;
    };
    const auto at = [&](std::int64_t ms, std::int16_t mask) { return command(Command::Kind::at, ms, mask); };
    RankingTable ranking;
    applyDefaultRanking(ranking);
    replay::ScriptRecorder run({at(0, input::inButton1), at(200, input::inLeft), at(400, input::inDown),
                                command(Command::Kind::run, 2500)},
                               ranking);
    run.play();
    return run.recorder.close().value();
}

}  // namespace briquo::test
