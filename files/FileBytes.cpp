// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "files/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>

#include "files/UniqueFd.h"

namespace briquo {

namespace {
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

FileBytes failed(std::string why) {
    FileBytes result;
    result.error = std::move(why);
    return result;
}

FileBytes failedWithErrno(const char* doing) {
    const int error = errno;
    FileBytes result = failed(std::string(doing) + std::strerror(error));
    result.missing = error == ENOENT;
    return result;
}

// What a file that is not a regular one is, for the line that refuses it.
std::string notRegularFile(mode_t mode) {
    const char* what = S_ISDIR(mode)                    ? "a folder"
                       : S_ISFIFO(mode)                 ? "a named pipe"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                       : S_ISSOCK(mode)                 ? "a socket"
                                                        : "something else";
    return std::string(what) + ", not a regular file";
}

std::string tooLong(std::size_t maxBytes) {
    return "longer than " + std::to_string(maxBytes) + " bytes";
}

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
        result.error = tooLong(maxBytes);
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

FileBytes readRegularFile(const std::string& path, std::size_t maxBytes) {
    // A look before the open: opening a device can do what its driver likes, and a named pipe
    // would wait for a writer.
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0) {
        return failedWithErrno("cannot open: ");
    }
    if (!S_ISREG(before.st_mode)) {
        return failed(notRegularFile(before.st_mode));
    }
    const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd) {
        return failedWithErrno("cannot open: ");
    }
    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0) {
        return failedWithErrno("cannot read: ");
    }
    if (!S_ISREG(opened.st_mode)) {
        return failed(notRegularFile(opened.st_mode));
    }
    if (opened.st_size < 0 || static_cast<std::uintmax_t>(opened.st_size) > maxBytes) {
        return failed(tooLong(maxBytes));
    }
    // The file may still grow while it is read: one byte past the limit tells.
    FileBytes result;
    result.bytes.resize(maxBytes + 1);
    std::size_t got = 0;
    while (got < result.bytes.size()) {
        const ssize_t n = ::read(fd.get(), result.bytes.data() + got, result.bytes.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return failedWithErrno("cannot read: ");
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    if (got > maxBytes) {
        return failed(tooLong(maxBytes));
    }
    result.bytes.resize(got);
    return result;
}

}  // namespace briquo
