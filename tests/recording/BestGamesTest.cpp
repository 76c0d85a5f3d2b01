// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// The best-games list: every recording in the replays folder, best first, with what it came to
// read from its two ends; a file that cannot be read is listed as such and stops nothing.

#include "recording/BestGames.h"
#include "recording/ClockGrouping.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "tests/ranking/ScratchFolder.h"

namespace briquo::recording {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::ScratchFolder;
using test::writeBytes;

std::chrono::sys_seconds at(int hour, int minute) {
    using namespace std::chrono;
    return sys_days(2026y / December / 20) + hours(hour) + minutes(minute);
}

// A game that came to points, lines and level after playedMs of game time from its first reading
// at 632 ms; nameBytes long names in its ranking make its header and outcome long.
Recording gameOf(int points, int lines, int level, std::int64_t playedMs, bool finished,
                 std::size_t nameBytes = 6) {
    Recording r;
    r.finished = finished;
    for (int i = 0; i < kRankSlots; ++i) {
        r.start.title.ranking.rankNames[static_cast<std::size_t>(i)] = std::string(nameBytes, 'n');
    }
    // Ticks a little late or early, as a window's come: the readings do not fold into repeats.
    std::minstd_rand late(1);
    std::vector<std::int64_t> readings;
    for (std::int64_t t = 632; t <= 632 + playedMs; t += 40 + static_cast<std::int64_t>(late() % 11)) {
        readings.push_back(t);
    }
    readings.push_back(632 + playedMs);
    r.readings = ClockGrouping::of(readings);
    r.polls = 10;
    r.outcome = "STATE t=" + std::to_string(632 + playedMs) +
                " phases=start dialog=0 points=" + std::to_string(points) +
                " lines=" + std::to_string(lines) + " last=0 level=" + std::to_string(level) +
                " fall=10 ticks=1 latch=0 next=6 col=7 row=0 hi=1500 randoms=26\n";
    for (int row = 0; row < 27; ++row) {
        r.outcome += "00000000000000\n";
    }
    r.outcome += "PIECE 0000000000000000000000000\n";
    for (int i = 0; i < 5; ++i) {
        r.outcome += "RANK 1500 " + std::string(nameBytes, 'n') + "\n";
    }
    return r;
}

fs::path save(const ScratchFolder& folder, const Recording& recording, std::chrono::sys_seconds ended,
              int points) {
    const RecordingSave saved =
        saveRecording(folder.path(), recording, ended, static_cast<std::int16_t>(points));
    EXPECT_TRUE(saved.file) << saved.error.value_or("");
    return saved.file.value_or(fs::path());
}

TEST(BestGames, ListsEveryRecordingBestFirstWithWhatItCameTo) {
    ScratchFolder folder;
    save(folder, gameOf(20, 1, 0, 18'000, true), at(9, 0), 20);
    save(folder, gameOf(1840, 23, 2, 185'500, true), at(9, 10), 1840);
    save(folder, gameOf(1840, 30, 5, 3'725'000, false), at(9, 30), 1840);
    // Neither is a recording the game made: a stray file and a folder with a recording's name.
    writeBytes(folder / "notes.txt", "not a game\n");
    fs::create_directory(folder / "20261220-100000Z-9999.briquo-game");

    const std::vector<ListedGame> games = bestGames(folder.path());
    ASSERT_EQ(games.size(), 3u);
    // The newer of two equal scores first.
    EXPECT_EQ(games[0].name.ended, at(9, 30));
    EXPECT_EQ(games[1].name.ended, at(9, 10));
    EXPECT_EQ(games[2].name.ended, at(9, 0));
    for (const ListedGame& game : games) {
        EXPECT_TRUE(game.figures) << game.file << ": " << game.problem;
    }
    EXPECT_EQ(games[0].figures, (GameFigures{1840, 30, 5, 3'725'000, false}));
    EXPECT_EQ(games[1].figures, (GameFigures{1840, 23, 2, 185'500, true}));
    EXPECT_EQ(games[2].figures, (GameFigures{20, 1, 0, 18'000, true}));

    EXPECT_TRUE(bestGames(folder / "none").empty()) << "a folder not there yet has no games";
}

// The list reads a file's two ends only; a header or an outcome longer than what it reads first
// is read again, larger, never cut.
TEST(BestGames, ReadsTheHeaderAndTheOutcomeHoweverLongAndNothingBetween) {
    ScratchFolder folder;
    const fs::path longNames = save(folder, gameOf(500, 5, 1, 60'000, true, 3000), at(9, 0), 500);
    const fs::path longGame = save(folder, gameOf(400, 4, 1, 3'725'000, true), at(9, 5), 400);
    // The clock section is never read: spoil it and the list still says what the game came to.
    std::string bytes = readBytes(longGame);
    const std::size_t clock = bytes.find("\nclock ");
    const std::size_t polls = bytes.find("\npolls ");
    ASSERT_LT(clock + 2000, polls);
    bytes.replace(clock + 1000, 10, "##########");
    writeBytes(longGame, bytes);

    const std::vector<ListedGame> games = bestGames(folder.path());
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].figures, (GameFigures{500, 5, 1, 60'000, true})) << games[0].problem;
    EXPECT_EQ(games[1].figures, (GameFigures{400, 4, 1, 3'725'000, true})) << games[1].problem;
}

// A file that cannot be read is listed with its name's moment and points and why; the others
// are listed as ever.
TEST(BestGames, AFileThatCannotBeReadIsListedAsSuch) {
    ScratchFolder folder;
    const fs::path good = save(folder, gameOf(300, 3, 1, 30'000, true), at(8, 0), 300);
    const std::string whole = readBytes(good);
    struct Case {
        const char* name;
        std::string bytes;
        const char* problem;
    };
    const Case cases[] = {
        {"20261220-090000Z-100.briquo-game", "", "not a recording of this version"},
        {"20261220-090100Z-200.briquo-game", whole.substr(0, whole.size() / 2),
         "cut short: it does not end with its end line"},
        {"20261220-090200Z-400.briquo-game", "briquo-game 2\n" + whole.substr(whole.find('\n') + 1),
         "not a recording of this version"},
        {"20261220-090300Z-500-unfinished.briquo-game",
         whole.substr(0, whole.find("outcome\n")) + "outcome\n= STATE t=1 points=x\nend\n",
         "its outcome cannot be read"},
    };
    for (const Case& c : cases) {
        writeBytes(folder / c.name, c.bytes);
    }
    const std::vector<ListedGame> games = bestGames(folder.path());
    ASSERT_EQ(games.size(), 5u);
    // By the points their names say.
    EXPECT_EQ(games[0].file.filename(), cases[3].name);
    EXPECT_EQ(games[0].points(), 500);
    EXPECT_FALSE(games[0].finished());
    EXPECT_EQ(games[1].file.filename(), cases[2].name);
    EXPECT_EQ(games[2].file, good);
    EXPECT_TRUE(games[2].figures);
    for (const Case& c : cases) {
        const auto it = std::find_if(games.begin(), games.end(),
                                     [&](const ListedGame& g) { return g.file.filename() == c.name; });
        ASSERT_NE(it, games.end()) << c.name;
        EXPECT_FALSE(it->figures) << c.name;
        EXPECT_EQ(it->problem, c.problem) << c.name;
    }

    // A file the player may not read.
    ASSERT_EQ(::chmod(good.c_str(), 0), 0);
    test::WithoutRootRights withoutRoot;
    if (!withoutRoot.active()) {
        GTEST_SKIP() << "root cannot give up its rights here";
    }
    const ListedGame locked = listedGame(good, *readRecordingName(good.filename().string()));
    EXPECT_FALSE(locked.figures);
    EXPECT_EQ(locked.problem, "cannot open: Permission denied");
    EXPECT_EQ(locked.points(), 300);
}

TEST(BestGames, PlayedTimeAndLevelReadAsThePanelsDo) {
    const std::pair<std::int64_t, const char*> times[] = {
        {0, "0:00"}, {999, "0:00"}, {185'500, "3:05"}, {3'599'999, "59:59"}, {3'723'000, "1:02:03"},
    };
    for (const auto& [ms, text] : times) {
        EXPECT_EQ(playedTimeText(ms), text) << ms;
    }
    EXPECT_EQ(levelText(0), "0");
    EXPECT_EQ(levelText(4), "4");
    EXPECT_EQ(levelText(5), "Max");
}

}  // namespace
}  // namespace briquo::recording
