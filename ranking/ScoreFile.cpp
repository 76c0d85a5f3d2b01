// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ranking/ScoreFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <vector>

#include "files/FolderLock.h"
#include "files/SafeWrite.h"
#include "files/UniqueFd.h"
#include "text/Quoting.h"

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

std::string failure(const std::string& what, const fs::path& file, int error) {
    return what + " " + shownPath(file.native()) + ": " + std::strerror(error);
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

struct Entry {
    std::int16_t score;
    std::string name;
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

RankingTable mergeRanking(const RankingTable& loaded, const RankingTable& mine, const RankingTable& now) {
    if (now == loaded) {
        return mine;
    }
    // This copy's new entries: the top five it holds, less those it loaded.
    std::vector<Entry> before;
    for (int i = 0; i < kRankShown; ++i) {
        before.push_back({loaded.rankScores[i], loaded.rankNames[i]});
    }
    std::vector<Entry> added;
    for (int i = 0; i < kRankShown; ++i) {
        const auto same = std::find_if(before.begin(), before.end(), [&](const Entry& e) {
            return e.score == mine.rankScores[i] && e.name == mine.rankNames[i];
        });
        if (same != before.end()) {
            before.erase(same);
        } else {
            added.push_back({mine.rankScores[i], mine.rankNames[i]});
        }
    }
    // Entered again into what the file holds now, highest first, as the game enters one: below every
    // entry of the same score, so the entry that reached the file first stays above.
    RankingTable merged = now;
    for (const Entry& entry : added) {
        for (int slot = 0; slot < kRankShown; ++slot) {
            if (merged.rankScores[slot] < entry.score) {
                insertRankEntry(merged, static_cast<std::int16_t>(slot), entry.score, entry.name);
                break;
            }
        }
    }
    return merged;
}

RankingTable loadRanking(const fs::path& file) {
    if (file.empty()) {
        return rankingFromBytes({});
    }
    {
        const fs::path target = followLink(file);
        const FolderLock lock(folderOf(target));
        removeStaleTemporaries(folderOf(target), tempPrefix(target));
    }
    // Read-only with O_CREAT: a missing file is created empty, an existing one is never shortened,
    // and a file the player may read but not write still gives its ranking. O_NONBLOCK keeps a pipe
    // in the file's place from holding up the start.
    UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666));
    RankingTable table = rankingFromBytes({});
    if (fd) {
        FileReader reader(fd.get());
        struct stat info {};
        if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
            reader.fail();
        }
        table = parseRanking(reader);
    }
    return table;
}

namespace {

// The save itself; loaded is what this copy last agreed with the file on, if it knows.
std::optional<std::string> saveMerged(const fs::path& file, const RankingTable& table,
                                      const std::optional<RankingTable>& loaded, TempFileKind kind) {
    if (file.empty()) {
        return std::string("there is nowhere to keep it: neither XDG_DATA_HOME nor HOME names a folder");
    }
    const fs::path target = followLink(file);
    const FolderLock lock(folderOf(target));

    // The file as it is now: what another copy saved since this one loaded it, the bytes past the
    // new end, and the permissions.
    const UniqueFd old(::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    RankingTable now = rankingFromBytes({});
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
            return "cannot save the ranking: " + shownPath(target.native()) + " is not a regular file";
        }
        // A file the player has made read-only stays as it is, as it would for a write in place.
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
            const int error = errno;
            return failure("cannot write the score file", target, error);
        }
        now = parseRanking(FileReader(old.get()));
        mode = info.st_mode & 07777;
    }

    // A table that was never loaded has nothing to tell its entries by: it is saved as it is.
    const std::string head = rankingBytes(loaded ? mergeRanking(*loaded, table, now) : table);

    SafeWrite request;
    request.folder = folderOf(target);
    const std::string name = target.filename().string();
    request.name = [&name](int attempt) -> std::optional<std::string> {
        return attempt == 0 ? std::optional<std::string>(name) : std::nullopt;
    };
    request.tempPrefix = tempPrefix(target);
    request.head = head;
    request.tailFd = old ? old.get() : -1;
    request.mode = mode;
    request.existing = ExistingFile::replaced;
    request.kind = kind;
    request.what = "score file";
    const SafeWriteResult written = writeFileSafely(request);
    return written.error;
}

}  // namespace

std::optional<std::string> saveRanking(const fs::path& file, const RankingTable& table, TempFileKind kind) {
    return saveMerged(file, table, std::nullopt, kind);
}

SharedScoreFile::SharedScoreFile(fs::path file) : file_(std::move(file)) {}

RankingTable SharedScoreFile::load() {
    loaded_ = loadRanking(file_);
    return *loaded_;
}

std::optional<std::string> SharedScoreFile::save(const RankingTable& table, TempFileKind kind) {
    std::optional<std::string> error = saveMerged(file_, table, loaded_, kind);
    if (!error) {
        loaded_ = table;
    }
    return error;
}

}  // namespace briquo
