// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "files/FileBytes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace briquo {

namespace {
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
}  // namespace

FileBytes readStreamBytes(std::FILE* stream, std::size_t maxBytes, Overflow overflow) {
    FileBytes result;
    char buffer[1 << 16];
    // One byte past the limit tells a file that is exactly maxBytes long from a longer one.
    const std::size_t wanted = maxBytes + (overflow == Overflow::error ? 1 : 0);
    while (result.bytes.size() < wanted) {
        const std::size_t chunk = std::min(sizeof buffer, wanted - result.bytes.size());
        const std::size_t got = std::fread(buffer, 1, chunk, stream);
        result.bytes.append(buffer, got);
        if (got < chunk) {
            if (std::ferror(stream) != 0) {
                result.error = std::string("cannot read: ") + std::strerror(errno);
            }
            break;
        }
    }
    if (!result.error && result.bytes.size() > maxBytes) {
        result.error = "longer than " + std::to_string(maxBytes) + " bytes";
    }
    return result;
}

FileBytes readFileBytes(const std::string& path, std::size_t maxBytes, Overflow overflow) {
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        FileBytes result;
        result.error = std::string("cannot open: ") + std::strerror(errno);
        return result;
    }
    return readStreamBytes(file.get(), maxBytes, overflow);
}

}  // namespace briquo
