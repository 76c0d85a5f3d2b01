// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "session/GameSession.h"

#include <algorithm>
#include <cstdio>

#include "ranking/ScoreFile.h"

namespace briquo {

GameSession::GameSession(const Clock& clock, InputSource& input, BoardView& view, NamePrompt& prompt,
                         std::filesystem::path scoreFile, TapeMode tape, PauseButton* pauseButton)
    : clock_(clock),
      view_(view),
      scoreFile_(std::move(scoreFile)),
      pauseButton_(pauseButton),
      tape_(clock_, input, std::move(tape)),
      prompt_(prompt, tape_.watching()),
      core_(view, tape_.input(), prompt_, tape_.clock(), tape_.random()),
      pause_(clock_, core_) {
    if (tape_.watching()) {
        tape_.attach(core_);
        watchOriginMs_ = clock_.nowMs() + PhaseScheduler::kPeriodMs;
    } else {
        core_.formLoad(scoreFile_.load());
        tape_.attach(core_);
    }
}

GameSession::~GameSession() {
    tape_.detach();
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
    const std::optional<std::int64_t> due = watching() ? watchDueMs() : core_.nextDueMs();
    if (!due) {
        return std::nullopt;
    }
    // The game clock itself, not the core's: a recorder keeps every reading the core takes.
    return std::max<std::int64_t>(0, *due - clock_.nowMs());
}

std::optional<std::int64_t> GameSession::watchDueMs() const {
    const recording::Playback* playback = tape_.playback();
    if (playback == nullptr || watchOutcome_ || playback->finished()) {
        return std::nullopt;
    }
    return watchOriginMs_ + playback->nextMs() - playback->firstMs();
}

void GameSession::runDue() {
    if (ended_) {
        return;
    }
    if (pause_.paused()) {
        if (pauseButton_ != nullptr && pauseButton_->pressed()) {
            pause_.toggle();
        }
        return;
    }
    if (watching()) {
        runPlayback();
    } else {
        core_.runDue();
    }
    // Start is read in the ticks themselves, so it costs no wake-up of its own. Outside a game a
    // press pauses nothing, but it is taken all the same: a press begun on the title is not one
    // that pauses the game it starts.
    if (pauseButton_ != nullptr && pauseButton_->pressed() && gameInPlay(core_)) {
        pause_.toggle();
    }
}

void GameSession::runPlayback() {
    recording::Playback* playback = tape_.playback();
    if (playback == nullptr || watchOutcome_) {
        return;
    }
    while (!playback->finished() &&
           watchOriginMs_ + playback->nextMs() - playback->firstMs() <= clock_.nowMs()) {
        if (!playback->step(core_)) {
            endWatch();
            return;
        }
    }
    if (playback->finished()) {
        endWatch();
    }
}

// The title's first tick would show the ranking with the new entry; the recording ends before it.
void GameSession::endWatch() {
    for (std::int16_t i = 0; i < kRankShown; ++i) {
        view_.setRankLine(i, core_.rankLine(i));
    }
    watchOutcome_ = WatchOutcome{tape_.playback()->difference(core_)};
}

bool GameSession::togglePause() {
    return !ended_ && pause_.toggle();
}

bool GameSession::leave() {
    return !ended_ && pause_.leave();
}

std::string GameSession::confirmName(const std::string& typed) {
    tape_.nameTyped(typed);
    std::string name = core_.confirmRankEntry(typed);
    saveAndSay();
    return name;
}

void GameSession::end() {
    if (ended_) {
        return;
    }
    ended_ = true;
    tape_.close();
    saveAndSay();
}

std::optional<std::string> GameSession::saveRankingNow() {
    if (watching()) {
        return std::nullopt;
    }
    return scoreFile_.save(core_.ranking());
}

void GameSession::saveAndSay() {
    if (const std::optional<std::string> error = saveRankingNow()) {
        std::fprintf(stderr, "briquo: the ranking was not saved: %s\n", error->c_str());
    }
}

}  // namespace briquo
