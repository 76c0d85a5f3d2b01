// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "tests/support/RecordedGames.h"

#include "replay/ScriptRecorder.h"
#include "rules/InputMask.h"

namespace briquo::test {

namespace {

using replay::Command;

Command command(Command::Kind kind, std::int64_t ms, std::int16_t mask = 0) {
    Command c;
    c.kind = kind;
    c.ms = ms;
    c.mask = mask;
    return c;
}

Command at(std::int64_t ms, std::int16_t mask) {
    return command(Command::Kind::at, ms, mask);
}

RankingTable defaultTable() {
    RankingTable ranking;
    applyDefaultRanking(ranking);
    return ranking;
}

}  // namespace

recording::Recording shortRecordedGame() {
    replay::ScriptRecorder run({at(0, input::inButton1), at(200, input::inLeft), at(400, input::inDown),
                                command(Command::Kind::run, 2500)},
                               defaultTable());
    run.play();
    return run.recorder.close().value();
}

recording::Recording droppedRecordedGame(GameEvents* listener) {
    replay::ScriptRecorder run(
        {at(0, input::inButton1), at(100, input::inDown), command(Command::Kind::run, 120000)},
        defaultTable());
    run.core.tellEventsTo(listener);
    run.play();
    return run.games.at(0);
}

}  // namespace briquo::test
