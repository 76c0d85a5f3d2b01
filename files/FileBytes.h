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
    bool missing = false;              // there is no such file (error says so too)
};

// At most maxBytes of the file, so that an endless file (a device, a pipe that never stops) is cut
// short. A pipe still holds the replay as long as it holds `cat`: a named pipe nobody opens for
// writing blocks the open, and a writer that neither writes nor closes blocks the read.
FileBytes readFileBytes(const std::string& path, std::size_t maxBytes, Overflow overflow);
FileBytes readStreamBytes(std::FILE* stream, std::size_t maxBytes, Overflow overflow);

// A file that is only ever a small regular file, such as a settings file: anything else there (a
// folder, a device, a named pipe, a socket, a link to one) is refused before it is opened, and so
// is a file longer than maxBytes, before a byte of it is read. Nothing here waits: a named pipe
// that takes the file's place between the look and the open is opened without waiting for a
// writer, and refused too. Links to a regular file are followed.
FileBytes readRegularFile(const std::string& path, std::size_t maxBytes);

}  // namespace briquo
