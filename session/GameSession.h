// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "flow/Clock.h"
#include "flow/GameClock.h"
#include "flow/GameCore.h"
#include "flow/NamePrompt.h"
#include "ranking/ScoreFile.h"
#include "recording/Recording.h"
#include "rules/Game.h"
#include "session/GamePause.h"
#include "session/MessageSink.h"
#include "session/PauseButton.h"
#include "session/PlayerGames.h"
#include "session/SessionPlay.h"

namespace briquo {

// What a session plays: the player's games, each recorded into a folder when one is given, or
// one recorded game watched; or neither recorded nor watched (the tests' windows).
struct PlayMode {
    std::optional<RecordInto> recordInto;
    std::optional<recording::Recording> watch;
};

// How a save of the ranking went: saved, or not and why.
struct RankingSave {
    bool saved = false;
    std::string problem;  // why it was not, when it was not
};

// One run of the game from the window's opening to its closing, with no window: the core, the
// game clock and the pause, what it plays (the player's games, recorded, or a watched one at its
// pace), and the moments the ranking is read and written. Its clock, input, board view, name
// prompt, the sink of its messages, the score file, the recordings folder and the calendar clock
// that names the recordings come from outside. Whoever drives it asks msUntilDue(), waits that
// long (or for an event) and calls runDue(); nothing in here waits, sleeps or prints.
class GameSession {
  public:
    // How often a pause asks a controller that is there for Start: nothing else is running then,
    // and a press lasts far longer than this.
    static constexpr std::int64_t kPausedButtonPollMs = 200;

    // Loads as the main window does while it opens: the ranking is read from scoreFile (or the
    // watched game puts its own in place), the panels show their first values, and the start
    // phase is running. The controller's Start, if given, is asked for in the game's own ticks
    // and, while paused, every kPausedButtonPollMs if a controller is there. What fails and costs
    // the player something (a save, a recording) is said to messages.
    GameSession(const Clock& clock, InputSource& input, BoardView& view, NamePrompt& prompt,
                MessageSink& messages, std::filesystem::path scoreFile, PlayMode mode = {},
                PauseButton* pauseButton = nullptr);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // How long from now until runDue() has something to do; none while nothing will come by
    // itself: paused with no controller there, the name prompt open, a watch at its end, or the
    // session over.
    std::optional<std::int64_t> msUntilDue() const;
    // Runs what is due now: the phases, or the watched game's next steps, and the controller's
    // Start. Nothing when nothing is due.
    void runDue();

    // P, Pause or the controller's Start: a game in play pauses, a paused one resumes. True when
    // anything changed.
    bool togglePause();
    // The window was left or minimised: a game in play pauses. True when it did.
    bool leave();
    bool paused() const { return pause_.paused(); }

    // From now on events hears every moment of the game a player may hear (GameEvent), and each
    // pause as it begins; nobody when null. A paused game has nothing more to tell until it
    // resumes.
    void tellEventsTo(GameEvents* events);

    // The ranking dialog's OK with the text as typed: the entry goes in, the title starts and the
    // ranking is saved at once, so that a program that never reaches its end keeps it too.
    // Returns the name as stored.
    std::string confirmName(const std::string& typed);

    // The end of the session: a game in progress is dropped (its recording kept, marked
    // unfinished) and the ranking saved. Only the first call does anything; after it nothing is
    // due any more.
    void end();
    bool ended() const { return ended_; }

    // Writes the ranking as it stands, for an exit that never comes to end(); why it failed, if it
    // did. A watched game's ranking is not the player's: it is never written.
    std::optional<std::string> saveRankingNow();
    // The session's last save of the ranking, at an OK, the end or saveRankingNow(); none before
    // the first, and none ever for a watch, which saves nothing.
    const std::optional<RankingSave>& lastRankingSave() const { return lastSave_; }

    bool watching() const { return !play_->playersOwn(); }
    // A watched game that has come to its end; none before, and none when not watching.
    const std::optional<WatchOutcome>& watchOutcome() const { return play_->watchOutcome(); }

    const GameCore& core() const { return core_; }
    // For tests that set a position up by hand.
    GameCore& core() { return core_; }

  private:
    // The core opens the player's name prompt; a watched game confirms its recorded names itself.
    class PromptGate : public NamePrompt {
      public:
        PromptGate(NamePrompt& prompt, bool playersOwn) : prompt_(prompt), playersOwn_(playersOwn) {}
        void openNamePrompt(std::int16_t rankSlot) override {
            if (playersOwn_) {
                prompt_.openNamePrompt(rankSlot);
            }
        }

      private:
        NamePrompt& prompt_;
        bool playersOwn_;
    };

    void saveAndSay();
    // Says a pause that has just begun; changed as given.
    bool toldIfPaused(bool changed);

    GameClock clock_;  // what the game reads: stands still while paused
    MessageSink& messages_;
    SharedScoreFile scoreFile_;
    PauseButton* pauseButton_;
    std::unique_ptr<SessionPlay> play_;  // the player's games or a watched one: feeds and paces the core
    PromptGate prompt_;
    GameCore core_;
    GamePause pause_;
    std::optional<RankingSave> lastSave_;
    GameEvents* events_ = nullptr;
    bool ended_ = false;
};

}  // namespace briquo
