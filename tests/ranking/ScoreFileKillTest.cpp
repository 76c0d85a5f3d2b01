// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ranking/ScoreFile.h"
#include "tests/ranking/ScratchFolder.h"

namespace briquo {
namespace {

namespace fs = std::filesystem;
using test::entriesOf;
using test::ScratchFolder;
using test::writeBytes;

constexpr int kRounds = 50;
constexpr std::size_t kTailBytes = 4u << 20;  // an old file this long makes every save take a while
constexpr auto kLongestWait = std::chrono::milliseconds(200);

// Tables that differ only in the top score, so every save keeps the same tail.
RankingTable tableScoring(std::int16_t top) {
    RankingTable table;
    applyDefaultRanking(table);
    table.rankScores[0] = top;
    for (int i = kRankShown; i < kRankSlots; ++i) {
        table.rankNames[i] = "slot" + std::to_string(i);
    }
    return table;
}

std::string randomBytes(std::size_t size, std::mt19937& random) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; i += 4) {
        const std::uint32_t word = random();
        std::memcpy(bytes.data() + i, &word, std::min<std::size_t>(4, size - i));
    }
    return bytes;
}

// The whole file in one read: a large file is read after every round, in sanitizer builds too.
std::string wholeFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(fs::file_size(file), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Forks a child that saves table to file once, or over and over until it is killed.
pid_t startSaving(const fs::path& file, const RankingTable& table, TempFileKind kind, bool once) {
    const pid_t child = ::fork();
    if (child == 0) {
        do {
            if (saveRanking(file, table, kind)) {
                ::_exit(1);
            }
        } while (!once);
        ::_exit(0);
    }
    return child;
}

// A player's machine may kill the game at any moment of a save (a power cut, the OOM killer, kill -9).
// Each round a child saves a large ranking of its own over and over, the other way of making the new
// file each round, and is killed at a random moment. After the next load no temporary file is left,
// and the score file holds the last round's content or this round's in full, never a mix or a part.
TEST(ScoreFileKill, AKilledSaveLeavesTheOldOrTheNewFileAndTheNextLoadLeavesNoTempFile) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    ScratchFolder folder;
    const fs::path file = folder / "scoredata";
    const std::string tail = randomBytes(kTailBytes, random);
    std::string before = rankingBytes(tableScoring(3000)) + tail;
    writeBytes(file, before);

    // The kills are spread over about two saves, as long as a child takes for one on this machine.
    const auto started = std::chrono::steady_clock::now();
    const pid_t timed = startSaving(file, tableScoring(3000), TempFileKind::unnamed, true);
    ASSERT_GE(timed, 0);
    int timedStatus = 0;
    ASSERT_EQ(::waitpid(timed, &timedStatus, 0), timed);
    ASSERT_TRUE(WIFEXITED(timedStatus) && WEXITSTATUS(timedStatus) == 0) << "a save failed in the child";
    const auto oneSave =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    std::uniform_int_distribution<long> waitMicroseconds(
        0, std::min<long>(2 * oneSave.count(), std::chrono::microseconds(kLongestWait).count()));

    int leftBehind = 0;
    int changed = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const RankingTable table = tableScoring(static_cast<std::int16_t>(3001 + round));
        const std::string saved = rankingBytes(table) + tail;
        ASSERT_EQ(saved.size(), before.size());
        const TempFileKind kind = round % 2 == 0 ? TempFileKind::unnamed : TempFileKind::named;

        const pid_t child = startSaving(file, table, kind, false);
        ASSERT_GE(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(waitMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "a save failed in the child";

        leftBehind += static_cast<int>(entriesOf(folder.path()).size()) - 1;
        const RankingTable loaded = loadRanking(file);
        const std::string after = wholeFile(file);
        ASSERT_TRUE(after == before || after == saved) << "a torn file of " << after.size() << " bytes";
        EXPECT_EQ(loaded, rankingFromBytes(after));
        EXPECT_EQ(entriesOf(folder.path()), std::vector<std::string>{"scoredata"});
        changed += after == saved ? 1 : 0;
        before = after;
    }
    std::cout << "kills: " << kRounds << ", rounds whose save came through: " << changed
              << ", temporary files a load removed: " << leftBehind << '\n';
}

}  // namespace
}  // namespace briquo
