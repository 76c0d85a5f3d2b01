// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace briquo {

// Looks up one environment variable: nothing when it is unset.
using EnvLookup = std::function<std::optional<std::string>(const std::string& name)>;

// Whether a file can be created in a folder.
using FolderCheck = std::function<bool(const std::filesystem::path& folder)>;

// The process's own environment.
std::optional<std::string> processEnv(const std::string& name);

// Tries it: creates a file in folder and removes it again. Asking for permission bits would be
// wrong for root, a read-only mount or an immutable folder.
bool folderIsWritable(const std::filesystem::path& folder);

// The folder that holds the running program file, found from /proc/self/exe; the current folder
// when that cannot be read.
std::filesystem::path programDir();

// Where the score file lives: "scoredata" beside the program when that folder can be written (a copy
// unpacked by the player), else in the user's data folder for the game (an installed copy):
// $XDG_DATA_HOME/briquo, or ~/.local/share/briquo when XDG_DATA_HOME is unset, empty or not an
// absolute path. That folder is created when missing. Both the load and the save use this one place.
std::filesystem::path scoreFilePath(const std::filesystem::path& programDir,
                                    const EnvLookup& env = processEnv,
                                    const FolderCheck& writable = folderIsWritable);
std::filesystem::path scoreFilePath(const std::filesystem::path& programDir,
                                    const std::map<std::string, std::string>& env,
                                    const FolderCheck& writable = folderIsWritable);

}  // namespace briquo
