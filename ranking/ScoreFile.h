// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "files/SafeWrite.h"
#include "ranking/RankingTable.h"

namespace briquo {

// The score file keeps the ranking between runs. Layout, all integers little-endian, with no magic,
// version or checksum: the 11 scores as signed 16-bit values, slot 0 first, then the 11 names, each
// an unsigned 16-bit byte count and that many bytes. An empty name takes two bytes; the default
// table with empty slots 5 to 10 takes 86.

// The table a score file's bytes hold: what the bytes do not supply stays 0 and empty, and the
// default top five come in when slot 0's score is 0. Nothing past the eleventh name is looked at.
RankingTable rankingFromBytes(std::string_view bytes);

// The bytes a save writes from offset 0. A name longer than a count can say is cut at 65535 bytes.
std::string rankingBytes(const RankingTable& table);

// Reads the table from file, creating a missing file empty and never shortening one. Every failure
// up to the eleventh name is ignored: what could not be read stays 0 and empty. Then the defaults
// rule applies. Temporary files that a killed save left beside the file (".scoredata.XXXXXX", XXXXXX
// six letters or digits, regular files only) are removed on the way. An empty path stands for no
// file: the defaults.
RankingTable loadRanking(const std::filesystem::path& file);

// Two copies of the game may share one file, each with the table it loaded. The save of one keeps
// what the other confirmed since: this copy's new entries (the top five of mine, less the entries of
// loaded) are entered into what the file holds now, highest first, each as the game enters one,
// below every entry of its score, so that the entry that reached the file first stays above. An
// entry that no longer reaches the top five goes to slot 5 as an insertion pushes one there; slots 6
// to 10 are the file's. When the file still holds what this copy loaded, mine is the result as it
// is.
RankingTable mergeRanking(const RankingTable& loaded, const RankingTable& mine, const RankingTable& now);

// Writes the table to file without ever leaving a torn file: the new layout, followed by whatever
// bytes the old file held past its end, goes to a file in the same folder with no name until it is
// complete and on the disk, and is then renamed over the old one, under an advisory lock on the
// file's folder, so that two copies' saves never interleave. The table is written as it is; a copy
// of the game saves through SharedScoreFile, which keeps what other copies confirmed. Returns
// nothing on success, else one line saying why it failed; the old file then stays as it was and no
// temporary file is left behind, unless the process dies first, and then the next load removes it.
// An empty path is a failure: there is nowhere to save.
std::optional<std::string> saveRanking(const std::filesystem::path& file, const RankingTable& table,
                                       TempFileKind kind = TempFileKind::unnamed);

// One copy's score file, which other copies of the game may share. It remembers what this copy
// loaded, or last saved, so that a save tells this copy's new entries from those another copy
// confirmed since, and keeps both (see mergeRanking). A save before any load writes its table as
// it is.
class SharedScoreFile {
  public:
    explicit SharedScoreFile(std::filesystem::path file);

    RankingTable load();
    std::optional<std::string> save(const RankingTable& table, TempFileKind kind = TempFileKind::unnamed);
    const std::filesystem::path& path() const { return file_; }

  private:
    std::filesystem::path file_;
    std::optional<RankingTable> loaded_;  // what the file held as far as this copy knows
};

}  // namespace briquo
