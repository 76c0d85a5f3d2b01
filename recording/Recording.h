// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flow/TitleStart.h"
#include "ranking/RankingTable.h"
#include "recording/ClockReadings.h"
#include "text/InputError.h"

namespace briquo::recording {

// The first line of every recording; a reader refuses any other.
inline constexpr std::string_view kRecordingHeader = "briquo-game 1";

// A difference of readings is one letter when it is 0 to 51 ms: "a" is 0, "z" 25, "A" 26, "T" 45 (a
// tick on time), "Z" 51; any other is written "[n]". Most readings a tick takes fall in the same
// millisecond, so a tick on time is "aaT".
inline constexpr std::string_view kDiffLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// What a game met when it began, beside the clock and the input: the title it started from, and
// where the program's random sequence stood.
struct GameStart {
    TitleStart title;
    std::int64_t randomsBefore = 0;  // values the program's sequence gave before the starting tick

    bool operator==(const GameStart&) const = default;
};

// From poll number poll on (counted from 0 in the starting tick), every poll returned mask.
struct MaskChange {
    std::int64_t poll = 0;
    std::int16_t mask = 0;

    bool operator==(const MaskChange&) const = default;
};

// The ranking dialog's OK, after the clock had been read afterReadings times in the game.
struct NameEntry {
    std::int64_t afterReadings = 0;
    std::string typed;

    bool operator==(const NameEntry&) const = default;
};

// One game, from the title tick that starts it to the title that follows it.
struct Recording {
    bool finished = false;  // false: the window closed during the game
    GameStart start;
    ClockReadings readings;  // every clock reading the core took, in order
    std::vector<MaskChange> masks;
    std::vector<NameEntry> names;
    std::int64_t polls = 0;  // how many polls the game made
    // The game as it came out: the state text (see outcomeText) at the game over, or where the
    // window closed on an unfinished game, then the ranking lines at the end.
    std::string outcome;

    bool operator==(const Recording&) const = default;
};

// The whole file. Small: the clock readings are written as differences, and runs that repeat are
// written once with their count.
std::string recordingText(const Recording& recording);

struct RecordingParse {
    Recording recording;
    std::optional<InputError> error;  // the first line that could not be read
};

// Reads a file that recordingText wrote; anything else is refused with its line. Its memory and
// time follow the file's length, never a count written in it.
RecordingParse parseRecording(std::string_view text);

// The most clock readings a game can take in spanMs of game time (from its first reading to its
// last) with names typed into the ranking dialog: a file that says more was not written by a game,
// and playing it would cost time that no game time stands for.
std::int64_t maxReadingsFor(std::int64_t spanMs, std::int64_t names);

}  // namespace briquo::recording
