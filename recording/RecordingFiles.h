// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "ranking/ScoreFilePlace.h"
#include "recording/Recording.h"

namespace briquo::recording {

inline constexpr const char* kRecordingExtension = ".briquo-game";
// What the folder keeps: the newest games, and the best scores however old.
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

// Writes the recording into folder (made when missing) under a new name, through a temporary file
// that is renamed into place, then removes the oldest files beyond what the folder keeps. Returns
// the file written, or one line saying why nothing was.
struct RecordingSave {
    std::optional<std::filesystem::path> file;
    std::optional<std::string> error;
};
RecordingSave saveRecording(const std::filesystem::path& folder, const Recording& recording,
                            const std::tm& local, std::int16_t points);

// Removes the recordings that are neither among the newest kKeptNewest nor among the best
// kKeptBest; other files are left alone.
void pruneRecordings(const std::filesystem::path& folder);

// A recording file read whole, or one line saying why it could not be: the file, the line, the fault.
struct RecordingLoad {
    std::optional<Recording> recording;
    std::optional<std::string> error;
};
RecordingLoad loadRecordingFile(const std::string& path);

// The points a recording came out with, from its outcome's state line.
std::int16_t recordedPoints(const Recording& recording);

}  // namespace briquo::recording
