// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "files/DataFolder.h"

#include <sys/stat.h>

#include <cstdlib>
#include <system_error>

namespace briquo {

namespace {

namespace fs = std::filesystem;

// Finds the folder for the game's data from environment variables, and creates folders that only
// their owner can enter. Lookups go through the function passed in, so the search does not depend
// on the process environment. An unset, empty or relative value counts as absent.
constexpr const char* kGameFolder = "briquo";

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

}  // namespace

std::optional<std::string> processEnv(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

std::optional<fs::path> gameDataFolder(const EnvLookup& env) {
    if (const std::optional<fs::path> dataHome = absoluteFolder(env, "XDG_DATA_HOME")) {
        return *dataHome / kGameFolder;
    }
    if (const std::optional<fs::path> home = absoluteFolder(env, "HOME")) {
        // With no usable XDG_DATA_HOME, a HOME of /h gives /h/.local/share/briquo.
        return *home / ".local" / "share" / kGameFolder;
    }
    return std::nullopt;
}

// Parents come first: for /a/b/c with only /a present, the calls climb to /a, then make b and c.
// Folders already there keep their mode.
bool makePrivateFolders(const fs::path& path) {
    std::error_code ec;
    if (path.empty() || fs::is_directory(path, ec)) {
        return !path.empty();
    }
    // The root is its own parent, so the comparison ends the climb there.
    if (path.has_parent_path() && path.parent_path() != path) {
        makePrivateFolders(path.parent_path());
    }
    // Another copy may make it at the same moment: what counts is that it is there.
    ::mkdir(path.c_str(), 0700);
    return fs::is_directory(path, ec);
}

}  // namespace briquo
