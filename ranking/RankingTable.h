// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace briquo {

inline constexpr int kRankSlots = 11;  // 0 to 4 the top five; 5 takes the entry pushed out; 6 to 10 kept
inline constexpr int kRankShown = 5;
inline constexpr std::size_t kNameMaxChars = 6;  // characters (code points), not bytes

// The ranking of the whole run. Names are the bytes as stored in the score file: UTF-8 for names
// typed in this game, whatever an older file held otherwise.
struct RankingTable {
    std::array<std::int16_t, kRankSlots> rankScores{};
    std::array<std::string, kRankSlots> rankNames{};

    bool operator==(const RankingTable&) const = default;
};

// Puts the default top five into slots 0 to 4 when slot 0's score is 0; slots 5 to 10 stay.
void applyDefaultRanking(RankingTable& table);

// The name as the ranking stores it: "?" for an empty text, else its first six characters.
std::string rankEntryName(const std::string& typedUtf8);

// Moves slots slot to 4 down one place (slot 5 is lost) and puts the entry at slot.
void insertRankEntry(RankingTable& table, std::int16_t slot, std::int16_t score, const std::string& name);

}  // namespace briquo
