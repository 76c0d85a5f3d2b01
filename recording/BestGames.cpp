// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "recording/BestGames.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <tuple>

#include "files/UniqueFd.h"
#include "rules/Game.h"
#include "rules/NumberText.h"
#include "text/Lines.h"
#include "text/Numbers.h"
#include "text/Words.h"

namespace briquo::recording {

namespace {

namespace fs = std::filesystem;

// What is read first from each end of a file: the header with its ranking and the outcome with
// its well and ranking fit in far less. A longer one (names of many bytes) is read again, larger.
constexpr std::size_t kEndBytes = 4096;
// The header's lines up to the clock line: header, status, start and the eleven ranking slots.
constexpr int kLinesBeforeClock = 3 + kRankSlots;
constexpr std::string_view kOutcomeStart = "\noutcome\n= STATE ";
constexpr std::string_view kEnd = "\nend\n";

// The value of key in a line of key=value words; none when it is not there or no number.
std::optional<std::int64_t> fieldOf(std::string_view words, std::string_view key) {
    while (!words.empty()) {
        const std::string_view word = takeWord(words);
        if (word.size() > key.size() && word.substr(0, key.size()) == key && word[key.size()] == '=') {
            return integerOf(word.substr(key.size() + 1));
        }
    }
    return std::nullopt;
}

bool fitsInt16(std::int64_t v) {
    return v >= INT16_MIN && v <= INT16_MAX;
}

// The bytes of the file from offset, at most count of them.
std::optional<std::string> readAt(int fd, std::uint64_t offset, std::size_t count, std::string& problem) {
    std::string bytes(count, '\0');
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = ::pread(fd, bytes.data() + got, count - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            problem = std::string("cannot read: ") + std::strerror(errno);
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

}  // namespace

std::optional<GameFigures> figuresOf(std::string_view head, std::string_view tail, std::string& problem) {
    GameFigures figures;
    std::optional<std::string_view> line = takeLine(head);
    if (!line || *line != kRecordingHeader) {
        problem = "not a recording of this version";
        return std::nullopt;
    }
    line = takeLine(head);
    if (!line || (*line != "status finished" && *line != "status unfinished")) {
        problem = "no status line";
        return std::nullopt;
    }
    figures.finished = *line == "status finished";
    for (int i = 2; i < kLinesBeforeClock && line; ++i) {
        line = takeLine(head);
    }
    line = takeLine(head);
    std::string_view clock = line.value_or(std::string_view());
    if (takeWord(clock) != "clock") {
        problem = "no clock line";
        return std::nullopt;
    }
    const std::optional<std::int64_t> readings = integerOf(takeWord(clock));
    // A game that took no reading has no first one.
    const std::optional<std::int64_t> first =
        readings && *readings > 0 ? integerOf(takeWord(clock)) : std::optional<std::int64_t>(0);
    if (!readings || *readings < 0 || !first || *first < 0) {
        problem = "no clock line";
        return std::nullopt;
    }

    if (tail.size() < kEnd.size() || tail.substr(tail.size() - kEnd.size()) != kEnd) {
        problem = "cut short: it does not end with its end line";
        return std::nullopt;
    }
    const std::size_t outcome = tail.rfind(kOutcomeStart);
    if (outcome == std::string_view::npos) {
        problem = "no outcome";
        return std::nullopt;
    }
    std::string_view state = tail.substr(outcome + kOutcomeStart.size());
    state = takeLine(state).value_or(std::string_view());
    const std::optional<std::int64_t> t = fieldOf(state, "t");
    const std::optional<std::int64_t> points = fieldOf(state, "points");
    const std::optional<std::int64_t> lines = fieldOf(state, "lines");
    const std::optional<std::int64_t> level = fieldOf(state, "level");
    if (!t || !points || !lines || !level || !fitsInt16(*points) || !fitsInt16(*lines) || *level < 0 ||
        *level > kMaxLevel || *t < *first) {
        problem = "its outcome cannot be read";
        return std::nullopt;
    }
    figures.points = static_cast<std::int16_t>(*points);
    figures.lines = static_cast<std::int16_t>(*lines);
    figures.level = static_cast<std::int16_t>(*level);
    figures.playedMs = *t - *first;
    return figures;
}

ListedGame listedGame(const fs::path& file, const RecordingName& name) {
    ListedGame game{file, name, std::nullopt, {}};
    const UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    if (!fd || ::fstat(fd.get(), &info) != 0) {
        game.problem = std::string("cannot open: ") + std::strerror(errno);
        return game;
    }
    if (!S_ISREG(info.st_mode)) {
        game.problem = "not a regular file";
        return game;
    }
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size > kMaxRecordingBytes) {
        game.problem = "too large for a recording";
        return game;
    }
    // Each end is read larger until it holds what the list needs, at worst the whole file.
    for (std::size_t bytes = kEndBytes;; bytes *= 2) {
        const std::size_t length = static_cast<std::size_t>(std::min<std::uint64_t>(bytes, size));
        const std::optional<std::string> head = readAt(fd.get(), 0, length, game.problem);
        const std::optional<std::string> tail =
            head ? readAt(fd.get(), size - length, length, game.problem) : std::nullopt;
        if (!head || !tail) {
            return game;
        }
        game.problem.clear();
        game.figures = figuresOf(*head, *tail, game.problem);
        if (game.figures || length == size) {
            return game;
        }
        game.problem.clear();
    }
}

std::vector<ListedGame> bestGames(const fs::path& folder) {
    std::vector<ListedGame> games;
    for (const RecordingEntry& entry : recordingEntries(folder)) {
        games.push_back(listedGame(folder / entry.name, entry.read));
    }
    std::sort(games.begin(), games.end(), [](const ListedGame& a, const ListedGame& b) {
        return std::tuple(a.points(), a.name.ended, a.name.copy, a.file.filename()) >
               std::tuple(b.points(), b.name.ended, b.name.copy, b.file.filename());
    });
    return games;
}

std::string playedTimeText(std::int64_t ms) {
    const std::int64_t seconds = ms / 1000;
    const std::int64_t hours = seconds / 3600;
    const auto twoDigits = [](std::int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    if (hours > 0) {
        return std::to_string(hours) + ':' + twoDigits(seconds / 60 % 60) + ':' + twoDigits(seconds % 60);
    }
    return std::to_string(seconds / 60) + ':' + twoDigits(seconds % 60);
}

std::string levelText(std::int16_t level) {
    return level == kMaxLevel ? "Max" : decimalText(level);
}

}  // namespace briquo::recording
