// SPDX-License-Identifier: GPL-3.0-or-later
#include "ranking/ScoreFilePlace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <string>
#include <vector>

#include "tests/ranking/ScratchFolder.h"

namespace briquo {
namespace {

namespace fs = std::filesystem;
using test::entriesOf;
using test::ScratchFolder;

// Beside the program when its folder can be written, else the user's data folder for the game:
// XDG_DATA_HOME when it is an absolute path, else HOME's .local/share; the folder is made as needed.
TEST(ScoreFilePlace, BesideTheProgramElseInTheUsersDataFolder) {
    struct Case {
        const char* what;
        bool programFolderWritable;
        std::map<std::string, std::string> env;  // "@" stands for the scratch folder
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"a writable program folder",
         true,
         {{"XDG_DATA_HOME", "@/xdg"}, {"HOME", "@/home"}},
         "@/prog/scoredata"},
        {"a read-only one, XDG set",
         false,
         {{"XDG_DATA_HOME", "@/xdg"}, {"HOME", "@/home"}},
         "@/xdg/briquo/scoredata"},
        {"XDG unset", false, {{"HOME", "@/home"}}, "@/home/.local/share/briquo/scoredata"},
        {"XDG empty",
         false,
         {{"XDG_DATA_HOME", ""}, {"HOME", "@/home"}},
         "@/home/.local/share/briquo/scoredata"},
        {"XDG relative",
         false,
         {{"XDG_DATA_HOME", "xdg/data"}, {"HOME", "@/home"}},
         "@/home/.local/share/briquo/scoredata"},
        {"neither XDG nor HOME", false, {}, "@/prog/scoredata"},
        {"a relative HOME", false, {{"HOME", "home"}}, "@/prog/scoredata"},
    };
    for (const Case& c : cases) {
        ScratchFolder scratch;
        const auto place = [&scratch](std::string text) {
            if (const auto at = text.find('@'); at != std::string::npos) {
                text.replace(at, 1, scratch.path().string());
            }
            return fs::path(text);
        };
        std::map<std::string, std::string> env;
        for (const auto& [name, value] : c.env) {
            env[name] = place(value).string();
        }
        const fs::path programFolder = scratch / "prog";
        const auto writable = [&](const fs::path& folder) {
            EXPECT_EQ(folder, programFolder) << c.what;
            return c.programFolderWritable;
        };

        const fs::path found = scoreFilePath(programFolder, env, writable);
        EXPECT_EQ(found, place(c.expected)) << c.what;
        if (found.parent_path() != programFolder) {
            EXPECT_TRUE(fs::is_directory(found.parent_path())) << c.what;
            EXPECT_EQ(fs::status(found.parent_path()).permissions(), fs::perms::owner_all) << c.what;
        }
    }
}

// The data folder that already exists is used as it is.
TEST(ScoreFilePlace, AnExistingDataFolderKeepsItsPermissions) {
    ScratchFolder scratch;
    fs::create_directories(scratch / "xdg" / "briquo");
    fs::permissions(scratch / "xdg" / "briquo", fs::perms::all);
    const std::map<std::string, std::string> env = {{"XDG_DATA_HOME", (scratch / "xdg").string()}};

    EXPECT_EQ(scoreFilePath(scratch / "prog", env, [](const fs::path&) { return false; }),
              scratch / "xdg" / "briquo" / "scoredata");
    EXPECT_EQ(fs::status(scratch / "xdg" / "briquo").permissions(), fs::perms::all);
}

// Writability is tried, not guessed from permission bits, and the try leaves nothing behind.
TEST(ScoreFilePlace, AFolderIsWritableWhenAFileCanBeMadeInIt) {
    ScratchFolder scratch;
    EXPECT_TRUE(folderIsWritable(scratch.path()));
    EXPECT_TRUE(entriesOf(scratch.path()).empty());

    test::writeBytes(scratch / "plain", "x");
    EXPECT_FALSE(folderIsWritable(scratch / "plain"));
    EXPECT_FALSE(folderIsWritable(scratch / "plain" / "below"));
    EXPECT_FALSE(folderIsWritable(scratch / "missing"));
}

// An installed copy: the program's folder is read-only for the player, so the data folder is used.
TEST(ScoreFilePlace, AReadOnlyProgramFolderSendsTheFileToTheDataFolder) {
    ScratchFolder scratch;
    const fs::path programFolder = scratch / "prog";
    fs::create_directory(programFolder);
    fs::permissions(programFolder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
    fs::create_directory(scratch / "xdg");
    fs::permissions(scratch / "xdg", fs::perms::all);
    const std::map<std::string, std::string> env = {{"XDG_DATA_HOME", (scratch / "xdg").string()}};

    test::WithoutRootRights rights;
    if (!rights.active()) {
        GTEST_SKIP() << "root cannot give up its rights here, so no permission can be denied";
    }
    EXPECT_FALSE(folderIsWritable(programFolder));
    EXPECT_EQ(scoreFilePath(programFolder, env), scratch / "xdg" / "briquo" / "scoredata");
    EXPECT_TRUE(fs::is_directory(scratch / "xdg" / "briquo"));
}

// The program's folder is the one that holds the running program file.
TEST(ScoreFilePlace, ProgramDirHoldsTheRunningProgram) {
    const fs::path folder = programDir();
    ASSERT_TRUE(folder.is_absolute());
    EXPECT_TRUE(fs::equivalent(folder / "ranking_tests", "/proc/self/exe"));
}

}  // namespace
}  // namespace briquo
