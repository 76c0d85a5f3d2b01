// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "files/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace briquo {

// Opens the folder, or the current one for an empty path, and waits for the lock; an interrupted
// wait starts again, while another failure leaves it unlocked.
FolderLock::FolderLock(const std::filesystem::path& folder)
    : fd_(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_) {
        while (::flock(fd_.get(), LOCK_EX) != 0 && errno == EINTR) {
        }
    }
}

}  // namespace briquo
