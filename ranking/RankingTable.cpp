// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ranking/RankingTable.h"

namespace briquo {

namespace {

struct DefaultEntry {
    std::int16_t score;
    const char* name;
};

constexpr std::array<DefaultEntry, kRankShown> kDefaultRanking{{
    {1500, "torvik"},
    {1000, "MossKettle"},
    {800, "DUNEHARBOR"},
    {400, "ReedPiper"},
    {200, "LowTide"},
}};

// Where the code point that starts at byte i ends. A byte that cannot start one counts as a
// character of its own, so cutting never splits a valid sequence and never loops.
std::size_t nextCharEnd(const std::string& s, std::size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t length = 1;
    if ((lead & 0xE0u) == 0xC0u) {
        length = 2;
    } else if ((lead & 0xF0u) == 0xE0u) {
        length = 3;
    } else if ((lead & 0xF8u) == 0xF0u) {
        length = 4;
    }
    std::size_t end = i + 1;
    while (end < s.size() && end < i + length && (static_cast<unsigned char>(s[end]) & 0xC0u) == 0x80u) {
        ++end;
    }
    return end;
}

}  // namespace

void applyDefaultRanking(RankingTable& table) {
    if (table.rankScores[0] != 0) {
        return;
    }
    for (int i = 0; i < kRankShown; ++i) {
        table.rankScores[i] = kDefaultRanking[i].score;
        table.rankNames[i] = kDefaultRanking[i].name;
    }
}

std::string rankEntryName(const std::string& typedUtf8) {
    if (typedUtf8.empty()) {
        return "?";
    }
    std::size_t end = 0;
    for (std::size_t chars = 0; chars < kNameMaxChars && end < typedUtf8.size(); ++chars) {
        end = nextCharEnd(typedUtf8, end);
    }
    return typedUtf8.substr(0, end);
}

void insertRankEntry(RankingTable& table, std::int16_t slot, std::int16_t score, const std::string& name) {
    for (int i = kRankShown - 1; i >= slot; --i) {
        table.rankNames[i + 1] = table.rankNames[i];
        table.rankScores[i + 1] = table.rankScores[i];
    }
    table.rankNames[slot] = name;
    table.rankScores[slot] = score;
}

}  // namespace briquo
