// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "recording/RecordingFiles.h"

namespace briquo::recording {

// What a recorded game came to, as its outcome says: where the game over left it, or where the
// window closed on an unfinished game.
struct GameFigures {
    std::int16_t points = 0;
    std::int16_t lines = 0;
    std::int16_t level = 0;     // levelNo: 0 to kMaxLevel
    std::int64_t playedMs = 0;  // game time from the first tick to the outcome, pauses left out
    bool finished = false;

    bool operator==(const GameFigures&) const = default;
};

// One game of the best-games list: its file, what the file's name says (the moment it ended, the
// points), and what the file says it came to, or why the file cannot be read.
struct ListedGame {
    std::filesystem::path file;
    RecordingName name;
    std::optional<GameFigures> figures;
    std::string problem;  // when figures is none: why, in a few words

    // Points and finished or not, from the file, or from its name when the file cannot be read.
    int points() const { return figures ? figures->points : name.points; }
    bool finished() const { return figures ? figures->finished : name.finished; }
};

// The few lines the list reads of a recording, from its text: the header and the outcome, never
// the clock and the masks between them. None, and problem set, when they are not as a recording
// writes them.
std::optional<GameFigures> figuresOf(std::string_view head, std::string_view tail, std::string& problem);

// One file read for the list: only its first and last few kilobytes, unless its header or its
// outcome is longer.
ListedGame listedGame(const std::filesystem::path& file, const RecordingName& name);

// Every recording in folder (as recordingEntries finds them), best first: the most points, then
// the newest. A file that cannot be read is listed with its problem; none stops the list.
std::vector<ListedGame> bestGames(const std::filesystem::path& folder);

// "3:05", "1:02:03": a played time to the second, rounded down.
std::string playedTimeText(std::int64_t ms);
// "0" to "4", and "Max" at the top level, as the LEVEL panel shows it.
std::string levelText(std::int16_t level);

}  // namespace briquo::recording
