// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "files/DataFolder.h"

namespace briquo {

// What the place of the score file depends on, for the program's folder.
struct FolderFacts {
    bool ownedByUser = false;  // it belongs to the user the game runs as
    bool writable = false;     // a file can be made in it (only tried when it is the user's)
};
using FolderLookup = std::function<FolderFacts(const std::filesystem::path& folder)>;

// The facts as the system gives them: the folder's owner against the effective user, and a try
// at making a file in it, since permission bits would be wrong for root, a read-only mount or an
// immutable folder.
FolderFacts lookUpFolder(const std::filesystem::path& folder);

// Tries it: creates a file in folder and removes it again.
bool folderIsWritable(const std::filesystem::path& folder);

// The system's own folders, where packages put programs: /usr, /opt, /bin, /sbin, /lib*, /snap
// and /app, and everything below them.
bool isSystemFolder(const std::filesystem::path& folder);

// Whether the score file lives beside the program: only in a copy that is the player's own, such as
// a build folder or an unpacked copy — a folder outside the system's, that belongs to the user the
// game runs as and that they can write. An installed copy (a system folder, root included), or one
// in a folder of another user's (a group-writable games folder), keeps none there.
bool keepsScoresBesideProgram(const std::filesystem::path& programDir, const FolderFacts& facts);

// The folder that holds the running program file, found from /proc/self/exe; the current folder
// when that cannot be read.
std::filesystem::path programDir();

struct ScoreFilePlace {
    // Where the ranking is read and saved; empty when there is nowhere to keep it (a copy that is not
    // the player's own, with neither XDG_DATA_HOME nor HOME naming a folder).
    std::filesystem::path file;
    // A score file beside the program that the player's own starts from, when that does not exist
    // yet: an older copy kept its ranking there.
    std::optional<std::filesystem::path> carriedFrom;
};

// Decides the place without touching a file: "scoredata" beside the program when
// keepsScoresBesideProgram says so, else in the player's data folder for the game
// ($XDG_DATA_HOME/briquo, or ~/.local/share/briquo).
ScoreFilePlace scoreFilePlace(const std::filesystem::path& programDir, const EnvLookup& env = processEnv,
                              const FolderLookup& lookup = lookUpFolder);

// The place, made ready for the load and the save: the data folder is made when missing, and a
// score file beside the program is copied into the player's missing one, so an old ranking carries
// over; it is read this once and never written. Both the load and the save use this one place.
std::filesystem::path scoreFilePath(const std::filesystem::path& programDir,
                                    const EnvLookup& env = processEnv,
                                    const FolderLookup& lookup = lookUpFolder);
std::filesystem::path scoreFilePath(const std::filesystem::path& programDir,
                                    const std::map<std::string, std::string>& env,
                                    const FolderLookup& lookup = lookUpFolder);

}  // namespace briquo
