// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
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
using test::readBytes;
using test::ScratchFolder;
using test::writeBytes;

constexpr int kRounds = 50;
constexpr std::size_t kTailBytes = 4u << 20;  // an old file this long makes every save take a while
constexpr auto kLongestWait = std::chrono::milliseconds(200);

// Two tables of the same length, so that a save of either keeps the same tail.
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
    std::uniform_int_distribution<int> byte(0, 255);
    for (char& c : bytes) {
        c = static_cast<char>(byte(random));
    }
    return bytes;
}

// A player's machine may kill the game at any moment of a save (a power cut, the OOM killer, kill -9).
// A child saves a large ranking over and over, each round the other way of making the new file, and
// is killed at a random moment. After the next load no temporary file is left, and the score file
// holds either of the two contents in full, never a mix or a part.
TEST(ScoreFileKill, AKilledSaveLeavesTheOldOrTheNewFileAndTheNextLoadLeavesNoTempFile) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    ScratchFolder folder;
    const fs::path file = folder / "scoredata";
    const RankingTable first = tableScoring(3000);
    const RankingTable second = tableScoring(3100);
    const std::string tail = randomBytes(kTailBytes, random);
    const std::string firstBytes = rankingBytes(first) + tail;
    const std::string secondBytes = rankingBytes(second) + tail;
    ASSERT_EQ(rankingBytes(first).size(), rankingBytes(second).size());
    writeBytes(file, firstBytes);

    // The kills are spread over about two saves, as long as a save takes on this machine.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(saveRanking(file, first), std::nullopt);
    const auto oneSave =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    std::uniform_int_distribution<long> waitMicroseconds(
        0, std::min<long>(2 * oneSave.count(), std::chrono::microseconds(kLongestWait).count()));

    int leftBehind = 0;
    int changed = 0;
    std::string before = firstBytes;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const TempFileKind kind = round % 2 == 0 ? TempFileKind::unnamed : TempFileKind::named;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (unsigned save = 0;; ++save) {
                if (saveRanking(file, save % 2 == 0 ? second : first, kind)) {
                    ::_exit(1);
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(waitMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "a save failed in the child";

        leftBehind += static_cast<int>(entriesOf(folder.path()).size()) - 1;
        const RankingTable loaded = loadRanking(file);
        EXPECT_TRUE(loaded == first || loaded == second);
        const std::string after = readBytes(file);
        ASSERT_TRUE(after == firstBytes || after == secondBytes)
            << "a torn file of " << after.size() << " bytes";
        EXPECT_EQ(entriesOf(folder.path()), std::vector<std::string>{"scoredata"});
        changed += after != before ? 1 : 0;
        before = after;
    }
    std::cout << "kills: " << kRounds << ", rounds that changed the file: " << changed
              << ", temporary files a load removed: " << leftBehind << '\n';
}

}  // namespace
}  // namespace briquo
