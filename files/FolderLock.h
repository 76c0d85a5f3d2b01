// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <filesystem>

#include "files/UniqueFd.h"

namespace briquo {

// Holds an exclusive advisory lock (flock) on a folder while it lives. Every save into a folder the
// game shares with other copies holds it, from its first byte to its rename, and so does the removal
// of stale temporary files: a temporary file found under the lock belongs to no live save, since a
// save killed midway lets its lock go with the process. The folder, not a file: a save puts a new
// file in the old one's place, so a lock on the file would be held on one that is no longer there,
// and a lock file of its own would stay in the folder for good. Where the folder cannot be locked
// (it cannot be opened, or the file system has no locks) the work goes on unlocked.
class FolderLock {
  public:
    explicit FolderLock(const std::filesystem::path& folder);

  private:
    UniqueFd fd_;  // closing it lets the lock go
};

}  // namespace briquo
