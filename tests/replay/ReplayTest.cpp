// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include <gtest/gtest.h>

#include <sstream>

#include "replay/Replay.h"
#include "text/Quoting.h"

namespace briquo::replay {
namespace {

struct Played {
    std::string out;
    std::optional<InputError> error;
    RankingTable ranking;
    bool dialogOpen = false;
};

Played play(ReplaySetup setup, const char* script) {
    ScriptParse parsed = parseScript(script);
    EXPECT_FALSE(parsed.error) << parsed.error->message;
    Replay replay(std::move(setup), std::move(parsed.commands));
    std::ostringstream out;
    Played played;
    played.error = replay.play(out);
    played.out = out.str();
    played.ranking = replay.core().ranking();
    played.dialogOpen = replay.core().namePromptOpen();
    return played;
}

ReplaySetup withDefaultRanking() {
    ReplaySetup setup;
    applyDefaultRanking(setup.ranking);
    return setup;
}

// A ranking every score beats, 0 included: the dialog opens at the first game over, right after
// start-up.
ReplaySetup withRankingBelowZero() {
    ReplaySetup setup;
    setup.ranking.rankScores.fill(-1);
    return setup;
}

// A first piece of kind 1, eleven single swords that each wipe their own row (20 points each),
// then columns of kind 1 on the spot until the spawn is blocked: 220 points, enough for the
// default ranking's fifth place. Holding Down (from 100 ms) drops every piece straight.
std::vector<float> swordGameValues() {
    std::vector<float> values = {0.0f, 0.5f};  // the first kind, the one title tick
    for (int i = 0; i < 11; ++i) {
        values.insert(values.end(), {0.15f, 0.15f, 0.5f});  // kind 1 is turned into a sword
    }
    for (int i = 0; i < 6; ++i) {
        values.insert(values.end(), {0.15f, 0.5f});  // kind 1, no sword
    }
    values.push_back(0.5f);  // the next game's first kind, at the game over
    return values;
}
constexpr const char* kSwordGame = "at 0 16\nat 100 8\nrun 30000\n";

// The mask is that of the last `at` whose time has come; a change during a pause is seen by the
// first poll after it.
TEST(ReplayLoggedInput, GivesTheMaskOfTheLastChangeThatHasCome) {
    ManualClock clock;
    LoggedInput input(clock, {{100, 16}, {100, 17}, {200, 8}, {210, 0}});
    EXPECT_EQ(input.readInput(), 0);
    clock.set(99);
    EXPECT_EQ(input.readInput(), 0);
    clock.set(100);
    EXPECT_EQ(input.readInput(), 17);
    clock.set(250);  // 200 and 210 both passed while the game was held
    EXPECT_EQ(input.readInput(), 0);
}

struct TypedName {
    const char* typed;
    const char* stored;
};

void PrintTo(const TypedName& c, std::ostream* os) {
    *os << quotedText(c.typed);
}

class ReplayNameCommand : public testing::TestWithParam<TypedName> {};

// `name` is the dialog's OK: the entry goes in with the cut name and the title follows.
TEST_P(ReplayNameCommand, ConfirmsTheDialogAsItsOkWould) {
    const std::string script = std::string("run 45\nname ") + GetParam().typed + "\nrun 90\n";
    const Played played = play(withRankingBelowZero(), script.c_str());
    ASSERT_FALSE(played.error) << played.error->message;
    EXPECT_EQ(played.ranking.rankNames[0], GetParam().stored);
    EXPECT_EQ(played.ranking.rankScores[0], 0);
    EXPECT_EQ(played.ranking.rankScores[1], -1);
    EXPECT_FALSE(played.dialogOpen);
    EXPECT_NE(played.out.find("STATE t=45 phases=- dialog=1"), std::string::npos) << played.out;
    EXPECT_NE(played.out.find("STATE t=90 phases=title dialog=0"), std::string::npos) << played.out;
}

INSTANTIATE_TEST_SUITE_P(Replay, ReplayNameCommand,
                         testing::Values(TypedName{"Bob", "Bob"}, TypedName{"", "?"},
                                         TypedName{"Ada Lovelace", "Ada Lo"},
                                         TypedName{"日本語の名前です", "日本語の名前"}));

TEST(Replay, NameWithoutAnOpenDialogIsAnError) {
    const Played played = play(withDefaultRanking(), "run 45\nname Bob\nrun 90\n");
    ASSERT_TRUE(played.error);
    EXPECT_EQ(played.error->line, 2);
    EXPECT_EQ(played.error->message, "name: no ranking dialog is open");
    EXPECT_EQ(played.ranking.rankNames[0], "torvik");
}

// A whole game played to the dialog: the score enters at the fifth place under the default
// ranking, and the high score stays the top entry.
TEST(Replay, ASwordGameEndsInTheRankingDialog) {
    ReplaySetup setup = withDefaultRanking();
    setup.randomValues = swordGameValues();
    const Played played = play(std::move(setup), (std::string(kSwordGame) + "name Cy\n").c_str());
    ASSERT_FALSE(played.error) << played.error->message;
    EXPECT_NE(played.out.find("phases=- dialog=1 points=220 lines=11 last=0 level=0"), std::string::npos)
        << played.out;
    EXPECT_NE(played.out.find("hi=1500 randoms=48\n"), std::string::npos) << played.out;
    EXPECT_EQ(played.ranking.rankNames[4], "Cy");
    EXPECT_EQ(played.ranking.rankScores[4], 220);
    EXPECT_EQ(played.ranking.rankNames[5], "LowTide");
}

// Running out in the middle of a tick (here a spawn's deal, after a wipe's pauses) lets that tick
// finish and starts no other; no state is printed from made-up values.
TEST(Replay, RunningOutOfValuesStopsBeforeTheNextTick) {
    ReplaySetup setup = withDefaultRanking();
    std::vector<float> values = swordGameValues();
    values.resize(9);  // the third spawn, the first after a wipe, wants values 9 to 11
    setup.randomValues = values;
    setup.printTicks = true;
    const Played played = play(std::move(setup), kSwordGame);
    ASSERT_TRUE(played.error);
    EXPECT_EQ(played.error->line, 3);
    EXPECT_EQ(played.error->message, "run: the 9 --random values ran out in the net tick at 2160 ms");
    EXPECT_EQ(played.out.find("STATE"), std::string::npos);
    const std::string lastLine = "TICK 2160 net\n";
    ASSERT_GE(played.out.size(), lastLine.size());
    EXPECT_EQ(played.out.substr(played.out.size() - lastLine.size()), lastLine);
}

// The tick log only adds lines: the game it watches is the same.
TEST(Replay, TickLinesChangeNothingButTheLog) {
    const char* script = "at 0 16\nat 100 8\nat 3000 9\nat 3500 12\nrun 20000\nrun 40000\n";
    ReplaySetup quiet = withDefaultRanking();
    ReplaySetup ticking = withDefaultRanking();
    ticking.printTicks = true;
    const Played plain = play(std::move(quiet), script);
    const Played logged = play(std::move(ticking), script);
    std::istringstream lines(logged.out);
    std::string withoutTicks;
    int ticks = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("TICK ", 0) == 0) {
            ++ticks;
        } else {
            withoutTicks += line + "\n";
        }
    }
    EXPECT_GT(ticks, 400);
    EXPECT_EQ(withoutTicks, plain.out);
}

}  // namespace
}  // namespace briquo::replay
