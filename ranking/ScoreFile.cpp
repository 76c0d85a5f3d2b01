// SPDX-License-Identifier: GPL-3.0-or-later
#include "ranking/ScoreFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace briquo {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kScoreBytes = 2 * kRankSlots;
constexpr std::size_t kMaxNameBytes = 0xFFFF;  // what a 16-bit count can say

// The table from a source of bytes whose read(n) gives the next n bytes, or fewer at the end. A
// score or a name the bytes do not supply in full keeps its 0 or empty, and so does every slot after
// it, since nothing is left to read.
template <class Read>
RankingTable parseRanking(Read&& read) {
    RankingTable table;
    const std::string scores = read(kScoreBytes);
    for (std::size_t i = 0; i < static_cast<std::size_t>(kRankSlots) && 2 * i + 1 < scores.size(); ++i) {
        const auto low = static_cast<unsigned char>(scores[2 * i]);
        const auto high = static_cast<unsigned char>(scores[2 * i + 1]);
        table.rankScores[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
    }
    for (std::string& name : table.rankNames) {
        const std::string count = read(2);
        if (count.size() < 2) {
            break;
        }
        const std::size_t length = static_cast<unsigned char>(count[0]) |
                                   (static_cast<std::size_t>(static_cast<unsigned char>(count[1])) << 8);
        std::string bytes = read(length);
        if (bytes.size() < length) {
            break;
        }
        name = std::move(bytes);
    }
    applyDefaultRanking(table);
    return table;
}

void appendUint16(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFFu));
    out.push_back(static_cast<char>(value >> 8));
}

// Closes its descriptor when it goes.
class UniqueFd {
  public:
    explicit UniqueFd(int fd) : fd_(fd), made_(fd >= 0) {}
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() { reset(); }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Whether the descriptor was ever open, closed since or not.
    bool made() const { return made_; }
    // Closes now; false when the close reports an error (a late write error on some file systems).
    bool reset() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

  private:
    int fd_;
    bool made_;
};

// Reads a file from its start; after an error it gives nothing more, as at the end of the file.
class FileReader {
  public:
    explicit FileReader(int fd) : fd_(fd) {}
    std::string operator()(std::size_t n) {
        std::string bytes(n, '\0');
        std::size_t got = 0;
        while (!failed_ && got < n) {
            const ssize_t r = ::read(fd_, bytes.data() + got, n - got);
            if (r > 0) {
                got += static_cast<std::size_t>(r);
            } else if (r < 0 && errno == EINTR) {
                continue;
            } else {
                failed_ = true;
            }
        }
        bytes.resize(got);
        return bytes;
    }
    void fail() { failed_ = true; }

  private:
    int fd_;
    bool failed_ = false;
};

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

std::string failure(const std::string& what, const fs::path& file, int error) {
    return what + " " + file.string() + ": " + std::strerror(error);
}

// A score file that is a link is written where the link points, as an in-place write would, so the
// link stays a link.
fs::path followLink(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(file, ec))) {
        return file;
    }
    fs::path target = fs::canonical(file, ec);
    return ec ? file : target;
}

// The temporary file of a save: removed when it goes, unless it has been renamed into place.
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

// The name a save's temporary file takes beside the score file, but for its last six characters.
std::string tempPrefix(const fs::path& target) {
    // Built by appending: GCC 12's -Wrestrict misreads `"." + name` in an optimised build.
    std::string prefix = ".";
    prefix += target.filename().string();
    prefix += '.';
    return prefix;
}

fs::path folderOf(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// Whether name is one a save of target could have given its temporary file.
bool isTempName(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + kTempSuffixLength || name.substr(0, prefix.size()) != prefix) {
        return false;
    }
    return name.substr(prefix.size()).find_first_not_of(kTempSuffixChars) == std::string_view::npos;
}

// A killed save leaves its temporary file, and no later save would ever reuse the name: each one is
// removed here, as long as it is still a plain file. Nothing else in the folder is touched, and a
// file that cannot be removed is simply tried again at the next load.
void removeStaleTempFiles(const fs::path& target) {
    DIR* folder = ::opendir(folderOf(target).c_str());
    if (folder == nullptr) {
        return;
    }
    const std::string prefix = tempPrefix(target);
    const int folderFd = ::dirfd(folder);
    while (const dirent* entry = ::readdir(folder)) {
        struct stat info {};
        if (isTempName(entry->d_name, prefix) &&
            ::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)) {
            ::unlinkat(folderFd, entry->d_name, 0);
        }
    }
    ::closedir(folder);
}

// Six characters of the temporary file's pattern, as mkostemp would pick them, for the attempt-th
// try at a free name.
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

// What every save starts from: where the file really is, the bytes that go first, and the old file
// that gives the bytes after them and the permissions.
struct SaveSource {
    fs::path target;
    std::string head;
    int oldFd = -1;  // none when there is no old file yet
    mode_t mode = 0644;
};

// Gives fd the new content and makes it reach the disk; false, with errno set, on a failure.
bool writeNewFile(int fd, const SaveSource& source) {
    return ::fchmod(fd, source.mode) == 0 && writeAll(fd, source.head.data(), source.head.size()) &&
           (source.oldFd < 0 || copyTail(source.oldFd, static_cast<off_t>(source.head.size()), fd)) &&
           ::fsync(fd) == 0;
}

// Gives the complete, unnamed file fd a temporary name beside the target, for the rename. Returns
// the name, or nothing when no name could be linked.
std::optional<std::string> linkUnnamedFile(int fd, const fs::path& target) {
    const std::string prefix = (folderOf(target) / tempPrefix(target)).string();
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    constexpr int kTries = 100;  // as many as mkostemp makes before it gives up on clashes
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const std::string name = prefix + randomTempSuffix(attempt);
        // Linking through /proc needs no privilege; the descriptor itself only with CAP_DAC_READ_SEARCH,
        // but it works where /proc is not mounted.
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
            (errno != EEXIST && ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0)) {
            return name;
        }
        if (errno != EEXIST) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The result of a save through an unnamed file: done (with or without a failure), or not possible
// in this folder, so that the save goes the named way.
struct UnnamedSave {
    bool possible = true;
    std::optional<std::string> failure;
};

// The file has no name while it is written, so a save killed then leaves nothing behind; only from
// the link to the rename, after the data is on the disk, does a temporary name exist.
UnnamedSave saveThroughUnnamedFile(const SaveSource& source) {
    UniqueFd fd(::open(folderOf(source.target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (!fd) {
        const int error = errno;
        // What kernels and file systems without O_TMPFILE say.
        if (error == EOPNOTSUPP || error == EISDIR || error == EINVAL) {
            return {false, std::nullopt};
        }
        return {true, failure("cannot create a file in the folder of", source.target, error)};
    }
    if (!writeNewFile(fd.get(), source)) {
        const int error = errno;
        return {true, failure("cannot write the new score file beside", source.target, error)};
    }
    const std::optional<std::string> name = linkUnnamedFile(fd.get(), source.target);
    if (!name) {
        // No /proc and no privilege to link the descriptor: the named way still works here.
        return {false, std::nullopt};
    }
    if (!fd.reset()) {
        const int error = errno;
        ::unlink(name->c_str());
        return {true, failure("cannot write the new score file beside", source.target, error)};
    }
    if (::rename(name->c_str(), source.target.c_str()) != 0) {
        const int error = errno;
        ::unlink(name->c_str());
        return {true, failure("cannot put the new score file in place of", source.target, error)};
    }
    return {};
}

std::optional<std::string> saveThroughNamedFile(const SaveSource& source) {
    TempFile temp((folderOf(source.target) / (tempPrefix(source.target) + "XXXXXX")).string());
    if (!temp.fd) {
        const int error = errno;
        return failure("cannot create a file in the folder of", source.target, error);
    }
    if (!writeNewFile(temp.fd.get(), source) || !temp.fd.reset()) {
        const int error = errno;
        return failure("cannot write the new score file beside", source.target, error);
    }
    if (::rename(temp.path.c_str(), source.target.c_str()) != 0) {
        const int error = errno;
        return failure("cannot put the new score file in place of", source.target, error);
    }
    temp.renamed = true;
    return std::nullopt;
}

}  // namespace

RankingTable rankingFromBytes(std::string_view bytes) {
    return parseRanking([&bytes](std::size_t n) {
        const std::string_view taken = bytes.substr(0, n);
        bytes.remove_prefix(taken.size());
        return std::string(taken);
    });
}

std::string rankingBytes(const RankingTable& table) {
    std::string out;
    for (const std::int16_t score : table.rankScores) {
        appendUint16(out, static_cast<std::uint16_t>(score));
    }
    for (const std::string& name : table.rankNames) {
        const std::size_t length = std::min(name.size(), kMaxNameBytes);
        appendUint16(out, static_cast<std::uint16_t>(length));
        out.append(name, 0, length);
    }
    return out;
}

RankingTable loadRanking(const fs::path& file) {
    removeStaleTempFiles(followLink(file));
    // Read-only with O_CREAT: a missing file is created empty, an existing one is never shortened,
    // and a file the player may read but not write still gives its ranking. O_NONBLOCK keeps a pipe
    // in the file's place from holding up the start.
    UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666));
    if (!fd) {
        return rankingFromBytes({});
    }
    FileReader reader(fd.get());
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        reader.fail();
    }
    return parseRanking(reader);
}

std::optional<std::string> saveRanking(const fs::path& file, const RankingTable& table, TempFileKind kind) {
    SaveSource source;
    source.target = followLink(file);
    source.head = rankingBytes(table);
    const fs::path& target = source.target;

    // The old file gives the bytes past the new end and its permissions.
    const UniqueFd old(::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!old) {
        const int error = errno;
        if (error != ENOENT) {
            return failure("cannot read the score file", target, error);
        }
    } else {
        struct stat info {};
        if (::fstat(old.get(), &info) != 0) {
            const int error = errno;
            return failure("cannot read the score file", target, error);
        }
        if (!S_ISREG(info.st_mode)) {
            return "cannot save the ranking: " + target.string() + " is not a regular file";
        }
        // A file the player has made read-only stays as it is, as it would for a write in place.
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
            const int error = errno;
            return failure("cannot write the score file", target, error);
        }
        source.oldFd = old.get();
        source.mode = info.st_mode & 07777;
    }

    const UnnamedSave unnamed =
        kind == TempFileKind::unnamed ? saveThroughUnnamedFile(source) : UnnamedSave{false, std::nullopt};
    const std::optional<std::string> failed =
        unnamed.possible ? unnamed.failure : saveThroughNamedFile(source);
    if (failed) {
        return failed;
    }

    // The rename itself reaches the disk with the folder. The new content is complete either way,
    // so a failure here loses at most this save, never the file.
    UniqueFd folderFd(::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFd) {
        ::fsync(folderFd.get());
    }
    return std::nullopt;
}

}  // namespace briquo
