// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace briquo {

// Looks up one environment variable: nothing when it is unset.
using EnvLookup = std::function<std::optional<std::string>(const std::string& name)>;

// The process's own environment.
std::optional<std::string> processEnv(const std::string& name);

// The game's folder among the player's data: $XDG_DATA_HOME/briquo, or ~/.local/share/briquo when
// XDG_DATA_HOME is unset, empty or not an absolute path (the XDG rules ignore such a value); none
// when HOME is no absolute path either. Only looked up, not made.
std::optional<std::filesystem::path> gameDataFolder(const EnvLookup& env = processEnv);

// Makes the folders of path that are missing, each readable only by the player, as the XDG rules
// ask; a folder that exists keeps its permissions. Returns whether path is a folder afterwards.
bool makePrivateFolders(const std::filesystem::path& path);

}  // namespace briquo
