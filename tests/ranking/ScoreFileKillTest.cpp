// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "ranking/ScoreFile.h"
#include "tests/ranking/ScratchFolder.h"
#include "tests/support/KilledSaves.h"

namespace briquo {
namespace {

namespace fs = std::filesystem;
using test::entriesOf;
using test::KilledSaves;
using test::ScratchFolder;
using test::wholeFile;
using test::writeBytes;

constexpr int kRounds = 50;
constexpr std::size_t kTailBytes = 4u << 20;  // an old file this long makes every save take a while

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

    KilledSaves kills(random);
    ASSERT_TRUE(
        kills.timeOneSave([&] { return !saveRanking(file, tableScoring(3000), TempFileKind::unnamed); }));

    int leftBehind = 0;
    int changed = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const RankingTable table = tableScoring(static_cast<std::int16_t>(3001 + round));
        const std::string saved = rankingBytes(table) + tail;
        ASSERT_EQ(saved.size(), before.size());
        const TempFileKind kind = round % 2 == 0 ? TempFileKind::unnamed : TempFileKind::named;

        ASSERT_TRUE(kills.killDuringSaves([&] { return !saveRanking(file, table, kind); }));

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
