// SPDX-License-Identifier: GPL-3.0-or-later
#include "ranking/ScoreFilePlace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace briquo {

namespace {

namespace fs = std::filesystem;

constexpr const char* kScoreFileName = "scoredata";
constexpr const char* kGameFolder = "briquo";

// A variable that names an absolute folder; the XDG rules say to ignore an empty or relative one.
std::optional<fs::path> absoluteFolder(const EnvLookup& env, const std::string& name) {
    const std::optional<std::string> value = env(name);
    if (!value || value->empty()) {
        return std::nullopt;
    }
    fs::path folder(*value);
    if (!folder.is_absolute()) {
        return std::nullopt;
    }
    return folder;
}

// Creates the folders that are missing, each readable only by the user, as the XDG rules ask.
void makeFolders(const fs::path& folder) {
    std::error_code ec;
    if (folder.empty() || folder == folder.root_path() || fs::is_directory(folder, ec)) {
        return;
    }
    makeFolders(folder.parent_path());
    ::mkdir(folder.c_str(), 0700);
}

}  // namespace

std::optional<std::string> processEnv(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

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

fs::path programDir() {
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && program.has_parent_path()) {
        return program.parent_path();
    }
    return fs::current_path(ec);
}

fs::path scoreFilePath(const fs::path& programDir, const EnvLookup& env, const FolderCheck& writable) {
    if (writable(programDir)) {
        return programDir / kScoreFileName;
    }
    std::optional<fs::path> dataHome = absoluteFolder(env, "XDG_DATA_HOME");
    if (!dataHome) {
        if (const std::optional<fs::path> home = absoluteFolder(env, "HOME")) {
            dataHome = *home / ".local" / "share";
        }
    }
    if (!dataHome) {
        // Nowhere else to go: the load gives the defaults and the save reports why it failed.
        return programDir / kScoreFileName;
    }
    const fs::path folder = *dataHome / kGameFolder;
    makeFolders(folder);
    return folder / kScoreFileName;
}

fs::path scoreFilePath(const fs::path& programDir, const std::map<std::string, std::string>& env,
                       const FolderCheck& writable) {
    const EnvLookup lookup = [&env](const std::string& name) -> std::optional<std::string> {
        const auto found = env.find(name);
        if (found == env.end()) {
            return std::nullopt;
        }
        return found->second;
    };
    return scoreFilePath(programDir, lookup, writable);
}

}  // namespace briquo
