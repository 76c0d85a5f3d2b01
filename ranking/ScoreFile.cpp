#include "ranking/ScoreFile.h"

#include <fcntl.h>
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

std::optional<std::string> saveRanking(const fs::path& file, const RankingTable& table) {
    const fs::path target = followLink(file);
    const std::string head = rankingBytes(table);

    // The old file gives the bytes past the new end and its permissions.
    UniqueFd old(::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    mode_t mode = 0644;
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
        mode = info.st_mode & 07777;
    }

    // Built by appending: GCC 12's -Wrestrict misreads `"." + name` in an optimised build.
    std::string tempName = ".";
    tempName += target.filename().string();
    tempName += ".XXXXXX";
    TempFile temp((target.parent_path() / tempName).string());
    if (!temp.fd) {
        const int error = errno;
        return failure("cannot create a file in the folder of", target, error);
    }
    if (::fchmod(temp.fd.get(), mode) != 0 || !writeAll(temp.fd.get(), head.data(), head.size()) ||
        (old && !copyTail(old.get(), static_cast<off_t>(head.size()), temp.fd.get())) ||
        ::fsync(temp.fd.get()) != 0 || !temp.fd.reset()) {
        const int error = errno;
        return failure("cannot write the new score file beside", target, error);
    }
    if (::rename(temp.path.c_str(), target.c_str()) != 0) {
        const int error = errno;
        return failure("cannot put the new score file in place of", target, error);
    }
    temp.renamed = true;

    // The rename itself reaches the disk with the folder. The new content is complete either way,
    // so a failure here loses at most this save, never the file.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    UniqueFd folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFd) {
        ::fsync(folderFd.get());
    }
    return std::nullopt;
}

}  // namespace briquo
