// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// The table --list prints: one line a game, in the list's order, the moment in local time, and a
// file that cannot be read named with why.

#include "app/game/BestGamesTable.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace briquo {
namespace {

TEST(BestGamesTable, ALineAGameWithTheMomentInLocalTime) {
    ::setenv("TZ", "JST-9", 1);  // a zone spelt out, so that no zone files are needed
    ::tzset();
    using namespace std::chrono;
    const sys_seconds ended = sys_days(2026y / December / 20) + 8h + 30min + 12s;
    std::vector<recording::ListedGame> games(2);
    games[0].file = "/r/20261220-083012Z-1840.briquo-game";
    games[0].name = {ended, 1840, true, 1, false};
    games[0].figures = recording::GameFigures{1840, 23, 5, 3'725'000, true};
    games[1].file = "/r/20261220-083013Z-200-unfinished.briquo-game";
    games[1].name = {ended + 1s, 200, false, 1, false};
    games[1].problem = "cut short: it does not end with its end line";
    EXPECT_EQ(
        bestGamesTable(games),
        "date and time        points  lines  level     time  finished  file\n"
        "2026-12-20 17:30:12    1840     23    Max  1:02:05  yes       20261220-083012Z-1840.briquo-game\n"
        "2026-12-20 17:30:13     200      -      -        -  no        "
        "20261220-083013Z-200-unfinished.briquo-game  (cannot be read: cut short: it does not end with "
        "its end line)\n");
    ::unsetenv("TZ");
    ::tzset();
}

}  // namespace
}  // namespace briquo
