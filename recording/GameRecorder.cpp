// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "recording/GameRecorder.h"

#include "flow/StateText.h"
#include "text/EscapedName.h"

namespace briquo::recording {

namespace {
// A tick has read the clock twice when its hook runs: runDue's choice of the phase, then the time
// handed to the hook. Both belong to the tick.
constexpr std::size_t kReadingsBeforeHook = 2;
static_assert(kReadingsBeforeHook <= RecordingClock::kLastHeld, "the clock must hold them apart");
}  // namespace

std::string rankingText(const RankingTable& ranking) {
    std::string text;
    for (int i = 0; i < kRankShown; ++i) {
        text +=
            "RANK " + std::to_string(ranking.rankScores[i]) + " " + escapedName(ranking.rankNames[i]) + "\n";
    }
    return text;
}

GameRecorder::GameRecorder(GameCore& core, RecordingClock& clock, RecordingInput& input)
    : core_(core), clock_(clock), input_(input) {
    observer_ = core_.addTickObserver([this](Phase phase, std::int64_t ms) { tickStarting(phase, ms); });
}

GameRecorder::~GameRecorder() {
    core_.removeTickObserver(observer_);
}

void GameRecorder::tickStarting(Phase phase, std::int64_t ms) {
    if (phase == Phase::title) {
        if (stage_ == Stage::over && onFinished) {
            onFinished(take(true, kReadingsBeforeHook));
        }
        // Every title tick may be the one that starts a game: the recording begins with it.
        clock_.keepLast(kReadingsBeforeHook);
        input_.restart();
        names_.clear();
        start_.randomsBefore = core_.randomsConsumed();
        stage_ = Stage::titleTick;
        return;
    }
    if (stage_ == Stage::titleTick) {
        if (core_.scheduler().isEnabled(Phase::title)) {
            stage_ = Stage::idle;
            return;
        }
        // The title tick changed none of what the game carries over, nor the ranking.
        const GameState& s = core_.state();
        start_.title = {.ranking = core_.ranking(),
                        .rotateLatch = s.rotateLatch,
                        .linesLast = s.linesLast,
                        .nextKind = s.nextKind,
                        .hiScore = s.hiScore};
        stage_ = Stage::playing;
    }
    if (stage_ == Stage::playing && phase == Phase::start) {
        overState_ = stateText(core_, ms, start_.randomsBefore);
        stage_ = Stage::over;
    }
}

void GameRecorder::nameTyped(const std::string& typed) {
    if (stage_ == Stage::over) {
        names_.push_back({clock_.readingCount(), typed});
    }
}

Recording GameRecorder::take(bool finished, std::size_t readingsDropped) {
    Recording r;
    r.finished = finished;
    r.start = start_;
    r.readings = clock_.readings(readingsDropped);
    r.masks = input_.changes();
    r.polls = input_.polls();
    r.names = names_;
    if (finished) {
        r.outcome = overState_;
    } else {
        r.outcome = stateText(core_, r.readings.empty() ? 0 : r.readings.back(), start_.randomsBefore);
    }
    r.outcome += rankingText(core_.ranking());
    stage_ = Stage::idle;
    return r;
}

std::optional<Recording> GameRecorder::close() {
    switch (stage_) {
        case Stage::idle:
        case Stage::titleTick:
            break;
        case Stage::playing:
            return take(false, 0);
        case Stage::over:
            // Left at the ranking dialog or before the title's first tick: the game itself is over.
            if (!core_.namePromptOpen()) {
                return take(true, 0);
            }
            return take(false, 0);
    }
    stage_ = Stage::idle;
    return std::nullopt;
}

}  // namespace briquo::recording
