// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "recording/Playback.h"

#include "flow/Headless.h"
#include "flow/StateText.h"
#include "recording/GameRecorder.h"
#include "text/Lines.h"
#include "text/Quoting.h"

namespace briquo::recording {

namespace {

std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (const std::optional<std::string_view> line = takeLine(text)) {
        lines.push_back(*line);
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

// "1 time", "2 times".
std::string timesText(std::int64_t n) {
    return std::to_string(n) + (n == 1 ? " time" : " times");
}

}  // namespace

std::string departureText(const Departure& departure) {
    return "at tick " + std::to_string(departure.tick) + " (game time " + std::to_string(departure.gameMs) +
           " ms): " + departure.what;
}

Playback::Playback(const Recording& recording)
    : recording_(recording),
      // The title goes on one period before its tick, so that it is due at the first reading.
      clock_(recording.readings, firstMs() - PhaseScheduler::kPeriodMs),
      input_(recording.masks, recording.polls) {
    random_.skip(static_cast<std::uint64_t>(recording.start.randomsBefore));
}

void Playback::begin(GameCore& core) {
    core.resumeAtTitle(recording_.start.title);
    core.addTickObserver([this, &core](Phase phase, std::int64_t ms) {
        watchOverruns();
        ++ticks_;
        // The only start tick after the game's first tick is its game over.
        if (phase == Phase::start && !overState_) {
            overState_ = stateText(core, ms);
            overAt_ = now();
        }
    });
    clock_.start();
}

bool Playback::step(GameCore& core) {
    const std::vector<NameEntry>& names = recording_.names;
    if (nextName_ < names.size() && clock_.position() == names[nextName_].afterReadings &&
        core.namePromptOpen()) {
        core.confirmRankEntry(names[nextName_++].typed);
        return true;
    }
    if (clock_.done() || !core.nextDueMs()) {
        return false;
    }
    const std::int64_t ticksBefore = ticks_;
    core.runDue();
    watchOverruns();
    if (ticks_ == ticksBefore && !idleAt_) {
        idleAt_ = now();
    }
    return true;
}

Playback::Moment Playback::now() const {
    return {ticks_, clock_.position() == 0 ? 0 : clock_.lastMs() - firstMs()};
}

void Playback::watchOverruns() {
    if (clock_.overrun() > 0 && !clockOverrunAt_) {
        clockOverrunAt_ = now();
    }
    if (input_.overrun() > 0 && !pollOverrunAt_) {
        pollOverrunAt_ = now();
    }
}

std::string Playback::outcome(const GameCore& core) const {
    std::string text = recording_.finished && overState_ ? *overState_ : stateText(core, clock_.peekMs());
    return text + rankingText(core.ranking());
}

std::optional<Departure> Playback::departure(const GameCore& core) const {
    // Each way the game can differ, where it was seen; the earliest is where the playback
    // departs, and of two seen at the same moment the first listed.
    std::vector<Departure> seen;
    const Moment end = now();
    const auto note = [&](const Moment& at, std::string what) {
        seen.push_back({at.tick, at.gameMs, std::move(what)});
    };
    if (!clock_.done()) {
        note(end, "the game stopped after " + std::to_string(clock_.position()) + " of " +
                      std::to_string(recording_.readings.size()) + " clock readings");
    }
    if (clockOverrunAt_) {
        note(*clockOverrunAt_,
             "the game read the clock " + timesText(clock_.overrun()) + " more than recorded");
    }
    if (input_.polls() != recording_.polls) {
        note(pollOverrunAt_ ? *pollOverrunAt_ : end, "the game polled the input " +
                                                         timesText(input_.polls()) + ", recorded " +
                                                         std::to_string(recording_.polls));
    }
    if (nextName_ != recording_.names.size()) {
        note(end, "the ranking dialog took " + std::to_string(nextName_) + " of " +
                      std::to_string(recording_.names.size()) + " recorded names");
    }
    if (recording_.finished && !overState_) {
        note(end, "the game did not end");
    }
    if (seen.empty()) {
        // The state and the well were taken at the game over, the ranking at the end.
        const bool atOver = recording_.finished && overState_;
        const std::string playedOutcome = outcome(core);
        const std::vector<std::string_view> played = linesOf(playedOutcome);
        const std::vector<std::string_view> recorded = linesOf(recording_.outcome);
        for (std::size_t i = 0; i < std::max(played.size(), recorded.size()); ++i) {
            const std::string_view a = i < played.size() ? played[i] : "";
            const std::string_view b = i < recorded.size() ? recorded[i] : "";
            if (a == b) {
                continue;
            }
            const bool rankLine = a.substr(0, 5) == "RANK " || b.substr(0, 5) == "RANK ";
            const Moment& at = atOver && !rankLine ? overAt_ : end;
            if (a.substr(0, 5) == "STATE" || b.substr(0, 5) == "STATE") {
                note(at, "the state line: " + firstWordDifference(a, b));
            } else if (i >= 1 && i <= static_cast<std::size_t>(kFloorRow)) {
                note(at, "well row " + std::to_string(i - 1) + ": played " + std::string(a) + ", recorded " +
                             std::string(b));
            } else {
                note(at, "outcome line " + std::to_string(i + 1) + ": played " + quotedText(a) +
                             ", recorded " + quotedText(b));
            }
            break;
        }
    }
    if (seen.empty()) {
        return std::nullopt;
    }
    Departure first = *std::min_element(
        seen.begin(), seen.end(), [](const Departure& a, const Departure& b) { return a.tick < b.tick; });
    // The recorded game read the clock only to run what was due, so a recorded reading with
    // nothing due shows where a game that differs went its own way. Alone it proves nothing (a
    // timer may once wake a window early), so it only places a difference found otherwise.
    if (idleAt_ && idleAt_->tick < first.tick) {
        first = {idleAt_->tick, idleAt_->gameMs,
                 "nothing was due at a recorded clock reading, where the recorded game ticked; then " +
                     first.what};
    }
    return first;
}

std::optional<std::string> Playback::difference(const GameCore& core) const {
    const std::optional<Departure> found = departure(core);
    if (!found) {
        return std::nullopt;
    }
    return departureText(*found);
}

PlaybackResult playRecording(const Recording& recording) {
    Playback playback(recording);
    SilentView view;
    SilentPrompt prompt;
    GameCore core(view, playback.input(), prompt, playback.clock(), playback.random());
    playback.begin(core);
    while (playback.step(core)) {
    }
    PlaybackResult result;
    result.outcome = playback.outcome(core);
    result.finalState = stateBlock(result.outcome);
    result.departure = playback.departure(core);
    return result;
}

}  // namespace briquo::recording
