// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ranking/RankingTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace briquo {
namespace {

// The stored name is "?" for nothing typed, else the first six characters, however many bytes each.
TEST(RankEntryName, KeepsTheFirstSixCharactersNotBytes) {
    struct Case {
        const char* what;
        std::string typed;
        std::string stored;
    };
    const std::vector<Case> cases = {
        {"nothing typed", "", "?"},
        {"short", "abc", "abc"},
        {"exactly six", "abcdef", "abcdef"},
        {"seven", "abcdefg", "abcdef"},
        {"Japanese, three bytes each", "あいうえおかき", "あいうえおか"},
        {"a four-byte character", "a\U0001F600bcdefg", "a\U0001F600bcde"},
        {"bytes that are not UTF-8 count one each",
         "\xFF\xFE\x80"
         "abcdef",
         "\xFF\xFE\x80"
         "abc"},
        {"a sequence cut short counts as one", "abcde\xE3\x81", "abcde\xE3\x81"},
        {"a seventh character is never split", "abcdef\xE3\x81\x82", "abcdef"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rankEntryName(c.typed), c.stored) << c.what;
    }
}

// Slots 0 to 5 as one letter each, the score being the letter's position in the alphabet.
RankingTable lettered(const std::string& letters) {
    RankingTable table;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        table.rankNames[i] = std::string(1, letters[i]);
        table.rankScores[i] = static_cast<std::int16_t>(letters[i] - 'a' + 1);
    }
    return table;
}

// The entry goes in at its slot, the slots below move down one, slot 5 takes the old fifth and the
// old slot 5 is lost; slots 6 to 10 never move.
TEST(InsertRankEntry, MovesTheLowerEntriesDownIntoSlotFive) {
    struct Case {
        std::int16_t slot;
        std::string after;
    };
    const std::vector<Case> cases = {
        {0, "zabcde"},
        {2, "abzcde"},
        {4, "abcdze"},
    };
    for (const Case& c : cases) {
        RankingTable table = lettered("abcdefghijk");
        insertRankEntry(table, c.slot, 26, "z");

        RankingTable expected = lettered(c.after + "ghijk");
        EXPECT_EQ(table, expected) << "slot " << c.slot;
    }
}

}  // namespace
}  // namespace briquo
