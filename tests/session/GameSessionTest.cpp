// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// The game session with no window: when it says it is next due, when the ranking is read and
// written, and how a watched game comes to its end.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "flow/Headless.h"
#include "ranking/ScoreFile.h"
#include "recording/Playback.h"
#include "recording/RecordingFiles.h"
#include "session/GameSession.h"
#include "tests/ranking/ScratchFolder.h"
#include "tests/support/FixedWallClock.h"
#include "tests/support/GameEventsSpy.h"
#include "tests/support/MessageSinkSpy.h"
#include "tests/support/NamePromptSpy.h"
#include "tests/support/RecordedGames.h"
#include "tests/support/ScriptedInput.h"
#include "tests/support/ScriptedPauseButton.h"

namespace briquo::test {
namespace {

using namespace input;

ino_t inodeOf(const std::filesystem::path& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A session as the window drives it: it waits as long as the session says, then runs what is due.
struct DrivenSession {
    explicit DrivenSession(const std::filesystem::path& scoreFile, PlayMode mode = {})
        : session(clock, input, view, prompt, messages, scoreFile, std::move(mode), &button) {}

    // One wake-up: false when the session says nothing will be due.
    bool wake() {
        const std::optional<std::int64_t> due = session.msUntilDue();
        if (!due) {
            return false;
        }
        clock.advance(*due);
        ++wakeUps;
        session.runDue();
        return true;
    }
    template <typename Done>
    bool wakeUntil(Done&& done, int limit = 100000) {
        for (int i = 0; i < limit && !done(); ++i) {
            if (!wake()) {
                return false;
            }
        }
        return done();
    }
    bool inPlay() const { return gameInPlay(session.core()); }

    ManualClock clock;
    SilentView view;
    ScriptedInput input;
    NamePromptSpy prompt;
    MessageSinkSpy messages;
    ScriptedPauseButton button;
    GameSession session;
    int wakeUps = 0;
};

// One wake-up per due moment, each one period apart on the title; none while paused unless a
// controller is there, and then only at the pause's slow pace.
TEST(GameSession, SaysWhenItIsDueAndWaitsOnNothingWhilePaused) {
    ScratchFolder folder;
    DrivenSession run(folder.path() / "scoredata");
    EXPECT_EQ(run.session.msUntilDue(), PhaseScheduler::kPeriodMs) << "the start tick";
    ASSERT_TRUE(run.wake());
    ASSERT_TRUE(run.session.core().scheduler().isEnabled(Phase::title));
    EXPECT_EQ(run.session.msUntilDue(), PhaseScheduler::kPeriodMs) << "the first title tick";

    // A minute of title: one wake-up per title tick, Start read in them and pausing nothing.
    const int before = run.wakeUps;
    run.button.presses = 1;
    while (run.clock.nowMs() < 60000) {
        ASSERT_TRUE(run.wake());
    }
    EXPECT_EQ(run.wakeUps - before, 60000 / PhaseScheduler::kPeriodMs);
    EXPECT_EQ(run.button.presses, 0);
    EXPECT_FALSE(run.session.paused());

    run.input.mask = inButton1;
    ASSERT_TRUE(run.wakeUntil([&] { return run.inPlay(); }));
    run.input.mask = 0;
    ASSERT_TRUE(run.wakeUntil([&] { return run.session.core().state().pieceRow > 2; }));
    EXPECT_FALSE(run.session.paused()) << "a press on the title paused the game it started";
    const std::int64_t dueInPlay = *run.session.msUntilDue();

    ASSERT_TRUE(run.session.togglePause());
    EXPECT_FALSE(run.session.msUntilDue().has_value()) << "a pause with no controller woke the game";
    EXPECT_FALSE(run.wake());
    run.button.there = true;
    EXPECT_EQ(run.session.msUntilDue(), GameSession::kPausedButtonPollMs);
    const GameState paused = run.session.core().state();
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(run.wake());
    }
    EXPECT_TRUE(run.session.paused());
    EXPECT_EQ(run.session.core().state().pieceRow, paused.pieceRow);
    EXPECT_EQ(run.session.core().state().board.cells, paused.board.cells);

    run.button.presses = 1;
    ASSERT_TRUE(run.wake());
    EXPECT_FALSE(run.session.paused()) << "Start resumes";
    EXPECT_EQ(run.session.msUntilDue(), dueInPlay) << "the next tick kept its distance over the pause";
}

// The ranking is read while the session opens, written when a name is confirmed and once more at
// the end; after the end nothing is due and nothing is written again.
TEST(GameSession, ReadsTheRankingAtTheStartAndWritesItAtOkAndAtTheEnd) {
    ScratchFolder folder;
    const std::filesystem::path scoreFile = folder.path() / "scoredata";
    RankingTable stored;
    applyDefaultRanking(stored);
    stored.rankScores[0] = 3000;
    stored.rankNames[9] = "kept";
    ASSERT_FALSE(saveRanking(scoreFile, stored).has_value());

    DrivenSession run(scoreFile);
    EXPECT_EQ(run.session.core().ranking(), stored);
    EXPECT_EQ(run.session.core().state().hiScore, 3000);

    run.session.core().internals().state.points = 1200;
    run.session.core().start_Timer();
    ASSERT_EQ(run.prompt.opened, 1);
    EXPECT_FALSE(run.session.msUntilDue().has_value()) << "the name prompt waits for its OK";
    EXPECT_EQ(run.session.confirmName("Hanako"), "Hanako");
    const RankingTable atOk = rankingFromBytes(readBytes(scoreFile));
    EXPECT_EQ(atOk.rankNames[1], "Hanako");
    EXPECT_EQ(atOk.rankNames[9], "kept");
    EXPECT_EQ(run.session.msUntilDue(), PhaseScheduler::kPeriodMs) << "the title one period after OK";

    // Every save puts a new file in place of the old one: a new inode says a save was made.
    const ino_t atOkFile = inodeOf(scoreFile);
    run.session.end();
    EXPECT_TRUE(run.session.ended());
    EXPECT_NE(inodeOf(scoreFile), atOkFile) << "the end saved nothing";
    EXPECT_EQ(rankingFromBytes(readBytes(scoreFile)), atOk);
    EXPECT_FALSE(run.session.msUntilDue().has_value());
    const ino_t atEndFile = inodeOf(scoreFile);
    run.session.end();
    EXPECT_EQ(inodeOf(scoreFile), atEndFile) << "a second end saved again";
}

// A watch plays the recording at its own pace and tells its driver how it ended: played out, or
// departed with the first difference. Either way it never writes the score file.
TEST(GameSession, AWatchEndsPlayedOutOrDepartedAndWritesNoScoreFile) {
    const recording::Recording recorded = shortRecordedGame();
    recording::Recording changed = recorded;
    changed.masks.at(1).mask = inRight;
    const std::int64_t lastingMs = recorded.readings.back() - recorded.readings.front();
    struct Case {
        const recording::Recording* recording;
        bool departs;
    };
    for (const Case& c : {Case{&recorded, false}, Case{&changed, true}}) {
        ScratchFolder folder;
        const std::filesystem::path scoreFile = folder.path() / "scoredata";
        DrivenSession run(scoreFile, PlayMode{std::nullopt, *c.recording});
        ASSERT_TRUE(run.session.watching());
        EXPECT_FALSE(run.session.watchOutcome().has_value());
        ASSERT_TRUE(run.wakeUntil([&] { return run.session.watchOutcome().has_value(); }))
            << "the watch never ended";
        EXPECT_LE(run.clock.nowMs(), lastingMs + PhaseScheduler::kPeriodMs) << "the watch ran past its time";
        EXPECT_EQ(run.session.watchOutcome()->departure.has_value(), c.departs);
        EXPECT_FALSE(run.session.msUntilDue().has_value()) << "a watch at its end is still due";
        EXPECT_EQ(run.prompt.opened, 0);
        run.session.end();
        EXPECT_FALSE(std::filesystem::exists(scoreFile)) << "a watch wrote the player's ranking";
    }
}

// A pause is told as it begins, so that what sounds stops with the game; while paused nothing else
// is told, a resume tells nothing, and the game tells on where it stopped. Leaving a paused game or
// the title pauses nothing and tells nothing.
TEST(GameSession, TellsAPauseAsItBeginsAndNothingWhilePaused) {
    ScratchFolder folder;
    DrivenSession run(folder.path() / "scoredata");
    GameEventsSpy spy;
    run.session.tellEventsTo(&spy);
    ASSERT_TRUE(run.wake());
    EXPECT_FALSE(run.session.leave()) << "the title paused";
    run.input.mask = inButton1;
    ASSERT_TRUE(run.wakeUntil([&] { return run.inPlay(); }));
    run.input.mask = inDown;
    ASSERT_TRUE(run.wakeUntil([&] { return !spy.heard.empty(); }));
    EXPECT_EQ(spy.text(), "landing");

    ASSERT_TRUE(run.session.togglePause());
    EXPECT_EQ(spy.text(), "landing paused");
    EXPECT_FALSE(run.session.leave());
    run.clock.advance(10000);
    EXPECT_FALSE(run.wake());
    ASSERT_TRUE(run.session.togglePause());
    EXPECT_EQ(spy.text(), "landing paused") << "a resume is not told";
    ASSERT_TRUE(run.wakeUntil([&] { return spy.heard.size() == 3; }));
    EXPECT_EQ(spy.text(), "landing paused landing");

    // The controller's Start and leaving the window pause as P does, and are told the same.
    run.button.presses = 1;
    ASSERT_TRUE(run.wake());
    ASSERT_TRUE(run.session.paused());
    ASSERT_TRUE(run.session.togglePause());
    ASSERT_TRUE(run.session.leave());
    EXPECT_EQ(spy.text(), "landing paused landing paused paused");
}

// Watching a game tells what playing it told, moment for moment: a watched game sounds as the
// game that was played.
TEST(GameSession, AWatchedGameTellsWhatThePlayedGameTold) {
    GameEventsSpy played;
    const recording::Recording recording = droppedRecordedGame(&played);
    ASSERT_GE(played.heard.size(), 3u);
    EXPECT_EQ(played.heard.back(), (GameEvent{GameEvent::Kind::gameOver}));

    ScratchFolder folder;
    DrivenSession run(folder.path() / "scoredata", PlayMode{std::nullopt, recording});
    GameEventsSpy spy;
    run.session.tellEventsTo(&spy);
    ASSERT_TRUE(run.wakeUntil([&] { return run.session.watchOutcome().has_value(); }));
    EXPECT_FALSE(run.session.watchOutcome()->departure.has_value());
    EXPECT_EQ(spy.heard, played.heard);
}

// A game played through the session is recorded into the folder under the moment the calendar
// clock gives, in UTC whatever the local zone, and the file plays back as it was played. A folder
// that cannot be made costs one line to the session's messages, and the game goes on.
TEST(GameSession, RecordsEachGameIntoTheFolderNamedByTheCalendarClock) {
    using namespace std::chrono;
    ScratchFolder folder;
    const FixedWallClock calendar(sys_days(2026y / October / 25) + 1h + 20min);
    DrivenSession run(folder.path() / "scoredata", PlayMode{RecordInto{folder / "replays", calendar}, {}});
    run.input.mask = inButton1;
    ASSERT_TRUE(run.wakeUntil([&] { return run.inPlay(); }));
    run.input.mask = inDown;
    ASSERT_TRUE(run.wakeUntil([&] { return !run.inPlay(); })) << "the game never ended";
    run.input.mask = 0;
    const std::int16_t points = run.session.core().state().points;
    ASSERT_TRUE(run.wakeUntil([&] { return std::filesystem::exists(folder / "replays"); }))
        << "the game was not recorded";

    const std::vector<std::string> names = entriesOf(folder / "replays");
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], "20261025-012000Z-" + std::to_string(points) + ".briquo-game");
    const recording::RecordingLoad load = recording::loadRecordingFile(folder / "replays" / names[0]);
    ASSERT_TRUE(load.recording) << *load.error;
    EXPECT_TRUE(load.recording->finished);
    const recording::PlaybackResult played = recording::playRecording(*load.recording);
    EXPECT_FALSE(played.departure) << recording::departureText(*played.departure);
    EXPECT_TRUE(run.messages.lines.empty());

    const std::filesystem::path blocked = folder / "a-file";
    writeBytes(blocked, "not a folder");
    DrivenSession refused(folder.path() / "scoredata",
                          PlayMode{RecordInto{blocked / "replays", calendar}, {}});
    refused.input.mask = inButton1;
    ASSERT_TRUE(refused.wakeUntil([&] { return refused.session.core().state().pieceRow > 2; }));
    refused.session.end();
    ASSERT_EQ(refused.messages.lines.size(), 1u);
    EXPECT_EQ(refused.messages.lines[0].rfind("the game was not recorded: ", 0), 0u)
        << refused.messages.lines[0];
}

}  // namespace
}  // namespace briquo::test
