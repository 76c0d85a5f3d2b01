// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "recording/RecordingFiles.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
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

std::string recordingFileName(const std::tm& local, std::int16_t points, bool finished) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return std::string(stamp) + "-" + std::to_string(points) + (finished ? "" : "-unfinished") +
           kRecordingExtension;
}

std::optional<int> pointsInFileName(const std::string& name) {
    const std::string_view extension = kRecordingExtension;
    // "YYYYMMDD-HHMMSS-" is 16 characters; a second game with the same points in the same second
    // has "_02" after them.
    constexpr std::size_t kStampChars = 16;
    if (name.size() <= kStampChars + extension.size() ||
        name.compare(name.size() - extension.size(), extension.size(), extension) != 0) {
        return std::nullopt;
    }
    const char* first = name.data() + kStampChars;
    int points = 0;
    const auto [ptr, ec] = std::from_chars(first, name.data() + name.size(), points);
    if (ec != std::errc() || ptr == first) {
        return std::nullopt;
    }
    return points;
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

RecordingSave saveRecording(const fs::path& folder, const Recording& recording, const std::tm& local,
                            std::int16_t points, TempFileKind kind) {
    constexpr int kMostCopies = 99;
    if (!makePrivateFolders(folder)) {
        return {std::nullopt, "cannot make the folder " + folder.string()};
    }
    // Another copy of the game may save into the same folder at the same moment.
    const FolderLock lock(folder);
    removeStaleTemporaries(folder, kRecordingTempPrefix);
    const std::string name = recordingFileName(local, points, recording.finished);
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

struct Entry {
    std::string name;
    int points;
};

// The recordings the game made in folder, in no order.
std::vector<Entry> recordingEntries(const fs::path& folder) {
    std::vector<Entry> entries;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        const std::optional<int> points = pointsInFileName(name);
        // A folder or a link that happens to have such a name is not a recording the game made.
        if (points && entry.is_regular_file(ec) && !entry.is_symlink(ec)) {
            entries.push_back({name, *points});
        }
    }
    return entries;
}

}  // namespace

std::optional<fs::path> newestRecording(const fs::path& folder) {
    const std::vector<Entry> entries = recordingEntries(folder);
    // The names begin with the time, so the greatest name is the newest game.
    const auto newest = std::max_element(entries.begin(), entries.end(),
                                         [](const Entry& a, const Entry& b) { return a.name < b.name; });
    if (newest == entries.end()) {
        return std::nullopt;
    }
    return folder / newest->name;
}

void pruneRecordings(const fs::path& folder) {
    std::vector<Entry> entries = recordingEntries(folder);
    std::error_code ec;
    if (entries.size() <= kKeptNewest) {
        return;
    }
    // The names begin with the time, so the name order is the age order.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name > b.name; });
    // The best of the older ones; newer first among equal points, so the older of two equal games
    // goes first.
    std::stable_sort(entries.begin() + kKeptNewest, entries.end(),
                     [](const Entry& a, const Entry& b) { return a.points > b.points; });
    for (std::size_t i = kKeptNewest + kKeptBest; i < entries.size(); ++i) {
        fs::remove(folder / entries[i].name, ec);
    }
}

}  // namespace briquo::recording
