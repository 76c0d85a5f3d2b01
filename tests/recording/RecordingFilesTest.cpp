// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "recording/ClockGrouping.h"
#include "recording/RecordingFiles.h"
#include "tests/ranking/ScratchFolder.h"
#include "tests/support/KilledSaves.h"

namespace briquo::recording {
namespace {

namespace fs = std::filesystem;
using test::entriesOf;
using test::KilledSaves;
using test::readBytes;
using test::ScratchFolder;
using test::wholeFile;
using test::writeBytes;

std::chrono::sys_seconds endingAt(int minute, int second = 12) {
    using namespace std::chrono;
    return sys_days(2026y / December / 20) + 9h + minutes(minute) + seconds(second);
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
    recording.readings = ClockGrouping::of(times);
    recording.outcome = "state points=" + std::to_string(seed) + std::string(outcomeBytes, 'o') + "\n";
    return recording;
}

bool isTemporary(const std::string& name) {
    return name.rfind(kRecordingTempPrefix, 0) == 0;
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

    const auto saving = [&](std::chrono::sys_seconds when, TempFileKind kind) {
        return
            [&folder, &big, when, kind] { return !saveRecording(folder.path(), big, when, 10, kind).error; };
    };
    KilledSaves kills(random);
    ASSERT_TRUE(kills.timeOneSave(saving(endingAt(59), TempFileKind::unnamed)));

    constexpr int kRounds = 40;
    int leftBehind = 0;
    std::set<std::string> checked;  // each file is read once: the folder grows every round
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const TempFileKind kind = round % 2 == 0 ? TempFileKind::unnamed : TempFileKind::named;
        ASSERT_TRUE(kills.killDuringSaves(saving(endingAt(round % 50, 0), kind)));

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
            ASSERT_EQ(names, (std::vector<std::string>{"20261220-093012Z-1840.briquo-game",
                                                       "20261220-093012Z-1840_02.briquo-game"}));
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
        EXPECT_EQ(saved.file->filename(), "20261220-093012Z-20_04.briquo-game");
        EXPECT_EQ(readBytes(folder / name), "another copy's");
        EXPECT_TRUE(fs::is_directory(folder / freshRecordingName(name, 2)));
        EXPECT_TRUE(fs::is_symlink(folder / freshRecordingName(name, 3)));
        EXPECT_FALSE(fs::exists(folder / "nowhere"));
        EXPECT_EQ(readBytes(*saved.file), recordingText(recording));
    }
    std::vector<std::string> names = {
        "20261220-093012Z-20.briquo-game", freshRecordingName("20261220-093012Z-20.briquo-game", 2),
        freshRecordingName("20261220-093012Z-20.briquo-game", 10),
        freshRecordingName("20261220-093012Z-20.briquo-game", 99), "20261220-093013Z-20.briquo-game"};
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, names);
    EXPECT_EQ(readRecordingName(names[2]).value().points, 20);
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

// The local zone for one test: TZ as given, and the old one back at the end.
class LocalZone {
  public:
    explicit LocalZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            old_ = old;
        }
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~LocalZone() {
        if (old_) {
            ::setenv("TZ", old_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

  private:
    std::optional<std::string> old_;
};

// Berlin's rule written out, so that no zone database is needed: UTC+1, and UTC+2 from the last
// Sunday of March to 03:00 on the last Sunday of October, when 02:00 to 03:00 comes twice.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";

std::chrono::sys_seconds utc(std::chrono::year_month_day date, int hour, int minute, int second = 0) {
    return std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
           std::chrono::seconds(second);
}

// What a name says, read back: the game's own UTC names, the older local ones (their copies "_02"
// and the first release's "-2" too), and the names that are no recording of the game's at all.
TEST(RecordingNames, ReadBackTheMomentThePointsAndTheCopy) {
    using namespace std::chrono;
    const LocalZone berlin(kBerlin);
    struct Case {
        const char* name;
        std::optional<RecordingName> read;
    };
    const auto said = [](sys_seconds ended, int points, bool finished, int copy, bool local) {
        return std::optional<RecordingName>(RecordingName{ended, points, finished, copy, local});
    };
    const Case cases[] = {
        {"20261220-083012Z-1840.briquo-game", said(utc(2026y / 12 / 20, 8, 30, 12), 1840, true, 1, false)},
        {"20261025-012000Z-0-unfinished_02.briquo-game",
         said(utc(2026y / 10 / 25, 1, 20), 0, false, 2, false)},
        {"20261231-235959Z-32767_99.briquo-game",
         said(utc(2026y / 12 / 31, 23, 59, 59), 32767, true, 99, false)},
        // Older names are Berlin's local time here: 09:30 in winter is 08:30 UTC.
        {"20261220-093012-1840.briquo-game", said(utc(2026y / 12 / 20, 8, 30, 12), 1840, true, 1, true)},
        {"20260710-093012-1840_02.briquo-game", said(utc(2026y / 7 / 10, 7, 30, 12), 1840, true, 2, true)},
        {"20261220-093012-0-unfinished-2.briquo-game",
         said(utc(2026y / 12 / 20, 8, 30, 12), 0, false, 2, true)},
        // 02:20 on the morning of the autumn change came twice; the earlier is taken.
        {"20261025-022000-5.briquo-game", said(utc(2026y / 10 / 25, 0, 20), 5, true, 1, true)},
        {"zzzzzzzzzzzzzzzz1.briquo-game", std::nullopt},
        {"2026122-0930120-5.briquo-game", std::nullopt},
        {"20261220-093012Z-1840.briquo-game.bak", std::nullopt},
        {"20261220-093012Z-1840.txt", std::nullopt},
        {".briquo-game", std::nullopt},
        {"20261320-093012Z-5.briquo-game", std::nullopt},   // no 13th month
        {"20260230-093012Z-5.briquo-game", std::nullopt},   // nor 30 February
        {"20261220-240000Z-5.briquo-game", std::nullopt},   // nor hour 24
        {"20261220-093060Z-5.briquo-game", std::nullopt},   // nor second 60
        {"20261220-093012Z-05.briquo-game", std::nullopt},  // the game writes no zero first
        {"20261220-093012Z-32768.briquo-game", std::nullopt},
        {"20261220-093012Z--5.briquo-game", std::nullopt},
        {"20261220-093012Z-.briquo-game", std::nullopt},
        {"20261220-093012Z-5_01.briquo-game", std::nullopt},
        {"20261220-093012Z-5_1.briquo-game", std::nullopt},
        {"20261220-093012Z-5_100.briquo-game", std::nullopt},
        {"20261220-093012Z-5-2.briquo-game", std::nullopt},  // "-2" was only ever local
        {"20261220-093012Z-5-finished.briquo-game", std::nullopt},
        {"20261220-093012z-5.briquo-game", std::nullopt},
        {"20261220T093012Z-5.briquo-game", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readRecordingName(c.name), c.read) << c.name;
    }
}

// Two games end half an hour apart across Berlin's autumn change, the first at 02:50 summer time,
// the second at 02:20 winter time. Named in local time, the later game sorted first; named by the
// moment, the later one is the newest and its name sorts last. --watch last and the pruning take
// the moment a name says, also against an older name in local time.
TEST(RecordingNames, SortByTheMomentAcrossTheAutumnChange) {
    using namespace std::chrono;
    const LocalZone berlin(kBerlin);
    const sys_seconds first = utc(2026y / 10 / 25, 0, 50);
    const sys_seconds second = first + 30min;
    std::tm local{};
    const std::time_t secondTime = system_clock::to_time_t(second);
    localtime_r(&secondTime, &local);
    ASSERT_EQ(local.tm_hour, 2) << "the zone is not in force: " << kBerlin;
    ASSERT_EQ(local.tm_min, 20);

    ScratchFolder folder;
    const Recording game = recordingOf(10, 5);
    const RecordingSave earlier = saveRecording(folder.path(), game, first, 7);
    const RecordingSave later = saveRecording(folder.path(), game, second, 7);
    ASSERT_TRUE(earlier.file && later.file);
    EXPECT_EQ(earlier.file->filename(), "20261025-005000Z-7.briquo-game");
    EXPECT_EQ(later.file->filename(), "20261025-012000Z-7.briquo-game");
    EXPECT_LT(earlier.file->filename(), later.file->filename());
    EXPECT_EQ(newestRecording(folder.path()), later.file);

    // A game recorded before the names said their zone ended at 09:30 local time, 08:30 UTC: by
    // its name it would sort after the games of 08:31 to 08:50 UTC, by its moment it is older.
    ScratchFolder mixed;
    const std::string older = "20261220-093000-0.briquo-game";
    writeBytes(mixed / older, "x");
    writeBytes(mixed / "20261220-083100Z-0.briquo-game", "x");
    EXPECT_EQ(newestRecording(mixed.path()), mixed / "20261220-083100Z-0.briquo-game");
    // Of 221 games the pruning keeps the 200 newest and 20 of the older, equal ones: the oldest goes.
    for (int minute = 32; minute <= 50; ++minute) {
        writeBytes(mixed / recordingFileName(utc(2026y / 12 / 20, 8, minute), 0, true), "x");
    }
    for (int minute = 0; minute < static_cast<int>(kKeptNewest); ++minute) {
        writeBytes(mixed / recordingFileName(utc(2026y / 12 / 20, 10, 0) + minutes(minute), 1, true), "x");
    }
    pruneRecordings(mixed.path());
    EXPECT_FALSE(fs::exists(mixed / older));
    EXPECT_TRUE(fs::exists(mixed / "20261220-083100Z-0.briquo-game"));
    EXPECT_EQ(entriesOf(mixed.path()).size(), kKeptNewest + kKeptBest);
}

}  // namespace
}  // namespace briquo::recording
