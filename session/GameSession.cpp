// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "session/GameSession.h"

#include <algorithm>

#include "ranking/ScoreFile.h"
#include "session/PlayerGames.h"
#include "session/Watch.h"

namespace briquo {

namespace {
std::unique_ptr<SessionPlay> playFor(PlayMode mode, const Clock& clock, InputSource& input, BoardView& view,
                                     MessageSink& messages) {
    if (mode.watch) {
        return std::make_unique<Watch>(std::move(*mode.watch), clock, view);
    }
    return std::make_unique<PlayerGames>(clock, input, std::move(mode.recordInto), messages);
}
}  // namespace

GameSession::GameSession(const Clock& clock, InputSource& input, BoardView& view, NamePrompt& prompt,
                         MessageSink& messages, std::filesystem::path scoreFile, PlayMode mode,
                         PauseButton* pauseButton)
    : clock_(clock),
      messages_(messages),
      scoreFile_(std::move(scoreFile)),
      pauseButton_(pauseButton),
      play_(playFor(std::move(mode), clock_, input, view, messages)),
      prompt_(prompt, play_->playersOwn()),
      core_(view, play_->input(), prompt_, play_->clock(), play_->random()),
      pause_(clock_, core_) {
    play_->begin(core_, scoreFile_);
}

GameSession::~GameSession() {
    play_->detach();
}

std::optional<std::int64_t> GameSession::msUntilDue() const {
    if (ended_) {
        return std::nullopt;
    }
    if (pause_.paused()) {
        if (pauseButton_ != nullptr && pauseButton_->present()) {
            return kPausedButtonPollMs;
        }
        return std::nullopt;
    }
    const std::optional<std::int64_t> due = play_->dueMs(core_);
    if (!due) {
        return std::nullopt;
    }
    // The game clock itself, not the core's: a recorder keeps every reading the core takes.
    return std::max<std::int64_t>(0, *due - clock_.nowMs());
}

void GameSession::runDue() {
    if (ended_) {
        return;
    }
    if (pause_.paused()) {
        if (pauseButton_ != nullptr && pauseButton_->pressed()) {
            pause_.toggle();  // a resume: nothing to tell
        }
        return;
    }
    play_->runDue(core_);
    // Start is read in the ticks themselves, so it costs no wake-up of its own. Outside a game a
    // press pauses nothing, but it is taken all the same: a press begun on the title is not one
    // that pauses the game it starts.
    if (pauseButton_ != nullptr && pauseButton_->pressed() && gameInPlay(core_)) {
        toldIfPaused(pause_.toggle());
    }
}

bool GameSession::togglePause() {
    return toldIfPaused(!ended_ && pause_.toggle());
}

bool GameSession::leave() {
    return toldIfPaused(!ended_ && pause_.leave());
}

void GameSession::tellEventsTo(GameEvents* events) {
    events_ = events;
    core_.tellEventsTo(events);
}

bool GameSession::toldIfPaused(bool changed) {
    if (changed && pause_.paused() && events_ != nullptr) {
        events_->happened({GameEvent::Kind::paused});
    }
    return changed;
}

std::string GameSession::confirmName(const std::string& typed) {
    play_->nameTyped(typed);
    std::string name = core_.confirmRankEntry(typed);
    saveAndSay();
    return name;
}

void GameSession::end() {
    if (ended_) {
        return;
    }
    ended_ = true;
    play_->close();
    saveAndSay();
}

std::optional<std::string> GameSession::saveRankingNow() {
    if (!play_->playersOwn()) {
        return std::nullopt;
    }
    std::optional<std::string> problem = scoreFile_.save(core_.ranking());
    lastSave_ = RankingSave{!problem, problem.value_or("")};
    return problem;
}

void GameSession::saveAndSay() {
    if (const std::optional<std::string> error = saveRankingNow()) {
        messages_.say("the ranking was not saved: " + *error);
    }
}

}  // namespace briquo
