#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>

namespace briquo::replay {

// What to do with a file longer than the bytes asked for.
enum class Overflow {
    error,   // the file is refused
    ignore,  // only its first bytes count
};

struct FileBytes {
    std::string bytes;
    std::optional<std::string> error;  // why the file could not be read, for a one-line message
};

// At most maxBytes of the file, so that an endless file (a device, a pipe) cannot hold the replay.
FileBytes readFileBytes(const std::string& path, std::size_t maxBytes, Overflow overflow);
FileBytes readStreamBytes(std::FILE* stream, std::size_t maxBytes, Overflow overflow);

}  // namespace briquo::replay
