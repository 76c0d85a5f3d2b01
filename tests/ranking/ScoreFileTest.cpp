// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ranking/ScoreFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/ranking/ScratchFolder.h"

namespace briquo {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using test::entriesOf;
using test::readBytes;
using test::ScratchFolder;
using test::writeBytes;

RankingTable tableOf(const std::vector<std::int16_t>& scores, const std::vector<std::string>& names) {
    RankingTable table;
    std::copy(scores.begin(), scores.end(), table.rankScores.begin());
    std::copy(names.begin(), names.end(), table.rankNames.begin());
    return table;
}

const RankingTable kDefaults =
    tableOf({1500, 1000, 800, 400, 200}, {"torvik", "MossKettle", "DUNEHARBOR", "ReedPiper", "LowTide"});

// The default table with empty slots 5 to 10, byte for byte.
const std::string kDefaultFile =
    "\xDC\x05"
    "\xE8\x03"
    "\x20\x03"
    "\x90\x01"
    "\xC8\x00"  // 1500 1000 800 400 200
    "\0\0"
    "\0\0"
    "\0\0"
    "\0\0"
    "\0\0"
    "\0\0"  // slots 5 to 10 score 0
    "\x06\0"
    "torvik"
    "\x0A\0"
    "MossKettle"
    "\x0A\0"
    "DUNEHARBOR"
    "\x09\0"
    "ReedPiper"
    "\x07\0"
    "LowTide"
    "\0\0"
    "\0\0"
    "\0\0"
    "\0\0"
    "\0\0"
    "\0\0"s;  // slots 5 to 10 without a name

// The scores 100, 90, ... 0 as the file holds them.
std::string scoreBytes() {
    std::string bytes;
    for (int i = 0; i < kRankSlots; ++i) {
        const int score = 100 - 10 * i;
        bytes += static_cast<char>(score);
        bytes += '\0';
    }
    return bytes;
}
const std::vector<std::int16_t> kScores = {100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0};

// A folder that can be listed and read but not written.
constexpr fs::perms kReadOnlyFolder =
    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec;

class ScoreFile : public ::testing::Test {
  protected:
    ScratchFolder folder;
    fs::path file = folder / "scoredata";
};

// Every save test runs once for each way of making the new file: the unnamed file and the named one
// it falls back to where the file system has no unnamed files.
class ScoreFileSave : public ScoreFile, public ::testing::WithParamInterface<TempFileKind> {
  protected:
    std::optional<std::string> save(const fs::path& path, const RankingTable& table) const {
        return saveRanking(path, table, GetParam());
    }
    std::optional<std::string> save(const RankingTable& table) const { return save(file, table); }
};

INSTANTIATE_TEST_SUITE_P(EachTempFile, ScoreFileSave,
                         ::testing::Values(TempFileKind::unnamed, TempFileKind::named),
                         [](const ::testing::TestParamInfo<TempFileKind>& info) {
                             return info.param == TempFileKind::unnamed ? "Unnamed" : "Named";
                         });

// The first run: no file, so the defaults show; the closing writes all 86 bytes, which load back.
TEST_P(ScoreFileSave, FirstRunCreatesTheFileAndSavesTheDefaultsIn86Bytes) {
    ASSERT_EQ(kDefaultFile.size(), 86u);

    EXPECT_EQ(loadRanking(file), kDefaults);
    ASSERT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(fs::file_size(file), 0u);

    EXPECT_EQ(save(kDefaults), std::nullopt);
    EXPECT_EQ(readBytes(file), kDefaultFile);
    EXPECT_EQ(entriesOf(folder.path()), std::vector<std::string>{"scoredata"});
    EXPECT_EQ(loadRanking(file), kDefaults);
}

// A top score of 0 brings in the defaults over the file's top five; slots 5 to 10 stay the file's.
TEST_F(ScoreFile, TopScoreZeroPutsTheDefaultsOverSlotsZeroToFour) {
    const RankingTable stored = tableOf({0, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1},
                                        {"n0", "n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9", "n10"});
    writeBytes(file, rankingBytes(stored));

    RankingTable expected = kDefaults;
    for (int i = kRankShown; i < kRankSlots; ++i) {
        expected.rankScores[i] = stored.rankScores[i];
        expected.rankNames[i] = stored.rankNames[i];
    }
    EXPECT_EQ(loadRanking(file), expected);
}

// Whatever bytes the names hold, a load and a save give every byte back, the tail included.
TEST_P(ScoreFileSave, LoadThenSaveGivesBackEveryByte) {
    const RankingTable stored = tableOf({-5, 32767, -32768, 1, 0, 7, 8, 9, 10, 11, 12},
                                        {"\xFF\xFE", "a\0b"s, "\xE3\x81", "\x80", "", "caf\xC3\xA9",
                                         "\xC0\xAF", "x", "", "ten chars!", "last"});
    const std::string bytes = rankingBytes(stored) + "what an older game left here"s + '\0';
    writeBytes(file, bytes);

    const RankingTable loaded = loadRanking(file);
    EXPECT_EQ(loaded, stored);
    EXPECT_EQ(save(loaded), std::nullopt);
    EXPECT_EQ(readBytes(file), bytes);
}

// Many games and closings: slots 6 to 10 never change, whatever the entries above them do.
TEST_P(ScoreFileSave, SlotsSixToTenSurviveManyCycles) {
    RankingTable stored = kDefaults;
    for (int i = 6; i < kRankSlots; ++i) {
        stored.rankScores[i] = static_cast<std::int16_t>(-i);
        stored.rankNames[i] = "kept\xFF" + std::to_string(i);
    }
    ASSERT_EQ(save(stored), std::nullopt);

    for (int cycle = 0; cycle < 50; ++cycle) {
        RankingTable table = loadRanking(file);
        insertRankEntry(table, static_cast<std::int16_t>(cycle % kRankShown),
                        static_cast<std::int16_t>(2000 + cycle), std::string(cycle % 7, 'p'));
        ASSERT_EQ(save(table), std::nullopt);
    }
    const RankingTable loaded = loadRanking(file);
    for (int i = 6; i < kRankSlots; ++i) {
        EXPECT_EQ(loaded.rankScores[i], stored.rankScores[i]) << "slot " << i;
        EXPECT_EQ(loaded.rankNames[i], stored.rankNames[i]) << "slot " << i;
    }
}

// A save shorter than the file leaves the old bytes past its end, and the next load still reads
// exactly the saved table.
TEST_P(ScoreFileSave, AShorterSaveKeepsTheOldTailAndLoadsBackExactly) {
    RankingTable longer = kDefaults;
    longer.rankNames[7] = std::string(300, 'L');
    const std::string old = rankingBytes(longer) + "tail";
    writeBytes(file, old);

    RankingTable shorter = kDefaults;
    shorter.rankNames[0] = "ab";
    const std::string head = rankingBytes(shorter);
    ASSERT_EQ(save(shorter), std::nullopt);

    EXPECT_EQ(readBytes(file), head + old.substr(head.size()));
    EXPECT_EQ(loadRanking(file), shorter);
}

// Six typed Japanese characters take 18 bytes; the count says so, and they load back whole.
TEST_P(ScoreFileSave, SixJapaneseCharactersAreStoredAsTheirUtf8Bytes) {
    RankingTable table = kDefaults;
    insertRankEntry(table, 0, 2500, rankEntryName("あいうえおかき"));
    ASSERT_EQ(save(table), std::nullopt);

    const std::string bytes = readBytes(file);
    EXPECT_EQ(bytes.substr(22, 2 + 18), "\x12\0"s + "あいうえおか");
    EXPECT_EQ(loadRanking(file).rankNames[0], "あいうえおか");
}

// Broken or odd files: what the bytes supply is read, the rest stays 0 and empty, then the defaults
// rule applies. Loading never changes the file.
TEST_F(ScoreFile, BrokenFilesGiveWhatTheyHoldAndTheRestEmpty) {
    const std::string scores = scoreBytes();
    const RankingTable scoresOnly = tableOf(kScores, {});
    struct Case {
        const char* what;
        std::string bytes;
        RankingTable expected;
    };
    const std::vector<Case> cases = {
        {"empty", "", kDefaults},
        {"one byte", "\x05", kDefaults},
        {"21 bytes", scores.substr(0, 21), tableOf({100, 90, 80, 70, 60, 50, 40, 30, 20, 10}, {})},
        {"scores only", scores, scoresOnly},
        {"a name count past the end", scores + "\x03\0abc\x10\0xy"s, tableOf(kScores, {"abc"})},
        {"a count of 65535",
         scores + "\xFF\xFF"
                  "abc",
         scoresOnly},
        {"half a count", scores + "\x01", scoresOnly},
        {"names that are not UTF-8", scores + "\x02\0\xFF\xFE\x01\0\xC3"s,
         tableOf(kScores, {"\xFF\xFE", "\xC3"})},
        {"a negative top score is used as it is", "\xFF\xFF"s, tableOf({-1}, {})},
        {"a top score of 0 with scores below", "\0\0\x05\0"s, kDefaults},
        {"bytes past the eleventh name", scores + std::string(22, '\0') + "\x05\0junk!"s, scoresOnly},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rankingFromBytes(c.bytes), c.expected) << c.what;

        writeBytes(file, c.bytes);
        EXPECT_EQ(loadRanking(file), c.expected) << c.what;
        EXPECT_EQ(readBytes(file), c.bytes) << c.what;
    }
}

// A name of the full 65535 bytes is a name like any other.
TEST_F(ScoreFile, ALongestNameReadsInFull) {
    const std::string name(0xFFFF, 'n');
    EXPECT_EQ(rankingFromBytes(scoreBytes() + "\xFF\xFF" + name), tableOf(kScores, {name}));
}

// A folder where the file should be: the load gives the defaults, the save says why it cannot.
TEST_P(ScoreFileSave, AFolderInThePlaceOfTheFile) {
    fs::create_directory(file);
    writeBytes(file / "inside", "x");

    EXPECT_EQ(loadRanking(file), kDefaults);
    const std::optional<std::string> failure = save(kDefaults);
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find(file.string()), std::string::npos) << *failure;
    EXPECT_EQ(failure->find('\n'), std::string::npos) << *failure;
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_EQ(entriesOf(file), std::vector<std::string>{"inside"});
    EXPECT_EQ(entriesOf(folder.path()), std::vector<std::string>{"scoredata"});
}

// A folder whose parent is a plain file cannot hold a score file at all.
TEST_P(ScoreFileSave, APathBelowAPlainFile) {
    writeBytes(folder / "plain", "x");
    const fs::path below = folder / "plain" / "scoredata";

    EXPECT_EQ(loadRanking(below), kDefaults);
    EXPECT_TRUE(save(below, kDefaults).has_value());
    EXPECT_EQ(readBytes(folder / "plain"), "x");
}

// Without write permission, on the folder or on the file: the load still reads the file, the save
// reports why it failed and leaves the file and the folder as they were. Root would pass every check,
// so the test drops root rights while it runs.
TEST_P(ScoreFileSave, WithoutWritePermissionTheSaveFailsAndChangesNothing) {
    struct Case {
        const char* what;
        fs::perms folderPerms;
        fs::perms filePerms;
    };
    const std::vector<Case> cases = {
        {"read-only folder", kReadOnlyFolder, fs::perms::all},
        {"read-only file", fs::perms::all, fs::perms::owner_read | fs::perms::others_read},
    };
    RankingTable stored = kDefaults;
    stored.rankNames[9] = "nine";
    const std::string bytes = rankingBytes(stored) + "tail";
    RankingTable changed = stored;
    changed.rankScores[0] = 3000;

    for (const Case& c : cases) {
        ScratchFolder scratch;
        const fs::path sub = scratch / "game";
        fs::create_directory(sub);
        writeBytes(sub / "scoredata", bytes);
        fs::permissions(sub / "scoredata", c.filePerms);
        fs::permissions(sub, c.folderPerms);

        test::WithoutRootRights rights;
        if (!rights.active()) {
            GTEST_SKIP() << "root cannot give up its rights here, so no permission can be denied";
        }
        EXPECT_EQ(loadRanking(sub / "scoredata"), stored) << c.what;
        const std::optional<std::string> failure = save(sub / "scoredata", changed);
        EXPECT_TRUE(failure.has_value()) << c.what;
        EXPECT_EQ(readBytes(sub / "scoredata"), bytes) << c.what;
        EXPECT_EQ(entriesOf(sub), std::vector<std::string>{"scoredata"}) << c.what;
    }
}

// In a folder that cannot be written, a missing file is not created; the defaults show.
TEST_P(ScoreFileSave, AMissingFileInAReadOnlyFolderGivesTheDefaults) {
    const fs::path sub = folder / "game";
    fs::create_directory(sub);
    fs::permissions(sub, kReadOnlyFolder);
    test::WithoutRootRights rights;
    if (!rights.active()) {
        GTEST_SKIP() << "root cannot give up its rights here, so no permission can be denied";
    }
    EXPECT_EQ(loadRanking(sub / "scoredata"), kDefaults);
    EXPECT_TRUE(save(sub / "scoredata", kDefaults).has_value());
    EXPECT_TRUE(entriesOf(sub).empty());
}

// Restores the file size limit and the signal it raises when the test ends.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        savedSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ok_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedSignal_);
    }
    bool ok() const { return ok_; }

  private:
    rlimit saved_{};
    void (*savedSignal_)(int) = nullptr;
    bool ok_ = false;
};

// A save that runs out of room half-way (as on a full disk: here the process's file size limit, which
// holds for root too) reports it and leaves the old file byte for byte, with no temporary file left.
TEST_P(ScoreFileSave, ASaveThatFailsHalfWayLeavesTheOldFileByteForByte) {
    RankingTable stored = kDefaults;
    stored.rankNames[10] = "old";
    const std::string bytes = rankingBytes(stored) + std::string(64 * 1024, 't');
    writeBytes(file, bytes);
    RankingTable changed = stored;
    insertRankEntry(changed, 0, 4000, "new");

    std::optional<std::string> failure;
    {
        FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.ok());
        failure = save(changed);
    }
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find("too large"), std::string::npos) << *failure;
    EXPECT_EQ(readBytes(file), bytes);
    EXPECT_EQ(entriesOf(folder.path()), std::vector<std::string>{"scoredata"});

    // With room again the same save goes through.
    EXPECT_EQ(save(changed), std::nullopt);
    EXPECT_EQ(loadRanking(file), changed);
    EXPECT_EQ(fs::file_size(file), bytes.size());
}

// The new file takes the old one's permissions, and a score file that is a link stays a link.
TEST_P(ScoreFileSave, TheSaveKeepsPermissionsAndLinks) {
    const fs::path real = folder / "real-scoredata";
    writeBytes(real, kDefaultFile);
    const fs::perms perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(real, perms);
    fs::create_symlink("real-scoredata", file);

    RankingTable changed = kDefaults;
    changed.rankNames[1] = "linked";
    ASSERT_EQ(save(changed), std::nullopt);

    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(rankingFromBytes(readBytes(real)), changed);
    EXPECT_EQ(fs::status(real).permissions(), perms);
    EXPECT_EQ(entriesOf(folder.path()), (std::vector<std::string>{"real-scoredata", "scoredata"}));
}

// A save killed between naming its new file and the rename leaves that file. The next load removes
// exactly those: plain files named as a save names them, beside the score file. Look-alikes stay,
// and so does whatever a link of the right name points to.
TEST_F(ScoreFile, ALoadRemovesWhatKilledSavesLeftAndNothingElse) {
    writeBytes(file, kDefaultFile);
    const fs::path elsewhere = folder / "elsewhere";
    fs::create_directory(elsewhere);
    writeBytes(elsewhere / "linked", "x");
    writeBytes(elsewhere / ".scoredata.ABCDEF", "not beside the score file");

    enum class Kind { file, folder, link, danglingLink };
    struct Entry {
        const char* name;
        Kind kind;
        bool removed;
    };
    const std::vector<Entry> entries = {
        {".scoredata.Ab3xYz", Kind::file, true},          {".scoredata.000000", Kind::file, true},
        {".scoredata.zzzzzz", Kind::file, true},          {".scoredata.ABC", Kind::file, false},
        {".scoredata.ABCDE", Kind::file, false},          {".scoredata.ABCDEFG", Kind::file, false},
        {".scoredata.ABC-EF", Kind::file, false},         {".scoredata.ABC.EF", Kind::file, false},
        {".scoredata.ABCDE\xC3\xA9", Kind::file, false},  {"scoredata.ABCDEF", Kind::file, false},
        {"..scoredata.ABCDEF", Kind::file, false},        {".scoredatb.ABCDEF", Kind::file, false},
        {".ScoreData.ABCDEF", Kind::file, false},         {".scoredata.XXXXXX.bak", Kind::file, false},
        {".scoredata.DIRDIR", Kind::folder, false},       {".scoredata.LINKED", Kind::link, false},
        {".scoredata.NOWHER", Kind::danglingLink, false},
    };
    for (const Entry& e : entries) {
        const fs::path path = folder / e.name;
        switch (e.kind) {
            case Kind::file:
                writeBytes(path, "left");
                break;
            case Kind::folder:
                fs::create_directory(path);
                writeBytes(path / "inside", "x");
                break;
            case Kind::link:
                fs::create_symlink(elsewhere / "linked", path);
                break;
            case Kind::danglingLink:
                fs::create_symlink(folder / "nothing", path);
                break;
        }
    }

    EXPECT_EQ(loadRanking(file), kDefaults);
    EXPECT_EQ(readBytes(file), kDefaultFile);
    for (const Entry& e : entries) {
        EXPECT_EQ(fs::exists(fs::symlink_status(folder / e.name)), !e.removed) << e.name;
    }
    EXPECT_EQ(readBytes(elsewhere / "linked"), "x");
    EXPECT_EQ(entriesOf(elsewhere), (std::vector<std::string>{".scoredata.ABCDEF", "linked"}));
    EXPECT_EQ(entriesOf(folder / ".scoredata.DIRDIR"), std::vector<std::string>{"inside"});
}

// A score file that is a link is saved beside its target, so that is where a load looks.
TEST_F(ScoreFile, ALoadThroughALinkCleansBesideTheTarget) {
    const fs::path real = folder / "real";
    fs::create_directory(real);
    writeBytes(real / "scoredata", kDefaultFile);
    fs::create_symlink(real / "scoredata", file);
    writeBytes(real / ".scoredata.Ab3xYz", "left");

    EXPECT_EQ(loadRanking(file), kDefaults);
    EXPECT_EQ(entriesOf(real), std::vector<std::string>{"scoredata"});
}

// A left file that cannot be removed (a folder the player may not write) changes nothing else: the
// load still gives the ranking.
TEST_F(ScoreFile, ALeftFileThatCannotBeRemovedStaysQuietly) {
    const fs::path sub = folder / "game";
    fs::create_directory(sub);
    writeBytes(sub / "scoredata", kDefaultFile);
    writeBytes(sub / ".scoredata.Ab3xYz", "left");
    fs::permissions(sub, kReadOnlyFolder);
    test::WithoutRootRights rights;
    if (!rights.active()) {
        GTEST_SKIP() << "root cannot give up its rights here, so no permission can be denied";
    }
    EXPECT_EQ(loadRanking(sub / "scoredata"), kDefaults);
    EXPECT_EQ(entriesOf(sub), (std::vector<std::string>{".scoredata.Ab3xYz", "scoredata"}));
}

// The unnamed file and the named one give the same file: the same bytes, the old tail kept, and the
// old permissions exactly (umask or not), or 0644 for a new file.
TEST(ScoreFileTempKinds, BothGiveTheSameFile) {
    RankingTable longer = kDefaults;
    longer.rankNames[8] = std::string(500, 'L');
    const std::string old = rankingBytes(longer) + "tail\xFF"s + '\0';
    RankingTable shorter = kDefaults;
    shorter.rankNames[2] = "ab";
    const std::string head = rankingBytes(shorter);
    const fs::perms oddPerms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                               fs::perms::others_read | fs::perms::others_write;

    struct Saved {
        std::string overOld;
        fs::perms overOldPerms;
        std::string fresh;
        fs::perms freshPerms;
        std::vector<std::string> entries;
    };
    std::vector<Saved> saved;
    for (const TempFileKind kind : {TempFileKind::unnamed, TempFileKind::named}) {
        ScratchFolder scratch;
        writeBytes(scratch / "scoredata", old);
        fs::permissions(scratch / "scoredata", oddPerms);
        EXPECT_EQ(saveRanking(scratch / "scoredata", shorter, kind), std::nullopt);
        EXPECT_EQ(saveRanking(scratch / "fresh", shorter, kind), std::nullopt);
        saved.push_back({readBytes(scratch / "scoredata"), fs::status(scratch / "scoredata").permissions(),
                         readBytes(scratch / "fresh"), fs::status(scratch / "fresh").permissions(),
                         entriesOf(scratch.path())});
    }
    for (const Saved& s : saved) {
        EXPECT_EQ(s.overOld, head + old.substr(head.size()));
        EXPECT_EQ(s.overOldPerms, oddPerms);
        EXPECT_EQ(s.fresh, head);
        EXPECT_EQ(s.freshPerms, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                    fs::perms::others_read);
        EXPECT_EQ(s.entries, (std::vector<std::string>{"fresh", "scoredata"}));
    }
    EXPECT_EQ(saved[0].overOld, saved[1].overOld);
}

}  // namespace
}  // namespace briquo
