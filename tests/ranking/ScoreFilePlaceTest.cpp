// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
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
using test::readBytes;
using test::ScratchFolder;
using test::writeBytes;

EnvLookup envOf(std::map<std::string, std::string> vars) {
    return [vars = std::move(vars)](const std::string& name) -> std::optional<std::string> {
        const auto found = vars.find(name);
        if (found == vars.end()) {
            return std::nullopt;
        }
        return found->second;
    };
}

// Beside the program only in a copy that is the player's own: a folder outside the system's, of the
// user the game runs as, that they can write. Anywhere else the player's data folder: XDG_DATA_HOME
// when it is an absolute path, else HOME's .local/share; and the file beside the program is where an
// old ranking may be carried from.
TEST(ScoreFilePlace, BesideTheProgramOnlyInThePlayersOwnCopy) {
    const FolderFacts own{true, true};
    const FolderFacts ownReadOnly{true, false};
    const FolderFacts anothersWritable{false, true};  // a 2775 root:staff folder, for a staff member
    const std::map<std::string, std::string> xdg = {{"XDG_DATA_HOME", "/d"}, {"HOME", "/h"}};
    struct Case {
        const char* what;
        std::string programDir;
        FolderFacts facts;
        std::map<std::string, std::string> env;
        std::string expected;  // empty: nowhere
        bool carried;          // the file beside the program is where an old ranking comes from
    };
    const std::vector<Case> cases = {
        {"a build folder of the player's", "/home/p/briquo/build", own, xdg, "/home/p/briquo/build/scoredata",
         false},
        {"root's own build folder", "/root/src/build", own, xdg, "/root/src/build/scoredata", false},
        {"a copy in a scratch folder under /var/tmp", "/var/tmp/x", own, xdg, "/var/tmp/x/scoredata", false},
        {"a folder whose name only starts like a system one", "/usrx/games", own, xdg,
         "/usrx/games/scoredata", false},
        {"a copy of the player's that they made read-only", "/home/p/games", ownReadOnly, xdg,
         "/d/briquo/scoredata", true},
        {"a group-writable folder of another user's", "/srv/games", anothersWritable, xdg,
         "/d/briquo/scoredata", true},
        {"installed in /usr/games, run by a player", "/usr/games", FolderFacts{}, xdg, "/d/briquo/scoredata",
         true},
        {"installed in /usr/games, run as root", "/usr/games", own, xdg, "/d/briquo/scoredata", true},
        {"installed in /usr/local/games, run as root", "/usr/local/games", own, xdg, "/d/briquo/scoredata",
         true},
        {"installed in /opt", "/opt/briquo/bin", own, xdg, "/d/briquo/scoredata", true},
        {"a system folder written with dots", "/home/../usr/games", own, xdg, "/d/briquo/scoredata", true},
        {"XDG unset",
         "/usr/games",
         FolderFacts{},
         {{"HOME", "/h"}},
         "/h/.local/share/briquo/scoredata",
         true},
        {"XDG empty",
         "/usr/games",
         FolderFacts{},
         {{"XDG_DATA_HOME", ""}, {"HOME", "/h"}},
         "/h/.local/share/briquo/scoredata",
         true},
        {"XDG relative",
         "/usr/games",
         FolderFacts{},
         {{"XDG_DATA_HOME", "xdg/data"}, {"HOME", "/h"}},
         "/h/.local/share/briquo/scoredata",
         true},
        {"neither XDG nor HOME: nowhere, never beside", "/usr/games", own, {}, "", false},
        {"a relative HOME", "/home/p/games", ownReadOnly, {{"HOME", "home"}}, "", false},
    };
    for (const Case& c : cases) {
        bool looked = false;
        const FolderLookup lookup = [&](const fs::path& folder) {
            EXPECT_EQ(folder, fs::path(c.programDir)) << c.what;
            looked = true;
            return c.facts;
        };
        const ScoreFilePlace place = scoreFilePlace(c.programDir, envOf(c.env), lookup);
        EXPECT_EQ(place.file, fs::path(c.expected)) << c.what;
        EXPECT_EQ(place.carriedFrom.has_value(), c.carried) << c.what;
        if (c.carried) {
            EXPECT_EQ(*place.carriedFrom, fs::path(c.programDir) / "scoredata") << c.what;
        }
        // Nothing is tried in a system folder, not even a probe file.
        if (isSystemFolder(c.programDir)) {
            EXPECT_FALSE(looked) << c.what;
        }
    }
}

// The data folder is made readable only by the player; one that exists keeps its permissions.
TEST(ScoreFilePlace, TheDataFolderIsMadePrivateAndAnExistingOneIsKept) {
    const FolderLookup notOwn = [](const fs::path&) { return FolderFacts{}; };
    ScratchFolder scratch;
    EXPECT_EQ(scoreFilePath(scratch / "prog", {{"XDG_DATA_HOME", (scratch / "a" / "b").string()}}, notOwn),
              scratch / "a" / "b" / "briquo" / "scoredata");
    for (const fs::path& made : {scratch / "a", scratch / "a" / "b", scratch / "a" / "b" / "briquo"}) {
        EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
    }
    EXPECT_FALSE(fs::exists(scratch / "prog"));

    fs::create_directories(scratch / "xdg" / "briquo");
    fs::permissions(scratch / "xdg" / "briquo", fs::perms::all);
    EXPECT_EQ(scoreFilePath(scratch / "prog", {{"XDG_DATA_HOME", (scratch / "xdg").string()}}, notOwn),
              scratch / "xdg" / "briquo" / "scoredata");
    EXPECT_EQ(fs::status(scratch / "xdg" / "briquo").permissions(), fs::perms::all);
}

// An older copy kept its ranking beside the program: the player's missing file starts from it, every
// byte, and after that the old file is never read again; it is never written.
TEST(ScoreFilePlace, AnOldFileBesideTheProgramIsCarriedOverOnce) {
    ScratchFolder scratch;
    const FolderLookup notOwn = [](const fs::path&) { return FolderFacts{false, true}; };
    const std::map<std::string, std::string> env = {{"XDG_DATA_HOME", (scratch / "xdg").string()}};
    fs::create_directory(scratch / "prog");
    const std::string old = std::string("\x10\x27", 2) + std::string(20, '\0') + "then a tail";
    writeBytes(scratch / "prog" / "scoredata", old);

    const fs::path file = scoreFilePath(scratch / "prog", env, notOwn);
    ASSERT_EQ(file, scratch / "xdg" / "briquo" / "scoredata");
    EXPECT_EQ(readBytes(file), old);
    EXPECT_EQ(entriesOf(file.parent_path()), std::vector<std::string>{"scoredata"});

    writeBytes(scratch / "prog" / "scoredata", "changed since");
    writeBytes(file, "the player's own");
    EXPECT_EQ(scoreFilePath(scratch / "prog", env, notOwn), file);
    EXPECT_EQ(readBytes(file), "the player's own");
    EXPECT_EQ(readBytes(scratch / "prog" / "scoredata"), "changed since");
    EXPECT_EQ(entriesOf(scratch / "prog"), std::vector<std::string>{"scoredata"});

    // No old file, no player's file: nothing is made until the load.
    ScratchFolder fresh;
    const fs::path none =
        scoreFilePath(fresh / "prog", {{"XDG_DATA_HOME", (fresh / "xdg").string()}}, notOwn);
    EXPECT_TRUE(entriesOf(none.parent_path()).empty());
}

// Writability is tried, not guessed from permission bits, and the try leaves nothing behind.
TEST(ScoreFilePlace, AFolderIsWritableWhenAFileCanBeMadeInIt) {
    ScratchFolder scratch;
    EXPECT_TRUE(folderIsWritable(scratch.path()));
    EXPECT_TRUE(entriesOf(scratch.path()).empty());

    writeBytes(scratch / "plain", "x");
    EXPECT_FALSE(folderIsWritable(scratch / "plain"));
    EXPECT_FALSE(folderIsWritable(scratch / "plain" / "below"));
    EXPECT_FALSE(folderIsWritable(scratch / "missing"));
}

// The real lookup: a scratch folder is the running user's own and writable; a read-only one of theirs
// sends the file to the data folder; a folder of another user's is not tried at all.
TEST(ScoreFilePlace, TheRealLookupTellsOwnerAndWritability) {
    ScratchFolder scratch;
    const FolderFacts mine = lookUpFolder(scratch.path());
    EXPECT_TRUE(mine.ownedByUser);
    EXPECT_TRUE(mine.writable);
    EXPECT_EQ(scoreFilePath(scratch.path(), std::map<std::string, std::string>{}), scratch / "scoredata");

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
    // As "nobody" when the test runs as root: the folders are root's, not the user's.
    const FolderFacts facts = lookUpFolder(programFolder);
    EXPECT_FALSE(facts.writable);
    EXPECT_EQ(scoreFilePath(programFolder, env), scratch / "xdg" / "briquo" / "scoredata");
    EXPECT_TRUE(entriesOf(programFolder).empty());
}

// The program's folder is the one that holds the running program file.
TEST(ScoreFilePlace, ProgramDirHoldsTheRunningProgram) {
    const fs::path folder = programDir();
    ASSERT_TRUE(folder.is_absolute());
    EXPECT_TRUE(fs::equivalent(folder / "ranking_tests", "/proc/self/exe"));
}

}  // namespace
}  // namespace briquo
