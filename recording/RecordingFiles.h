// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/DataFolder.h"
#include "files/SafeWrite.h"
#include "recording/Recording.h"

namespace briquo::recording {

inline constexpr const char* kRecordingExtension = ".briquo-game";
// What the folder keeps: the newest games, and the best scores among the older ones.
inline constexpr std::size_t kKeptNewest = 200;
inline constexpr std::size_t kKeptBest = 20;
// A recording is a few kilobytes; a day of play stays far below this.
inline constexpr std::size_t kMaxRecordingBytes = 64u << 20;

// $XDG_DATA_HOME/briquo/replays, or ~/.local/share/briquo/replays when XDG_DATA_HOME is unset,
// empty or relative; none when neither gives an absolute folder.
std::optional<std::filesystem::path> recordingsFolder(const EnvLookup& env = processEnv);

// "20261220-083012Z-1840.briquo-game": the moment the game ended, in UTC (the "Z"), so that the
// names sort by the moment in every time zone and across every change of the clocks, and its
// points; an unfinished game's name ends in "-unfinished".
std::string recordingFileName(std::chrono::sys_seconds ended, std::int16_t points, bool finished);

// What a recording's file name says.
struct RecordingName {
    std::chrono::sys_seconds ended;  // the moment the game ended
    int points = 0;
    bool finished = true;
    int copy = 1;            // 2 to 99 for a later recording of the same second and points
    bool localTime = false;  // an older name, in local time with no offset

    bool operator==(const RecordingName&) const = default;
};

// What a file name says, when it is a recording's, and the one place a name's moment is read:
// the listing, --watch last and the pruning all go through it. A name of the game's own pattern
// is recordingFileName's, then "_02" to "_99" for a later copy (see freshRecordingName). Older
// games named themselves in local time, without the "Z" ("20261220-093012-1840_02.briquo-game",
// the first release "-2" for a copy): their moment is that local time in the zone the program runs
// in now, and in the hour an autumn change repeats the earlier of the two. Any other name is none.
std::optional<RecordingName> readRecordingName(std::string_view fileName);

// A recording the game made: its file's name in the folder and what the name says.
struct RecordingEntry {
    std::string name;
    RecordingName read;
};

// The recordings the game made in folder, in no order: only regular files named like a recording
// count; a folder or a link that happens to have such a name is not one. None when the folder is
// not there.
std::vector<RecordingEntry> recordingEntries(const std::filesystem::path& folder);

// The temporary files of a save begin with this and six letters or digits.
inline constexpr const char* kRecordingTempPrefix = ".recording.";

// The name of the copy-th recording that ends in the same second with the same points, from 2 on:
// "20261220-083012Z-1840_02.briquo-game", which sorts after the first and before the third.
std::string freshRecordingName(const std::string& name, int copy);

// Writes the recording into folder (made when missing, readable only by the player) under a new
// name, never in the place of another file: a second game that ends in the same second with the
// same points, in this copy of the game or another, gets the next fresh name. The file has no name
// until it is complete and on the disk (see writeFileSafely), and the temporary files that killed
// saves left in the folder are removed first. Then the oldest files beyond what the folder keeps
// go. Returns the file written, or one line saying why nothing was.
struct RecordingSave {
    std::optional<std::filesystem::path> file;
    std::optional<std::string> error;
};
RecordingSave saveRecording(const std::filesystem::path& folder, const Recording& recording,
                            std::chrono::sys_seconds ended, std::int16_t points,
                            TempFileKind kind = TempFileKind::unnamed);

// Keeps the newest kKeptNewest recordings and the best kKeptBest of the older ones (the newer of
// two equal scores first), by the moment each name says, and removes the rest. Only regular files
// named like a recording count; anything else in the folder is left alone.
void pruneRecordings(const std::filesystem::path& folder);

// The newest recording in folder, by the moment its name says (a later copy of one moment after
// the first), finished or not; none when the folder holds none (or is not there). Only regular
// files named like a recording count.
std::optional<std::filesystem::path> newestRecording(const std::filesystem::path& folder);

// A recording file read whole, or one line saying why it could not be: the file, the line, the fault.
struct RecordingLoad {
    std::optional<Recording> recording;
    std::optional<std::string> error;
};
RecordingLoad loadRecordingFile(const std::string& path);

// The points a recording came out with, from its outcome's state line.
std::int16_t recordedPoints(const Recording& recording);

}  // namespace briquo::recording
