// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// Feeds the score file loader any bytes at all: it must neither crash nor read out of bounds, and
// what it makes of them must survive a save and a load unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ranking/ScoreFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const briquo::RankingTable table = briquo::rankingFromBytes(bytes);

    // The defaults rule has run: the top score is never left at 0.
    if (table.rankScores[0] == 0) {
        __builtin_trap();
    }
    // What a save writes loads back as the same table, whatever bytes follow it in the file.
    const std::string saved = briquo::rankingBytes(table);
    if (briquo::rankingFromBytes(saved) != table) {
        __builtin_trap();
    }
    if (briquo::rankingFromBytes(saved + std::string(bytes)) != table) {
        __builtin_trap();
    }
    return 0;
}
