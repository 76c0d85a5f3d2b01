// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace briquo {

// How a save makes its new file before it takes its name.
enum class TempFileKind {
    unnamed,  // a file with no name until it is complete (O_TMPFILE), else as named
    named,    // a temporary name (the prefix and six letters or digits) from the first byte on
};

// What happens to a file that already has the name the new one is to take.
enum class ExistingFile {
    replaced,  // the new file is renamed over it in one step (the score file)
    kept,      // it stays as it is, and the new file takes the next name offered (a recording)
};

// The name the new file is to take at its attempt-th try, counted from 0; nothing when no name is
// left. Only ExistingFile::kept asks past attempt 0.
using NameAt = std::function<std::optional<std::string>(int attempt)>;

// One file to write into a folder.
struct SafeWrite {
    std::filesystem::path folder;
    NameAt name;
    std::string tempPrefix;  // what a temporary name begins with, e.g. ".scoredata."
    std::string_view head;   // the first bytes of the new file
    int tailFd = -1;         // when open: its bytes from offset head.size() on follow the head
    mode_t mode = 0644;
    ExistingFile existing = ExistingFile::replaced;
    TempFileKind kind = TempFileKind::unnamed;
    // What the messages call the file, e.g. "score file": "cannot write the new score file beside …".
    std::string what = "file";
};

struct SafeWriteResult {
    std::optional<std::filesystem::path> file;  // where the new file went
    std::optional<std::string> error;           // one line saying why nothing was written
};

// Writes a file that is never seen torn: its bytes reach the disk before it has its name, so a
// crash or a kill at any moment leaves the old file or the new one in full. The new file has no
// name while it is written where the file system allows (O_TMPFILE), else a temporary name that
// removeStaleTemporaries knows. On a failure no temporary file is left behind and every file that
// had a name keeps its content; the folder is synced after the rename, so the name survives a crash.
SafeWriteResult writeFileSafely(const SafeWrite& request);

// Whether name is one of the temporary names tempPrefix gives: the prefix and six letters or digits.
bool isTemporaryName(std::string_view name, std::string_view tempPrefix);

// A killed writer leaves its temporary file, and no later save would ever reuse the name: each one
// in folder is removed, as long as it is a plain file. Nothing else is touched; a file that cannot be
// removed is tried again next time. Call it under the folder's FolderLock, which every save into a
// shared folder holds too, so that no live save's file is taken for a stale one.
void removeStaleTemporaries(const std::filesystem::path& folder, std::string_view tempPrefix);

// Writes all of data to fd, going on after interruptions; false with errno set on a failure.
bool writeAll(int fd, const char* data, std::size_t size);

}  // namespace briquo
