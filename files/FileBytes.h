// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>

namespace briquo {

// What to do with a file longer than the bytes asked for.
enum class Overflow {
    error,   // the file is refused
    ignore,  // only its first bytes count
};

struct FileBytes {
    std::string bytes;
    std::optional<std::string> error;  // why the file could not be read, for a one-line message
};

// At most maxBytes of the file, so that an endless file (a device, a pipe that never stops) is cut
// short. A pipe still holds the replay as long as it holds `cat`: a named pipe nobody opens for
// writing blocks the open, and a writer that neither writes nor closes blocks the read.
FileBytes readFileBytes(const std::string& path, std::size_t maxBytes, Overflow overflow);
FileBytes readStreamBytes(std::FILE* stream, std::size_t maxBytes, Overflow overflow);

}  // namespace briquo
