// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "replay/RecordingScript.h"

#include "flow/Headless.h"
#include "recording/GameRecorder.h"
#include "recording/Playback.h"
#include "replay/Replay.h"
#include "replay/ScriptRecorder.h"
#include "text/Words.h"

namespace briquo::replay {

using namespace recording;

namespace {

// The playback's input, noting the game time of each poll at which a recorded mask changes: the
// clock's last reading then. A time for each change, not each poll: a long game polls millions
// of times.
class TimedInput : public InputSource {
  public:
    TimedInput(InputSource& inner, const PlaybackClock& clock, std::span<const MaskChange> changes)
        : inner_(inner), clock_(clock), changes_(changes) {}

    std::int16_t readInput() override {
        if (times.size() < changes_.size() && changes_[times.size()].poll == polls_) {
            times.push_back(clock_.lastMs());
        }
        ++polls_;
        return inner_.readInput();
    }

    std::vector<std::int64_t> times;  // of the changes the game came to, in order

  private:
    InputSource& inner_;
    const PlaybackClock& clock_;
    std::span<const MaskChange> changes_;
    std::int64_t polls_ = 0;
};

// The reading each name came after (the first reading for a name before any), in one walk over
// the readings: the names come in order.
std::vector<std::int64_t> nameTimes(const Recording& recording) {
    std::vector<std::int64_t> times;
    ClockReadings::Cursor cursor(recording.readings);
    std::int64_t last = recording.readings.front();
    for (const NameEntry& name : recording.names) {
        while (cursor.taken() < name.afterReadings && !cursor.done()) {
            last = cursor.take();
        }
        times.push_back(last);
    }
    return times;
}

// An outcome without its "t=" word, which a script's shifted times change.
std::string withoutTime(const std::string& outcome) {
    const std::size_t at = outcome.find(" t=");
    if (at == std::string::npos) {
        return outcome;
    }
    return outcome.substr(0, at) + outcome.substr(outcome.find(' ', at + 1));
}

// The state at the game over of a script's first game, played as the replay tool plays it.
struct ScriptedGame {
    ClockReadings readings;  // from the first tick of the game
    std::string outcome;
};

ScriptedGame playScript(std::vector<Command> commands, std::int64_t randomsBefore) {
    RankingTable ranking;
    applyDefaultRanking(ranking);
    ScriptRecorder run(std::move(commands), ranking);
    run.play();
    std::optional<Recording> game = run.games.empty() ? run.recorder.close() : std::move(run.games.front());
    ScriptedGame result;
    if (game) {
        result.readings = std::move(game->readings);
        result.outcome = game->outcome;
        if (game->start.randomsBefore != randomsBefore) {
            result.outcome = "another start";
        }
    }
    return result;
}

}  // namespace

RecordingScript recordingScript(const Recording& recording) {
    RecordingScript result;
    if (recording.readings.empty()) {
        result.inexact = "the recording holds no clock readings";
        return result;
    }

    // Where each poll of the game came, in the recording's time.
    Playback playback(recording);
    TimedInput input(playback.input(), playback.clock(), recording.masks);
    SilentView view;
    SilentPrompt prompt;
    GameCore core(view, input, prompt, playback.clock(), playback.random());
    playback.begin(core);
    while (playback.step(core)) {
    }

    // A fresh program takes one value at its start tick (45 ms) and one at each title tick after
    // it, so the title tick that finds N values taken comes at 45·(N + 1) ms.
    const std::int64_t randomsBefore = recording.start.randomsBefore;
    const std::int64_t startMs = PhaseScheduler::kPeriodMs * (std::max<std::int64_t>(randomsBefore, 1) + 1);
    const std::int64_t shift = startMs - recording.readings.front();
    const auto scriptMs = [&](std::int64_t ms) { return std::max<std::int64_t>(0, ms + shift); };

    std::string& s = result.script;
    for (std::size_t i = 0; i < recording.masks.size(); ++i) {
        const std::int64_t ms = i < input.times.size() ? input.times[i] : recording.readings.back();
        s += "at " + std::to_string(scriptMs(ms)) + " " + std::to_string(recording.masks[i].mask) + "\n";
    }
    const std::vector<std::int64_t> namedAt = nameTimes(recording);
    for (std::size_t i = 0; i < recording.names.size(); ++i) {
        s += "run " + std::to_string(scriptMs(namedAt[i])) + "\n";
        s += "name " + recording.names[i].typed + "\n";
    }
    s += "run " + std::to_string(scriptMs(recording.readings.back())) + "\n";

    const TitleStart& start = recording.start.title;
    RankingTable defaults;
    applyDefaultRanking(defaults);
    if (randomsBefore < 1) {
        result.inexact = "the game did not start after the program's start tick";
    } else if (start.ranking != defaults) {
        result.inexact = "the game met another ranking than the default one";
    } else if (start.rotateLatch != 0 || start.linesLast != 0) {
        result.inexact = "the game carried the last game's latch or lines over";
    }
    for (const NameEntry& name : recording.names) {
        // A script's name is the rest of its line, without blanks around it and up to a "#".
        if (name.typed.find_first_of("#\n") != std::string::npos || trimmed(name.typed) != name.typed) {
            result.inexact = "a typed name holds what a script line cannot say";
        }
    }
    if (result.inexact) {
        return result;
    }

    // Played as the replay tool plays it, the script must read the clock at the same moments and
    // end the same.
    ScriptParse parsed = parseScript(s);
    if (parsed.error) {
        result.inexact = "the script does not read back: line " + std::to_string(parsed.error->line) + ": " +
                         parsed.error->message;
        return result;
    }
    const ScriptedGame scripted = playScript(std::move(parsed.commands), randomsBefore);
    ClockReadings::Cursor recorded(recording.readings);
    ClockReadings::Cursor played(scripted.readings);
    while (!recorded.done()) {
        if (played.done()) {
            result.inexact = "the script's game read the clock fewer times";
            return result;
        }
        const std::int64_t i = recorded.taken();
        const std::int64_t recordedMs = recorded.take();
        const std::int64_t playedMs = played.take();
        if (playedMs != recordedMs + shift) {
            result.inexact = "clock reading " + std::to_string(i) + " came at " + std::to_string(recordedMs) +
                             " ms, off the ideal 45 ms grid of a script (at " +
                             std::to_string(playedMs - shift) + " ms)";
            return result;
        }
    }
    if (scripted.readings.size() != recording.readings.size() ||
        withoutTime(scripted.outcome) != withoutTime(recording.outcome)) {
        result.inexact = "the script's game comes out otherwise";
    }
    return result;
}

}  // namespace briquo::replay
