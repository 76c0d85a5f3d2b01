// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "files/SafeWrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "files/UniqueFd.h"
#include "text/Quoting.h"

namespace briquo {

namespace {

namespace fs = std::filesystem;

// The temporary file of a named save: removed when it goes, unless it has been renamed into place.
struct TempFile {
    explicit TempFile(std::string pattern)
        : path(std::move(pattern)), fd(::mkostemp(path.data(), O_CLOEXEC)) {}
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() {
        fd.reset();
        if (fd.made() && !renamed) {
            ::unlink(path.c_str());
        }
    }
    std::string path;  // the pattern, then the name mkostemp made of it
    UniqueFd fd;
    bool renamed = false;
};

constexpr std::size_t kTempSuffixLength = 6;  // the XXXXXX that mkostemp fills in
constexpr std::string_view kTempSuffixChars =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kTempNameTries = 100;  // as many as mkostemp makes before it gives up on clashes

std::string failure(const std::string& what, const fs::path& file, int error) {
    return what + " " + shownPath(file.native()) + ": " + std::strerror(error);
}

// Every name the new file may take is taken already. The words are chosen so that the piece of
// them an optimised build keeps in its data ends on a whole word, which no spelling check reads
// as a misspelt one.
std::string everyNameTaken(const SafeWrite& request, const fs::path& target) {
    return "cannot save the " + request.what + ": all names like " + shownPath(target.native()) +
           " are taken";
}

// Appends to `to` every byte of `from` past offset; false on a read or a write error.
bool copyTail(int from, off_t offset, int to) {
    std::array<char, 64 * 1024> buffer;
    for (;;) {
        const ssize_t r = ::pread(from, buffer.data(), buffer.size(), offset);
        if (r < 0 && errno == EINTR) {
            continue;
        }
        if (r < 0) {
            return false;
        }
        if (r == 0) {
            return true;
        }
        if (!writeAll(to, buffer.data(), static_cast<std::size_t>(r))) {
            return false;
        }
        offset += r;
    }
}

// Six characters of a temporary name, as mkostemp would pick them, for the attempt-th try at a
// free name.
std::string randomTempSuffix(int attempt) {
    std::array<unsigned char, kTempSuffixLength> raw{};
    if (::getrandom(raw.data(), raw.size(), GRND_NONBLOCK) != static_cast<ssize_t>(raw.size())) {
        // Without random bytes a name can only clash with another save's, and a clash is tried again
        // under the next attempt's name.
        const auto seed = static_cast<std::uint64_t>(::getpid()) * 0x9E3779B97F4A7C15u +
                          static_cast<std::uint64_t>(attempt) * 0xBF58476D1CE4E5B9u;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            raw[i] = static_cast<unsigned char>(seed >> (8 * i + 8));
        }
    }
    std::string suffix;
    for (const unsigned char byte : raw) {
        suffix += kTempSuffixChars[byte % kTempSuffixChars.size()];
    }
    return suffix;
}

// Where the request's file goes at its first try: what the messages name.
fs::path firstTarget(const SafeWrite& request) {
    const std::optional<std::string> name = request.name(0);
    return request.folder / name.value_or("");
}

// Gives fd the new content and makes it reach the disk; false, with errno set, on a failure.
bool writeNewFile(int fd, const SafeWrite& request) {
    return ::fchmod(fd, request.mode) == 0 && writeAll(fd, request.head.data(), request.head.size()) &&
           (request.tailFd < 0 || copyTail(request.tailFd, static_cast<off_t>(request.head.size()), fd)) &&
           ::fsync(fd) == 0;
}

// Gives the open, unnamed file fd the name path: 0 when it has it, else errno (EEXIST when the name
// is taken, whichever way the link was tried).
int linkUnnamed(int fd, const fs::path& path) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    // Linking through /proc needs no privilege; the descriptor itself only with CAP_DAC_READ_SEARCH,
    // but it works where /proc is not mounted.
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return 0;
    }
    if (errno == EEXIST) {
        return EEXIST;
    }
    if (::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0) {
        return 0;
    }
    return errno;
}

// The result of a write through an unnamed file: done (with or without a failure), or not possible
// in this folder, so that the write goes the named way.
struct UnnamedWrite {
    bool possible = true;
    SafeWriteResult result;
};

UnnamedWrite notPossible() {
    return {false, {}};
}

UnnamedWrite unnamedFailure(std::string message) {
    return {true, {std::nullopt, std::move(message)}};
}

// The file has no name while it is written, so a write killed then leaves nothing behind. To
// replace a file it is linked to a temporary name, after its data is on the disk, and renamed over;
// to keep one it is linked straight to a free name, which no other file can take in between.
UnnamedWrite writeThroughUnnamedFile(const SafeWrite& request) {
    const fs::path target = firstTarget(request);
    UniqueFd fd(::open(request.folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (!fd) {
        const int error = errno;
        // What kernels and file systems without O_TMPFILE say.
        if (error == EOPNOTSUPP || error == EISDIR || error == EINVAL) {
            return notPossible();
        }
        return unnamedFailure(failure("cannot create a file in the folder of", target, error));
    }
    if (!writeNewFile(fd.get(), request)) {
        const int error = errno;
        return unnamedFailure(failure("cannot write the new " + request.what + " beside", target, error));
    }

    if (request.existing == ExistingFile::kept) {
        for (int attempt = 0;; ++attempt) {
            const std::optional<std::string> name = request.name(attempt);
            if (!name) {
                return unnamedFailure(everyNameTaken(request, target));
            }
            const fs::path path = request.folder / *name;
            const int linked = linkUnnamed(fd.get(), path);
            if (linked == EEXIST) {
                continue;
            }
            if (linked != 0) {
                // No /proc and no privilege to link the descriptor: the named way still works here.
                return notPossible();
            }
            if (!fd.reset()) {
                const int error = errno;
                ::unlink(path.c_str());
                return unnamedFailure(failure("cannot write the new " + request.what, path, error));
            }
            return {true, {path, std::nullopt}};
        }
    }

    std::optional<std::string> tempName;
    for (int attempt = 0; attempt < kTempNameTries && !tempName; ++attempt) {
        std::string name = (request.folder / (request.tempPrefix + randomTempSuffix(attempt))).string();
        const int linked = linkUnnamed(fd.get(), name);
        if (linked == 0) {
            tempName = std::move(name);
        } else if (linked != EEXIST) {
            return notPossible();
        }
    }
    if (!tempName) {
        return notPossible();
    }
    if (!fd.reset()) {
        const int error = errno;
        ::unlink(tempName->c_str());
        return unnamedFailure(failure("cannot write the new " + request.what + " beside", target, error));
    }
    if (::rename(tempName->c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(tempName->c_str());
        return unnamedFailure(failure("cannot put the new " + request.what + " in place of", target, error));
    }
    return {true, {target, std::nullopt}};
}

// Moves the complete temporary file to the first free name: 0 when it is there, else errno.
int renameToFreeName(TempFile& temp, const fs::path& path) {
    if (::renameat2(AT_FDCWD, temp.path.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
        temp.renamed = true;
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
        return errno;
    }
    // A file system without the flag: a link never replaces a name either, and the temporary name
    // goes with the TempFile.
    return ::link(temp.path.c_str(), path.c_str()) == 0 ? 0 : errno;
}

SafeWriteResult writeThroughNamedFile(const SafeWrite& request) {
    const fs::path target = firstTarget(request);
    TempFile temp((request.folder / (request.tempPrefix + "XXXXXX")).string());
    if (!temp.fd) {
        const int error = errno;
        return {std::nullopt, failure("cannot create a file in the folder of", target, error)};
    }
    if (!writeNewFile(temp.fd.get(), request) || !temp.fd.reset()) {
        const int error = errno;
        return {std::nullopt, failure("cannot write the new " + request.what + " beside", target, error)};
    }
    if (request.existing == ExistingFile::replaced) {
        if (::rename(temp.path.c_str(), target.c_str()) != 0) {
            const int error = errno;
            return {std::nullopt,
                    failure("cannot put the new " + request.what + " in place of", target, error)};
        }
        temp.renamed = true;
        return {target, std::nullopt};
    }
    for (int attempt = 0;; ++attempt) {
        const std::optional<std::string> name = request.name(attempt);
        if (!name) {
            return {std::nullopt, everyNameTaken(request, target)};
        }
        const fs::path path = request.folder / *name;
        const int moved = renameToFreeName(temp, path);
        if (moved == 0) {
            return {path, std::nullopt};
        }
        if (moved != EEXIST) {
            return {std::nullopt, failure("cannot put the new " + request.what + " at", path, moved)};
        }
    }
}

}  // namespace

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t w = ::write(fd, data, size);
        if (w < 0 && errno == EINTR) {
            continue;
        }
        if (w <= 0) {
            if (w == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        data += w;
        size -= static_cast<std::size_t>(w);
    }
    return true;
}

SafeWriteResult writeFileSafely(const SafeWrite& request) {
    SafeWriteResult result;
    const UnnamedWrite unnamed =
        request.kind == TempFileKind::unnamed ? writeThroughUnnamedFile(request) : notPossible();
    result = unnamed.possible ? unnamed.result : writeThroughNamedFile(request);
    if (result.file) {
        // The new name itself reaches the disk with the folder. The content is complete either way,
        // so a failure here loses at most this write, never the file.
        UniqueFd folderFd(::open(request.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folderFd) {
            ::fsync(folderFd.get());
        }
    }
    return result;
}

bool isTemporaryName(std::string_view name, std::string_view tempPrefix) {
    if (name.size() != tempPrefix.size() + kTempSuffixLength ||
        name.substr(0, tempPrefix.size()) != tempPrefix) {
        return false;
    }
    return name.substr(tempPrefix.size()).find_first_not_of(kTempSuffixChars) == std::string_view::npos;
}

void removeStaleTemporaries(const fs::path& folder, std::string_view tempPrefix) {
    DIR* listing = ::opendir(folder.empty() ? "." : folder.c_str());
    if (listing == nullptr) {
        return;
    }
    const int folderFd = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing)) {
        struct stat info {};
        if (isTemporaryName(entry->d_name, tempPrefix) &&
            ::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)) {
            ::unlinkat(folderFd, entry->d_name, 0);
        }
    }
    ::closedir(listing);
}

}  // namespace briquo
