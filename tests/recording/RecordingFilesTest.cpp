// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "recording/RecordingFiles.h"
#include "tests/ranking/ScratchFolder.h"

namespace briquo::recording {
namespace {

namespace fs = std::filesystem;
using test::entriesOf;
using test::readBytes;
using test::ScratchFolder;
using test::writeBytes;

constexpr auto kLongestWait = std::chrono::milliseconds(200);

std::tm endingAt(int minute, int second = 12) {
    std::tm when{};
    when.tm_year = 2026 - 1900;
    when.tm_mon = 11;
    when.tm_mday = 20;
    when.tm_hour = 9;
    when.tm_min = minute;
    when.tm_sec = second;
    return when;
}

// A recording of `readings` clock readings, different for every seed so that files can be told
// apart; `outcomeBytes` more in its outcome make a save take a while at the disk.
Recording recordingOf(std::size_t readings, unsigned seed, std::size_t outcomeBytes = 0) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> step(1, 90000);
    Recording recording;
    recording.finished = true;
    std::vector<std::int64_t> times;
    std::int64_t now = 0;
    for (std::size_t i = 0; i < readings; ++i) {
        now += step(random);
        times.push_back(now);
    }
    recording.readings = ClockReadings::of(times);
    recording.outcome = "state points=" + std::to_string(seed) + std::string(outcomeBytes, 'o') + "\n";
    return recording;
}

// The whole file in one read: large files are read every round, in sanitizer builds too.
std::string wholeFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(fs::file_size(file), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

bool isTemporary(const std::string& name) {
    return name.rfind(kRecordingTempPrefix, 0) == 0;
}

// Saves in a forked child, once or over and over until it is killed.
pid_t startSaving(const fs::path& folder, const Recording& recording, const std::tm& when, TempFileKind kind,
                  bool once) {
    const pid_t child = ::fork();
    if (child == 0) {
        do {
            if (saveRecording(folder, recording, when, 10, kind).error) {
                ::_exit(1);
            }
        } while (!once);
        ::_exit(0);
    }
    return child;
}

// The game may be killed at any moment of a save. Each round a child saves a large recording over
// and over, the other way of making the file each round, and is killed at a random moment. The next
// game's save leaves no temporary file, and every recording in the folder is whole.
TEST(RecordingFilesKill, AKilledSaveLeavesNoTemporaryFileAfterTheNextSaveAndNoTornRecording) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    ScratchFolder folder;
    const Recording big = recordingOf(1000, seed, 8u << 20);
    const std::string bigText = recordingText(big);
    const Recording small = recordingOf(10, seed + 1);

    const auto started = std::chrono::steady_clock::now();
    const pid_t timed = startSaving(folder.path(), big, endingAt(59), TempFileKind::unnamed, true);
    ASSERT_GE(timed, 0);
    int timedStatus = 0;
    ASSERT_EQ(::waitpid(timed, &timedStatus, 0), timed);
    ASSERT_TRUE(WIFEXITED(timedStatus) && WEXITSTATUS(timedStatus) == 0) << "a save failed in the child";
    const auto oneSave =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    std::uniform_int_distribution<long> waitMicroseconds(
        0, std::min<long>(2 * oneSave.count(), std::chrono::microseconds(kLongestWait).count()));

    constexpr int kRounds = 40;
    int leftBehind = 0;
    std::set<std::string> checked;  // each file is read once: the folder grows every round
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const TempFileKind kind = round % 2 == 0 ? TempFileKind::unnamed : TempFileKind::named;
        const pid_t child = startSaving(folder.path(), big, endingAt(round % 50, 0), kind, false);
        ASSERT_GE(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(waitMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "a save failed in the child";

        const std::vector<std::string> afterKill = entriesOf(folder.path());
        leftBehind += static_cast<int>(std::count_if(afterKill.begin(), afterKill.end(), isTemporary));
        const RecordingSave next = saveRecording(folder.path(), small, endingAt(59, 59), 1);
        ASSERT_TRUE(next.file) << *next.error;
        for (const std::string& name : entriesOf(folder.path())) {
            ASSERT_FALSE(isTemporary(name)) << name << " is left after the next save";
            if (!checked.insert(name).second) {
                continue;
            }
            const std::string text = wholeFile(folder / name);
            ASSERT_TRUE(text == bigText || text == recordingText(small))
                << name << " is torn: " << text.size();
        }
    }
    std::cout << "kills: " << kRounds << ", temporary files the next save removed: " << leftBehind << '\n';
}

// Two copies of the game on one data folder end a game in the same second with the same points:
// each keeps its recording, under its own name, in both ways of making the file.
TEST(RecordingFilesTwoCopies, EndingTogetherBothRecordingsAreKept) {
    for (const TempFileKind kind : {TempFileKind::unnamed, TempFileKind::named}) {
        for (int round = 0; round < 20; ++round) {
            SCOPED_TRACE(std::string(kind == TempFileKind::unnamed ? "unnamed" : "named") + " round " +
                         std::to_string(round));
            ScratchFolder folder;
            const Recording first = recordingOf(2000, 1);
            const Recording second = recordingOf(2000, 2);
            int go[2];
            ASSERT_EQ(::pipe(go), 0);
            std::vector<pid_t> children;
            for (const Recording* recording : {&first, &second}) {
                const pid_t child = ::fork();
                if (child == 0) {
                    ::close(go[1]);
                    char byte = 0;
                    const bool let = ::read(go[0], &byte, 1) == 0;  // the end of the pipe lets both go
                    ::_exit(let && saveRecording(folder.path(), *recording, endingAt(30), 1840, kind).file
                                ? 0
                                : 1);
                }
                children.push_back(child);
            }
            ::close(go[0]);
            ::close(go[1]);
            for (const pid_t child : children) {
                int status = 0;
                ASSERT_EQ(::waitpid(child, &status, 0), child);
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            }
            const std::vector<std::string> names = entriesOf(folder.path());
            ASSERT_EQ(names, (std::vector<std::string>{"20261220-093012-1840.briquo-game",
                                                       "20261220-093012-1840_02.briquo-game"}));
            std::vector<std::string> texts = {readBytes(folder / names[0]), readBytes(folder / names[1])};
            std::sort(texts.begin(), texts.end());
            std::vector<std::string> expected = {recordingText(first), recordingText(second)};
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(texts, expected);
        }
    }
}

// Whatever holds a recording's name stays as it is: a file, a folder, a link that leads nowhere.
// The new recording takes the next name, and the names sort in the order the games ended.
TEST(RecordingFilesTwoCopies, NothingThatHoldsTheNameIsReplaced) {
    const Recording recording = recordingOf(10, 3);
    for (const TempFileKind kind : {TempFileKind::unnamed, TempFileKind::named}) {
        ScratchFolder folder;
        const std::string name = recordingFileName(endingAt(30), 20, true);
        writeBytes(folder / name, "another copy's");
        fs::create_directory(folder / freshRecordingName(name, 2));
        fs::create_symlink(folder / "nowhere", folder / freshRecordingName(name, 3));

        const RecordingSave saved = saveRecording(folder.path(), recording, endingAt(30), 20, kind);
        ASSERT_TRUE(saved.file) << *saved.error;
        EXPECT_EQ(saved.file->filename(), "20261220-093012-20_04.briquo-game");
        EXPECT_EQ(readBytes(folder / name), "another copy's");
        EXPECT_TRUE(fs::is_directory(folder / freshRecordingName(name, 2)));
        EXPECT_TRUE(fs::is_symlink(folder / freshRecordingName(name, 3)));
        EXPECT_FALSE(fs::exists(folder / "nowhere"));
        EXPECT_EQ(readBytes(*saved.file), recordingText(recording));
    }
    std::vector<std::string> names = {
        "20261220-093012-20.briquo-game", freshRecordingName("20261220-093012-20.briquo-game", 2),
        freshRecordingName("20261220-093012-20.briquo-game", 10),
        freshRecordingName("20261220-093012-20.briquo-game", 99), "20261220-093013-20.briquo-game"};
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, names);
    EXPECT_EQ(pointsInFileName(names[2]), 20);
}

// A save removes what killed saves left, and only that: plain files named like the game's
// temporaries, not look-alikes, folders or links.
TEST(RecordingFilesTwoCopies, ASaveRemovesStaleTemporariesAndNothingElse) {
    ScratchFolder folder;
    const std::vector<std::pair<std::string, bool>> files = {
        {".recording.Ab3xYz", true},   {".recording.000000", true},      {".recording.ABCDE", false},
        {".recording.ABCDEFG", false}, {".recording.ABC-EF", false},     {"recording.ABCDEF", false},
        {".scoredata.ABCDEF", false},  {".recording.XXXXXX.bak", false},
    };
    for (const auto& [name, removed] : files) {
        writeBytes(folder / name, "left");
    }
    fs::create_directory(folder / ".recording.DIRDIR");
    fs::create_symlink(folder / ".recording.000000", folder / ".recording.LINKED");

    ASSERT_TRUE(saveRecording(folder.path(), recordingOf(10, 4), endingAt(1), 5).file);
    for (const auto& [name, removed] : files) {
        EXPECT_EQ(fs::exists(folder / name), !removed) << name;
    }
    EXPECT_TRUE(fs::is_directory(folder / ".recording.DIRDIR"));
    EXPECT_TRUE(fs::is_symlink(folder / ".recording.LINKED"));
}

std::string nameAtMinute(int minute, int points) {
    char name[64];
    std::snprintf(name, sizeof name, "20261220-%02d%02d00-%d.briquo-game", minute / 60, minute % 60, points);
    return name;
}

// The newest 200 and the 20 best of the older ones, when the best games are not the oldest: 230
// games, the 31 oldest scoring 0 to 30, the 199 newer 5000. Only regular files count and go: an empty
// folder or a link with a recording's name stays, and so does every other file.
TEST(RecordingFilesPruning, KeepsTheNewestAndTheBestOfTheOlderOnes) {
    ScratchFolder folder;
    writeBytes(folder / "notes.txt", "mine");
    fs::create_directory(folder / "20261220-000000-0.briquo-game");  // older than every game
    fs::create_symlink(folder / "notes.txt", folder / "20261220-000000-1.briquo-game");
    for (int minute = 1; minute <= 230; ++minute) {
        const int points = minute <= 31 ? minute - 1 : 5000;
        writeBytes(folder / nameAtMinute(minute, points), "x");
    }
    pruneRecordings(folder.path());

    for (int minute = 1; minute <= 230; ++minute) {
        const int points = minute <= 31 ? minute - 1 : 5000;
        // The newest 200 are minutes 31 to 230 (the one that scores 30 among them); of the 30 older
        // ones, scoring 0 to 29, the best 20 stay.
        const bool kept = minute >= 31 || points >= 10;
        EXPECT_EQ(fs::exists(folder / nameAtMinute(minute, points)), kept) << nameAtMinute(minute, points);
    }
    EXPECT_TRUE(fs::is_directory(folder / "20261220-000000-0.briquo-game"));
    EXPECT_TRUE(fs::is_symlink(folder / "20261220-000000-1.briquo-game"));
    EXPECT_EQ(readBytes(folder / "notes.txt"), "mine");
    EXPECT_EQ(entriesOf(folder.path()).size(), 3u + 200u + 20u);
}

// Equal scores among the older ones: the newer of two equal games stays.
TEST(RecordingFilesPruning, AmongEqualOlderGamesTheNewerStay) {
    ScratchFolder folder;
    for (int minute = 1; minute <= 230; ++minute) {
        writeBytes(folder / nameAtMinute(minute, 100), "x");
    }
    pruneRecordings(folder.path());
    for (int minute = 1; minute <= 230; ++minute) {
        EXPECT_EQ(fs::exists(folder / nameAtMinute(minute, 100)), minute > 10) << minute;
    }
}

}  // namespace
}  // namespace briquo::recording

namespace briquo::recording {
namespace {

// "--watch last" plays the game that ended last: the greatest time in a name wins over higher
// points, a second game of the same second and points (its "_02") over the first, and what is no
// recording the game made (a folder or a link with a newer name, another file) never counts.
TEST(RecordingFilesNewest, IsTheGameThatEndedLast) {
    ScratchFolder folder;
    EXPECT_EQ(newestRecording(folder.path()), std::nullopt) << "an empty folder";
    EXPECT_EQ(newestRecording(folder / "missing"), std::nullopt) << "no folder at all";

    writeBytes(folder / "zz-notes.txt", "mine");
    writeBytes(folder / "20261220-093012-1840.briquo-game", "x");
    EXPECT_EQ(newestRecording(folder.path()), folder / "20261220-093012-1840.briquo-game");

    writeBytes(folder / "20261220-083012-9999.briquo-game", "x");
    writeBytes(folder / "20261220-093012-1840_02.briquo-game", "x");
    fs::create_directory(folder / "20261221-000000-0.briquo-game");
    fs::create_symlink(folder / "zz-notes.txt", folder / "20261221-000001-0.briquo-game");
    EXPECT_EQ(newestRecording(folder.path()), folder / "20261220-093012-1840_02.briquo-game");

    writeBytes(folder / "20261220-100000-0-unfinished.briquo-game", "x");
    EXPECT_EQ(newestRecording(folder.path()), folder / "20261220-100000-0-unfinished.briquo-game");
}

}  // namespace
}  // namespace briquo::recording
