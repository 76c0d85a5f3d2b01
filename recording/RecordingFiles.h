// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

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

// "20261220-093012-1840.briquo-game": the local time the game ended, so that names sort by age,
// and its points; an unfinished game's name ends in "-unfinished".
std::string recordingFileName(const std::tm& local, std::int16_t points, bool finished);

// The points a recording's file name says, if it is one.
std::optional<int> pointsInFileName(const std::string& name);

// The temporary files of a save begin with this and six letters or digits.
inline constexpr const char* kRecordingTempPrefix = ".recording.";

// The name of the copy-th recording that ends in the same second with the same points, from 2 on:
// "20261220-093012-1840_02.briquo-game", which sorts after the first and before the third.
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
                            const std::tm& local, std::int16_t points,
                            TempFileKind kind = TempFileKind::unnamed);

// Keeps the newest kKeptNewest recordings and the best kKeptBest of the older ones (the newer of
// two equal scores first), and removes the rest. Only regular files named like a recording count;
// anything else in the folder is left alone.
void pruneRecordings(const std::filesystem::path& folder);

// The newest recording in folder, by the time its name begins with, finished or not; none when
// the folder holds none (or is not there). Only regular files named like a recording count.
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
