// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/RecordingFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <vector>

#include "files/FileBytes.h"

namespace briquo::recording {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> absoluteFolder(const EnvLookup& env, const std::string& name) {
    const std::optional<std::string> value = env(name);
    if (!value || value->empty() || !fs::path(*value).is_absolute()) {
        return std::nullopt;
    }
    return fs::path(*value);
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::optional<fs::path> recordingsFolder(const EnvLookup& env) {
    std::optional<fs::path> dataHome = absoluteFolder(env, "XDG_DATA_HOME");
    if (!dataHome) {
        const std::optional<fs::path> home = absoluteFolder(env, "HOME");
        if (!home) {
            return std::nullopt;
        }
        dataHome = *home / ".local" / "share";
    }
    return *dataHome / "briquo" / "replays";
}

std::string recordingFileName(const std::tm& local, std::int16_t points, bool finished) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return std::string(stamp) + "-" + std::to_string(points) + (finished ? "" : "-unfinished") +
           kRecordingExtension;
}

std::optional<int> pointsInFileName(const std::string& name) {
    const std::string_view extension = kRecordingExtension;
    // "YYYYMMDD-HHMMSS-" is 16 characters; a second game in the same second has "-2" after it.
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

RecordingSave saveRecording(const fs::path& folder, const Recording& recording, const std::tm& local,
                            std::int16_t points) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        return {std::nullopt, "cannot make " + folder.string() + ": " + ec.message()};
    }
    const std::string name = recordingFileName(local, points, recording.finished);
    fs::path target = folder / name;
    // Two games ending in the same second keep both files.
    for (int n = 2; fs::exists(target, ec) && n < 100; ++n) {
        const std::string stem = name.substr(0, name.size() - std::strlen(kRecordingExtension));
        target = folder / (stem + "-" + std::to_string(n) + kRecordingExtension);
    }
    std::string temp = (folder / ".recording.XXXXXX").string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        return {std::nullopt, "cannot write in " + folder.string() + ": " + std::strerror(errno)};
    }
    // On the disk before the rename, so that a crash leaves the whole file or none.
    const bool written = writeAll(fd, recordingText(recording)) && ::fsync(fd) == 0;
    const int savedErrno = errno;
    if (::close(fd) != 0 || !written || ::rename(temp.c_str(), target.c_str()) != 0) {
        const std::string why = std::strerror(written ? errno : savedErrno);
        ::unlink(temp.c_str());
        return {std::nullopt, "cannot write " + target.string() + ": " + why};
    }
    pruneRecordings(folder);
    return {target, std::nullopt};
}

void pruneRecordings(const fs::path& folder) {
    struct Entry {
        std::string name;
        int points;
    };
    std::vector<Entry> entries;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (const std::optional<int> points = pointsInFileName(name)) {
            entries.push_back({name, *points});
        }
    }
    if (entries.size() <= kKeptNewest) {
        return;
    }
    // The names begin with the time, so the name order is the age order.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name > b.name; });
    std::vector<bool> kept(entries.size(), false);
    std::fill(kept.begin(), kept.begin() + kKeptNewest, true);
    std::vector<std::size_t> byPoints(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        byPoints[i] = i;
    }
    // Newer first among equal points: the older of two equal games goes first.
    std::stable_sort(byPoints.begin(), byPoints.end(),
                     [&](std::size_t a, std::size_t b) { return entries[a].points > entries[b].points; });
    for (std::size_t i = 0; i < kKeptBest && i < byPoints.size(); ++i) {
        kept[byPoints[i]] = true;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!kept[i]) {
            fs::remove(folder / entries[i].name, ec);
        }
    }
}

}  // namespace briquo::recording
