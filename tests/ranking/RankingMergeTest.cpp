// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ranking/ScoreFile.h"
#include "tests/ranking/ScratchFolder.h"

namespace briquo {
namespace {

namespace fs = std::filesystem;
using test::ScratchFolder;

// Checks that copies of the game running on one score file do not lose each other's entries. The
// first test calls mergeRanking on tables in memory: the one loaded, this copy's own, and the
// file's present one. The others use real processes: a child loads, reports through one pipe,
// waits on another, then enters a score and saves. Call waitLoaded on all copies before the first
// letSave, and savedFine on all before reading the file, or the outcome depends on timing.
struct Slot {
    std::int16_t score;
    const char* name;
};

// Slots from 0 on; the rest stay 0 and empty.
RankingTable tableOf(const std::vector<Slot>& slots) {
    RankingTable table;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        table.rankScores[i] = slots[i].score;
        table.rankNames[i] = slots[i].name;
    }
    return table;
}

RankingTable defaults() {
    RankingTable table;
    applyDefaultRanking(table);
    return table;
}

// The game's own entry: the first slot whose score is lower, so an equal score goes below.
RankingTable entered(RankingTable table, std::int16_t score, const char* name) {
    // A score that beats none of the shown slots leaves the table as it was. Against the defaults,
    // 300 first beats the 200 in slot 4, so LowTide moves to slot 5.
    for (std::int16_t slot = 0; slot < kRankShown; ++slot) {
        if (table.rankScores[slot] < score) {
            insertRankEntry(table, slot, score, name);
            break;
        }
    }
    return table;
}

const Slot kTorvik{1500, "torvik"};
const Slot kMoss{1000, "MossKettle"};
const Slot kDune{800, "DUNEHARBOR"};
const Slot kReed{400, "ReedPiper"};
const Slot kLow{200, "LowTide"};

// A save keeps what the file holds now and enters this copy's new entries into it, in either order
// of the two copies' saves; equal scores keep the entry that reached the file first above.
TEST(RankingMerge, KeepsTheEntriesOfBothCopies) {
    const RankingTable d = defaults();
    RankingTable highSlots = entered(d, 700, "B");
    for (int i = 6; i < kRankSlots; ++i) {
        highSlots.rankScores[i] = static_cast<std::int16_t>(i);
        highSlots.rankNames[i] = "file" + std::to_string(i);
    }
    RankingTable staleHighSlots = entered(d, 900, "A");
    staleHighSlots.rankNames[7] = "this copy's old slot 7";
    const RankingTable crowded =
        tableOf({{5000, "E"}, {4000, "F"}, {3000, "G"}, {2000, "H"}, kTorvik, kMoss});
    // Both entries are new against d. In a file with B at 1100, 1200 goes to slot 1 and 900 to
    // slot 4, which leaves DUNEHARBOR in slot 5 and drops ReedPiper.
    const RankingTable mine2 = entered(entered(d, 1200, "A"), 900, "A2");
    struct Case {
        const char* what;
        RankingTable loaded, mine, now, expected;
    };
    const std::vector<Case> cases = {
        {"nobody else saved: this copy's table as it is", d, entered(d, 300, "A"), d, entered(d, 300, "A")},
        {"this copy saved nothing new: the file as it is", d, d, entered(d, 700, "B"), entered(d, 700, "B")},
        {"the other copy saved first", d, entered(d, 900, "A"), entered(d, 700, "B"),
         tableOf({kTorvik, kMoss, {900, "A"}, kDune, {700, "B"}, kReed})},
        {"this copy's entry is the lower one", d, entered(d, 700, "B"), entered(d, 900, "A"),
         tableOf({kTorvik, kMoss, {900, "A"}, kDune, {700, "B"}, kReed})},
        {"a tie: the other copy's was in the file first", d, entered(d, 900, "A"), entered(d, 900, "B"),
         tableOf({kTorvik, kMoss, {900, "B"}, {900, "A"}, kDune, kReed})},
        {"the same tie the other way", d, entered(d, 900, "B"), entered(d, 900, "A"),
         tableOf({kTorvik, kMoss, {900, "A"}, {900, "B"}, kDune, kReed})},
        {"the same name and score from both copies: both kept", d, entered(d, 900, "P"), entered(d, 900, "P"),
         tableOf({kTorvik, kMoss, {900, "P"}, {900, "P"}, kDune, kReed})},
        {"a tie with an entry both loaded: below it", d, entered(d, 1000, "A"), entered(d, 700, "B"),
         tableOf({kTorvik, kMoss, {1000, "A"}, kDune, {700, "B"}, kReed})},
        {"two of this copy's, one of the other's", d, mine2, entered(d, 1100, "B"),
         tableOf({kTorvik, {1200, "A"}, {1100, "B"}, kMoss, {900, "A2"}, kDune})},
        {"this copy's entry no longer reaches the top five", d, entered(d, 250, "A"), crowded, crowded},
        {"slots 6 to 10 are the file's", d, staleHighSlots, highSlots,
         [&] {
             // A goes in at slot 2 and moves 800, 700 and 400 down one, so ReedPiper replaces
             // LowTide in slot 5. Slots 0 and 1 are already right in highSlots.
             RankingTable t = highSlots;
             t.rankScores[2] = 900, t.rankNames[2] = "A";
             t.rankScores[3] = kDune.score, t.rankNames[3] = kDune.name;
             t.rankScores[4] = 700, t.rankNames[4] = "B";
             t.rankScores[5] = kReed.score, t.rankNames[5] = kReed.name;
             return t;
         }()},
        {"a second save after the first merged: nothing twice", entered(d, 900, "A"), entered(d, 900, "A"),
         tableOf({kTorvik, kMoss, {900, "A"}, kDune, {700, "B"}, kReed}),
         tableOf({kTorvik, kMoss, {900, "A"}, kDune, {700, "B"}, kReed})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mergeRanking(c.loaded, c.mine, c.now), c.expected) << c.what;
    }
    // The entry pushed out of the shown five must land in slot 5. The name is a literal here
    // because the first case builds its expected table with insertRankEntry.
    EXPECT_EQ(mergeRanking(d, entered(d, 300, "A"), d).rankNames[5], kLow.name);
}

// Each copy of the game is a process of its own that loads the file, waits for its turn, enters
// one score and saves. Children that are let go together save at the same moment.
class Copy {
  public:
    Copy(const fs::path& file, std::int16_t score, const char* name) {
        int ready[2];
        int go[2];
        // After a failed pipe pid_ stays -1, as it is after a failed fork, and waitLoaded then
        // returns false.
        if (::pipe(ready) != 0 || ::pipe(go) != 0) {
            return;
        }
        pid_ = ::fork();
        // The child ends with _exit inside this branch, so it never runs the rest of the test or
        // the destructors of objects it inherited.
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(go[1]);
            SharedScoreFile shared(file);
            const RankingTable table = shared.load();
            char byte = 'l';
            const bool told = ::write(ready[1], &byte, 1) == 1;
            // Blocks until letSave writes. If the write ends are closed instead, read returns 0
            // and the child exits with 1 without saving.
            const bool let = ::read(go[0], &byte, 1) == 1;
            ::_exit(told && let && !shared.save(entered(table, score, name)) ? 0 : 1);
        }
        ::close(ready[1]);
        ::close(go[0]);
        ready_ = ready[0];
        go_ = go[1];
    }
    ~Copy() {
        ::close(ready_);
        ::close(go_);
    }
    // Blocks until the child has loaded. A child that ends earlier closes the last write end, so
    // read returns 0 and this gives false.
    bool waitLoaded() {
        char byte = 0;
        return pid_ > 0 && ::read(ready_, &byte, 1) == 1;
    }
    void letSave() {
        const char byte = 's';
        EXPECT_EQ(::write(go_, &byte, 1), 1);
    }
    // Waits for the child to end; status 0 means save returned no failure. This reaps the child,
    // so a second call finds none and returns false.
    bool savedFine() {
        int status = 0;
        return ::waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

  private:
    pid_t pid_ = -1;
    int ready_ = -1;
    int go_ = -1;
};

// Looks in the shown slots only: an entry pushed down to slot 5 counts as lost.
bool holds(const RankingTable& table, std::int16_t score, const std::string& name) {
    for (int i = 0; i < kRankShown; ++i) {
        if (table.rankScores[i] == score && table.rankNames[i] == name) {
            return true;
        }
    }
    return false;
}

// Two copies started on one file, both entering the ranking, saved one after the other in both
// orders and at once: both entries are in the file, and the tail an older game left stays.
TEST(RankingMerge, TwoCopiesNeverLoseAConfirmedEntry) {
    enum class Order { aThenB, bThenA, together };
    for (const Order order : {Order::aThenB, Order::bThenA, Order::together}) {
        // Let go together, the two saves may come in either order, so that case is repeated; the
        // other two fix the order and need one round.
        for (int round = 0; round < (order == Order::together ? 20 : 1); ++round) {
            SCOPED_TRACE("order " + std::to_string(static_cast<int>(order)) + " round " +
                         std::to_string(round));
            ScratchFolder folder;
            const fs::path file = folder / "scoredata";
            const std::string old = rankingBytes(defaults()) + std::string(200, 't');
            test::writeBytes(file, old);
            Copy a(file, 900, "A");
            Copy b(file, 900, "B");
            // Both must have loaded before either saves, or the later one could load the other's
            // entry and there would be nothing to merge.
            ASSERT_TRUE(a.waitLoaded() && b.waitLoaded());
            if (order == Order::aThenB) {
                a.letSave();
                ASSERT_TRUE(a.savedFine());
                b.letSave();
            } else if (order == Order::bThenA) {
                b.letSave();
                ASSERT_TRUE(b.savedFine());
                a.letSave();
            } else {
                a.letSave();
                b.letSave();
            }
            // In aThenB a was already reaped above, so this second savedFine is false and the
            // order lets it pass; the next line does the same for b.
            ASSERT_TRUE(a.savedFine() || order == Order::aThenB);
            ASSERT_TRUE(b.savedFine() || order == Order::bThenA);

            const std::string bytes = test::readBytes(file);
            const RankingTable saved = rankingFromBytes(bytes);
            EXPECT_TRUE(holds(saved, 900, "A") && holds(saved, 900, "B"))
                << saved.rankNames[2] << " " << saved.rankNames[3];
            // The one that saved first stays above.
            if (order != Order::together) {
                EXPECT_EQ(saved.rankNames[2], order == Order::aThenB ? "A" : "B");
            }
            EXPECT_EQ(bytes.size(), old.size());
            // The ranking at the front changes length: 86 bytes with the defaults, 87 with one
            // entry added and LowTide moved to slot 5, 81 with both in and LowTide dropped. The
            // first save overwrites one of the 200 tail bytes, so fewer than 200 are compared.
            EXPECT_EQ(bytes.substr(bytes.size() - 150), std::string(150, 't'));
            EXPECT_EQ(test::entriesOf(folder.path()), std::vector<std::string>{"scoredata"});
        }
    }
}

// Four copies saving at the same moment: the lock lets one save at a time, so none is lost.
TEST(RankingMerge, FourCopiesSavingAtOnceKeepAllFour) {
    ScratchFolder folder;
    const fs::path file = folder / "scoredata";
    // All four beat 1500 and differ, so the final table is the same whatever order the saves come
    // in.
    const std::vector<std::pair<std::int16_t, const char*>> entries = {
        {3000, "one"}, {2900, "two"}, {2800, "three"}, {2700, "four"}};
    // Held by pointer: a growing vector of Copy would copy its elements and destroy the old ones,
    // and the destructor closes the pipe ends still in use.
    std::vector<std::unique_ptr<Copy>> copies;
    for (const auto& [score, name] : entries) {
        copies.push_back(std::make_unique<Copy>(file, score, name));
    }
    for (auto& copy : copies) {
        ASSERT_TRUE(copy->waitLoaded());
    }
    for (auto& copy : copies) {
        copy->letSave();
    }
    for (auto& copy : copies) {
        EXPECT_TRUE(copy->savedFine());
    }
    const RankingTable saved = loadRanking(file);
    for (const auto& [score, name] : entries) {
        EXPECT_TRUE(holds(saved, score, name)) << name;
    }
    // Four entries above 1500 push torvik from slot 0 to slot 4. A lost one would leave it in slot
    // 3, a doubled one in slot 5.
    EXPECT_EQ(saved.rankNames[4], "torvik");
}

}  // namespace
}  // namespace briquo
