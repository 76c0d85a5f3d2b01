// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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
// six letters or digits, regular files only) are removed on the way.
RankingTable loadRanking(const std::filesystem::path& file);

// How a save makes its new file before the rename.
enum class TempFileKind {
    unnamed,  // a file with no name until it is complete (O_TMPFILE), else as named
    named,    // a ".scoredata.XXXXXX" file from the first byte on
};

// Writes the table to file without ever leaving a torn file: the new layout, followed by whatever
// bytes the old file held past its end, goes to a temporary file in the same folder, reaches the
// disk, and is renamed over the old one. Returns nothing on success, else one line saying why it
// failed; the old file then stays as it was and no temporary file is left behind, unless the process
// dies first, and then the next load removes it.
std::optional<std::string> saveRanking(const std::filesystem::path& file, const RankingTable& table,
                                       TempFileKind kind = TempFileKind::unnamed);

}  // namespace briquo
