// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "recording/RecordingFiles.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <tuple>
#include <vector>

#include "files/FileBytes.h"
#include "files/FolderLock.h"

namespace briquo::recording {

namespace fs = std::filesystem;

std::optional<fs::path> recordingsFolder(const EnvLookup& env) {
    const std::optional<fs::path> game = gameDataFolder(env);
    if (!game) {
        return std::nullopt;
    }
    return *game / "replays";
}

std::string recordingFileName(std::chrono::sys_seconds ended, std::int16_t points, bool finished) {
    const std::chrono::sys_days day = std::chrono::floor<std::chrono::days>(ended);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(ended - day);
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d%02u%02u-%02d%02d%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return std::string(stamp) + "-" + std::to_string(points) + (finished ? "" : "-unfinished") +
           kRecordingExtension;
}

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number that the digits at text's front spell, which moves past them: exactly n digits, as a
// date writes them. None, and text as it was, otherwise.
std::optional<int> takeDigits(std::string_view& text, std::size_t n) {
    if (text.size() < n ||
        !std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n), isDigit)) {
        return std::nullopt;
    }
    int value = 0;
    std::from_chars(text.data(), text.data() + n, value);
    text.remove_prefix(n);
    return value;
}

// A number as std::to_string writes one, of at most maxDigits digits: no zero before another
// digit.
std::optional<int> takeNumber(std::string_view& text, std::size_t maxDigits) {
    const auto digits = static_cast<std::size_t>(
        std::find_if_not(text.begin(), text.begin() + std::min(text.size(), maxDigits + 1), isDigit) -
        text.begin());
    if (digits == 0 || digits > maxDigits || (digits > 1 && text[0] == '0')) {
        return std::nullopt;
    }
    return takeDigits(text, digits);
}

bool takePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) {
        return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

bool takeSuffix(std::string_view& text, std::string_view suffix) {
    if (!text.ends_with(suffix)) {
        return false;
    }
    text.remove_suffix(suffix.size());
    return true;
}

// The moment a local time of the zone the program runs in names. In the hour an autumn change
// repeats, both readings give the time back, and the earlier is taken; a time the zone skipped in
// spring is taken as the C library reads it.
std::chrono::sys_seconds localMoment(const std::tm& local) {
    std::optional<std::time_t> earliest;
    for (const int summerTime : {1, 0}) {
        std::tm asked = local;
        asked.tm_isdst = summerTime;
        const std::time_t moment = std::mktime(&asked);
        std::tm back{};
        if (localtime_r(&moment, &back) == nullptr) {
            continue;
        }
        const auto wall = [](const std::tm& t) {
            return std::tie(t.tm_year, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
        };
        if (wall(back) == wall(local) && (!earliest || moment < *earliest)) {
            earliest = moment;
        }
    }
    if (!earliest) {
        std::tm asked = local;
        asked.tm_isdst = -1;
        earliest = std::mktime(&asked);
    }
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::from_time_t(*earliest));
}

}  // namespace

std::optional<RecordingName> readRecordingName(std::string_view name) {
    if (!takeSuffix(name, kRecordingExtension)) {
        return std::nullopt;
    }
    const std::optional<int> year = takeDigits(name, 4);
    const std::optional<int> month = takeDigits(name, 2);
    const std::optional<int> day = takeDigits(name, 2);
    if (!year || !month || !day || !takePrefix(name, "-")) {
        return std::nullopt;
    }
    const std::optional<int> hour = takeDigits(name, 2);
    const std::optional<int> minute = takeDigits(name, 2);
    const std::optional<int> second = takeDigits(name, 2);
    const std::chrono::year_month_day date{std::chrono::year(*year),
                                           std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    if (!hour || !minute || !second || !date.ok() || *hour > 23 || *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    RecordingName read;
    read.localTime = !takePrefix(name, "Z");
    if (!takePrefix(name, "-")) {
        return std::nullopt;
    }
    const std::optional<int> points = takeNumber(name, 5);
    if (!points || *points > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    read.points = *points;
    read.finished = !takePrefix(name, "-unfinished");
    if (takePrefix(name, "_")) {
        const std::optional<int> copy = takeDigits(name, 2);
        if (!copy || *copy < 2) {
            return std::nullopt;
        }
        read.copy = *copy;
    } else if (read.localTime && takePrefix(name, "-")) {
        const std::optional<int> copy = takeNumber(name, 2);
        if (!copy || *copy < 2) {
            return std::nullopt;
        }
        read.copy = *copy;
    }
    if (!name.empty()) {
        return std::nullopt;
    }
    if (read.localTime) {
        std::tm local{};
        local.tm_year = *year - 1900;
        local.tm_mon = *month - 1;
        local.tm_mday = *day;
        local.tm_hour = *hour;
        local.tm_min = *minute;
        local.tm_sec = *second;
        read.ended = localMoment(local);
    } else {
        read.ended = std::chrono::sys_days(date) + std::chrono::hours(*hour) + std::chrono::minutes(*minute) +
                     std::chrono::seconds(*second);
    }
    return read;
}

RecordingLoad loadRecordingFile(const std::string& path) {
    const FileBytes file = readFileBytes(path, kMaxRecordingBytes, Overflow::error);
    if (file.error) {
        return {std::nullopt, path + ": " + *file.error};
    }
    RecordingParse parsed = parseRecording(file.bytes);
    if (parsed.error) {
        return {std::nullopt,
                path + " line " + std::to_string(parsed.error->line) + ": " + parsed.error->message};
    }
    return {std::move(parsed.recording), std::nullopt};
}

std::int16_t recordedPoints(const Recording& recording) {
    const std::size_t at = recording.outcome.find(" points=");
    if (at == std::string::npos) {
        return 0;
    }
    int points = 0;
    const char* first = recording.outcome.data() + at + 8;
    std::from_chars(first, recording.outcome.data() + recording.outcome.size(), points);
    return static_cast<std::int16_t>(points);
}

std::string freshRecordingName(const std::string& name, int copy) {
    const std::size_t stem = name.size() - std::strlen(kRecordingExtension);
    // Two digits and "_", which sorts after the extension's ".", keep the names in the order of the
    // saves for up to 99 copies.
    char number[8];
    std::snprintf(number, sizeof number, "_%02d", copy);
    return name.substr(0, stem) + number + kRecordingExtension;
}

RecordingSave saveRecording(const fs::path& folder, const Recording& recording,
                            std::chrono::sys_seconds ended, std::int16_t points, TempFileKind kind) {
    constexpr int kMostCopies = 99;
    if (!makePrivateFolders(folder)) {
        return {std::nullopt, "cannot make the folder " + folder.string()};
    }
    // Another copy of the game may save into the same folder at the same moment.
    const FolderLock lock(folder);
    removeStaleTemporaries(folder, kRecordingTempPrefix);
    const std::string name = recordingFileName(ended, points, recording.finished);
    const std::string text = recordingText(recording);
    SafeWrite request;
    request.folder = folder;
    request.name = [&name](int attempt) -> std::optional<std::string> {
        if (attempt == 0) {
            return name;
        }
        if (attempt + 1 > kMostCopies) {
            return std::nullopt;
        }
        return freshRecordingName(name, attempt + 1);
    };
    request.tempPrefix = kRecordingTempPrefix;
    request.head = text;
    request.existing = ExistingFile::kept;
    request.kind = kind;
    request.what = "recording";
    const SafeWriteResult written = writeFileSafely(request);
    if (written.error) {
        return {std::nullopt, written.error};
    }
    pruneRecordings(folder);
    return {written.file, std::nullopt};
}

namespace {

// Whether a's game ended before b's: by the moment, then the copy; the names only tell apart two
// of one second and one copy, so that the order is the same on every listing.
bool endedBefore(const RecordingEntry& a, const RecordingEntry& b) {
    return std::tie(a.read.ended, a.read.copy, a.name) < std::tie(b.read.ended, b.read.copy, b.name);
}

}  // namespace

std::vector<RecordingEntry> recordingEntries(const fs::path& folder) {
    std::vector<RecordingEntry> entries;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        const std::optional<RecordingName> read = readRecordingName(name);
        // A folder or a link that happens to have such a name is not a recording the game made.
        if (read && entry.is_regular_file(ec) && !entry.is_symlink(ec)) {
            entries.push_back({name, *read});
        }
    }
    return entries;
}

std::optional<fs::path> newestRecording(const fs::path& folder) {
    const std::vector<RecordingEntry> entries = recordingEntries(folder);
    const auto newest = std::max_element(entries.begin(), entries.end(), endedBefore);
    if (newest == entries.end()) {
        return std::nullopt;
    }
    return folder / newest->name;
}

void pruneRecordings(const fs::path& folder) {
    std::vector<RecordingEntry> entries = recordingEntries(folder);
    std::error_code ec;
    if (entries.size() <= kKeptNewest) {
        return;
    }
    // Newest first.
    std::sort(entries.begin(), entries.end(),
              [](const RecordingEntry& a, const RecordingEntry& b) { return endedBefore(b, a); });
    // The best of the older ones; newer first among equal points, so the older of two equal games
    // goes first.
    std::stable_sort(
        entries.begin() + kKeptNewest, entries.end(),
        [](const RecordingEntry& a, const RecordingEntry& b) { return a.read.points > b.read.points; });
    for (std::size_t i = kKeptNewest + kKeptBest; i < entries.size(); ++i) {
        fs::remove(folder / entries[i].name, ec);
    }
}

}  // namespace briquo::recording
