// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ranking/ScoreFilePlace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <string_view>
#include <system_error>

#include "files/FileBytes.h"
#include "files/FolderLock.h"
#include "files/SafeWrite.h"

namespace briquo {

namespace {

namespace fs = std::filesystem;

constexpr const char* kScoreFileName = "scoredata";
// An old score file is a few hundred bytes; what an older game left past the table comes along up
// to this.
constexpr std::size_t kMaxCarriedBytes = 1u << 20;

// Copies the old file's bytes into the player's missing score file. A copy that another start made
// at the same moment is kept as it is.
void carryOver(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (!fs::is_regular_file(from, ec)) {
        return;
    }
    const FileBytes old = readFileBytes(from.string(), kMaxCarriedBytes, Overflow::ignore);
    if (old.error) {
        return;
    }
    SafeWrite request;
    request.folder = to.parent_path();
    const std::string name = to.filename().string();
    request.name = [&name](int attempt) -> std::optional<std::string> {
        return attempt == 0 ? std::optional<std::string>(name) : std::nullopt;
    };
    request.tempPrefix = "." + name + ".";
    request.head = old.bytes;
    request.existing = ExistingFile::kept;
    request.what = "score file";
    const FolderLock lock(request.folder);
    writeFileSafely(request);
}

}  // namespace

bool folderIsWritable(const fs::path& folder) {
    std::string probe = (folder / ".scoredata-probe.XXXXXX").string();
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

FolderFacts lookUpFolder(const fs::path& folder) {
    FolderFacts facts;
    struct stat info {};
    facts.ownedByUser = ::stat(folder.c_str(), &info) == 0 && info.st_uid == ::geteuid();
    // No file is tried in a folder of another user's: it would not be used anyway.
    facts.writable = facts.ownedByUser && folderIsWritable(folder);
    return facts;
}

bool isSystemFolder(const fs::path& folder) {
    // Where packages put programs; /var and /tmp hold data and scratch folders, a build among them.
    static constexpr std::array<std::string_view, 10> kSystemFolders = {
        "usr", "opt", "bin", "sbin", "lib", "lib32", "lib64", "libx32", "snap", "app"};
    const fs::path normal = folder.lexically_normal();
    if (!normal.is_absolute()) {
        return false;
    }
    auto part = normal.begin();
    ++part;  // the root
    if (part == normal.end()) {
        return false;
    }
    const std::string top = part->string();
    for (const std::string_view system : kSystemFolders) {
        if (top == system) {
            return true;
        }
    }
    return false;
}

bool keepsScoresBesideProgram(const fs::path& programDir, const FolderFacts& facts) {
    return !isSystemFolder(programDir) && facts.ownedByUser && facts.writable;
}

fs::path programDir() {
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && program.has_parent_path()) {
        return program.parent_path();
    }
    return fs::current_path(ec);
}

ScoreFilePlace scoreFilePlace(const fs::path& programDir, const EnvLookup& env, const FolderLookup& lookup) {
    const fs::path beside = programDir / kScoreFileName;
    // The system folder is told by its name first, so that no file is ever tried there.
    if (!isSystemFolder(programDir) && keepsScoresBesideProgram(programDir, lookup(programDir))) {
        return {beside, std::nullopt};
    }
    const std::optional<fs::path> folder = gameDataFolder(env);
    if (!folder) {
        return {fs::path(), std::nullopt};
    }
    return {*folder / kScoreFileName, beside};
}

fs::path scoreFilePath(const fs::path& programDir, const EnvLookup& env, const FolderLookup& lookup) {
    const ScoreFilePlace place = scoreFilePlace(programDir, env, lookup);
    if (!place.carriedFrom) {
        return place.file;
    }
    makePrivateFolders(place.file.parent_path());
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(place.file, ec))) {
        carryOver(*place.carriedFrom, place.file);
    }
    return place.file;
}

fs::path scoreFilePath(const fs::path& programDir, const std::map<std::string, std::string>& env,
                       const FolderLookup& lookup) {
    const EnvLookup envLookup = [&env](const std::string& name) -> std::optional<std::string> {
        const auto found = env.find(name);
        if (found == env.end()) {
            return std::nullopt;
        }
        return found->second;
    };
    return scoreFilePath(programDir, envLookup, lookup);
}

}  // namespace briquo
