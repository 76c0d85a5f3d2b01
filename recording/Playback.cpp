// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/Playback.h"

#include "flow/Headless.h"
#include "recording/GameRecorder.h"
#include "replay/Replay.h"
#include "replay/StateText.h"
#include "text/Quoting.h"

namespace briquo::recording {

namespace {

std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        lines.push_back(text.substr(0, newline));
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    }
    return lines;
}

// The first word of two blank-separated lines that differs: "points=120, recorded points=140".
std::string firstWordDifference(std::string_view played, std::string_view recorded) {
    const auto words = [](std::string_view line) {
        std::vector<std::string_view> out;
        while (!line.empty()) {
            const std::size_t blank = line.find(' ');
            out.push_back(line.substr(0, blank));
            line.remove_prefix(blank == std::string_view::npos ? line.size() : blank + 1);
        }
        return out;
    };
    const std::vector<std::string_view> a = words(played);
    const std::vector<std::string_view> b = words(recorded);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string_view x = i < a.size() ? a[i] : "(nothing)";
        const std::string_view y = i < b.size() ? b[i] : "(nothing)";
        if (x != y) {
            return "played " + std::string(x) + ", recorded " + std::string(y);
        }
    }
    return "the lines differ";
}

// The text of the lines before the first "RANK" line: the state as stateText prints it.
std::string stateBlock(std::string_view outcome) {
    const std::size_t rank = outcome.find("RANK ");
    return std::string(outcome.substr(0, rank));
}

}  // namespace

Playback::Playback(const Recording& recording)
    : recording_(recording),
      // The title goes on one period before its tick, so that it is due at the first reading.
      clock_(recording.readings, firstMs() - PhaseScheduler::kPeriodMs),
      input_(recording.masks, recording.polls) {
    for (std::int64_t i = 0; i < recording.start.randomsBefore; ++i) {
        random_.nextRandom();
    }
}

void Playback::begin(GameCore& core, BoardView& /*view*/) {
    const GameStart& start = recording_.start;
    core.formLoad(start.ranking);
    GameState& s = core.state();
    s.rotateLatch = start.rotateLatch;
    s.linesLast = start.linesLast;
    s.nextKind = start.nextKind;
    s.hiScore = start.hiScore;
    core.showTitleScreen();
    core.showRanking();
    core.scheduler().disable(Phase::start);
    core.scheduler().enable(Phase::title);
    core.onTick = [this, &core, before = std::move(core.onTick)](Phase phase, std::int64_t ms) {
        if (before) {
            before(phase, ms);
        }
        // The only start tick after the game's first tick is its game over.
        if (phase == Phase::start && !overState_) {
            overState_ = replay::stateText(core, ms);
        }
    };
    clock_.start();
}

bool Playback::step(GameCore& core) {
    const std::vector<NameEntry>& names = recording_.names;
    if (nextName_ < names.size() &&
        static_cast<std::int64_t>(clock_.position()) == names[nextName_].afterReadings &&
        core.namePromptOpen()) {
        core.confirmRankEntry(names[nextName_++].typed);
        return true;
    }
    if (clock_.done() || !core.nextDueMs()) {
        return false;
    }
    core.runDue();
    return true;
}

std::string Playback::outcome(const GameCore& core) const {
    std::string text =
        recording_.finished && overState_ ? *overState_ : replay::stateText(core, clock_.peekMs());
    return text + rankingText(core.ranking());
}

std::optional<std::string> Playback::difference(const GameCore& core) const {
    if (!clock_.done()) {
        return "the game stopped after " + std::to_string(clock_.position()) + " of " +
               std::to_string(recording_.readings.size()) + " clock readings";
    }
    if (clock_.overrun() > 0) {
        return "the game read the clock " + std::to_string(clock_.overrun()) + " times more than recorded";
    }
    if (input_.polls() != recording_.polls) {
        return "the game polled the input " + std::to_string(input_.polls()) + " times, recorded " +
               std::to_string(recording_.polls);
    }
    if (nextName_ != recording_.names.size()) {
        return "the ranking dialog took " + std::to_string(nextName_) + " of " +
               std::to_string(recording_.names.size()) + " recorded names";
    }
    if (recording_.finished && !overState_) {
        return "the game did not end";
    }
    const std::string playedOutcome = outcome(core);
    const std::vector<std::string_view> played = linesOf(playedOutcome);
    const std::vector<std::string_view> recorded = linesOf(recording_.outcome);
    for (std::size_t i = 0; i < std::max(played.size(), recorded.size()); ++i) {
        const std::string_view a = i < played.size() ? played[i] : "";
        const std::string_view b = i < recorded.size() ? recorded[i] : "";
        if (a != b) {
            std::string where;
            if (a.substr(0, 5) == "STATE" || b.substr(0, 5) == "STATE") {
                where = "the state line: " + firstWordDifference(a, b);
            } else if (i >= 1 && i <= static_cast<std::size_t>(kFloorRow)) {
                where = "well row " + std::to_string(i - 1) + ": played " + std::string(a) + ", recorded " +
                        std::string(b);
            } else {
                where = "outcome line " + std::to_string(i + 1) + ": played " + quotedText(a) +
                        ", recorded " + quotedText(b);
            }
            return where;
        }
    }
    return std::nullopt;
}

PlaybackResult playRecording(const Recording& recording) {
    Playback playback(recording);
    SilentView view;
    SilentPrompt prompt;
    GameCore core(view, playback.input(), prompt, playback.clock(), playback.random());
    playback.begin(core, view);
    while (playback.step(core)) {
    }
    PlaybackResult result;
    result.outcome = playback.outcome(core);
    result.finalState = stateBlock(result.outcome);
    result.difference = playback.difference(core);
    return result;
}

}  // namespace briquo::recording
