// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "replay/Replay.h"

#include "flow/StateText.h"

namespace briquo::replay {

namespace {
// "TICK <ms> <phase>", with its newline.
std::string tickText(Phase phase, std::int64_t ms) {
    return "TICK " + std::to_string(ms) + " " + phaseName(phase) + "\n";
}
}  // namespace

Replay::Replay(ReplaySetup setup, std::vector<Command> commands)
    : commands_(std::move(commands)),
      printTicks_(setup.printTicks),
      input_(clock_, inputChanges(commands_)),
      listed_(setup.randomValues ? std::optional<ListedRandom>(std::move(*setup.randomValues))
                                 : std::nullopt),
      core_(view_, input_, prompt_, clock_, randomSource()) {
    core_.addTickObserver([this](Phase phase, std::int64_t ms) {
        // The tick before this one took a value that was not there: it has finished, this one
        // has not begun, so the core is left between two ticks.
        if (listed_ && listed_->ranOut()) {
            throw RandomRanOut{};
        }
        lastTick_ = Tick{phase, ms};
        if (printTicks_) {
            *out_ << tickText(phase, ms);
        }
    });
    core_.formLoad(setup.ranking);
}

RandomSource& Replay::randomSource() {
    if (listed_) {
        return *listed_;
    }
    return builtIn_;
}

std::optional<InputError> Replay::play(std::ostream& out) {
    out_ = &out;
    for (const Command& command : commands_) {
        std::optional<InputError> error;
        switch (command.kind) {
            case Command::Kind::at:
                break;  // the whole input log is known from the start
            case Command::Kind::run:
                error = run(command, out);
                break;
            case Command::Kind::name:
                if (!core_.namePromptOpen()) {
                    error = InputError{command.line, "name: no ranking dialog is open"};
                } else {
                    core_.confirmRankEntry(command.text);
                }
                break;
        }
        if (error) {
            return error;
        }
    }
    return std::nullopt;
}

std::optional<InputError> Replay::run(const Command& command, std::ostream& out) {
    bool ranOut = false;
    try {
        runUntil(core_, clock_, command.ms);
    } catch (const RandomRanOut&) {
        ranOut = true;
    }
    // The last tick of the run may be the one that ran out.
    if (ranOut || (listed_ && listed_->ranOut())) {
        std::string where;
        if (lastTick_) {
            where = " in the " + std::string(phaseName(lastTick_->phase)) + " tick at " +
                    std::to_string(lastTick_->ms) + " ms";
        }
        return InputError{command.line,
                          "run: the " + std::to_string(listed_->size()) + " --random values ran out" + where};
    }
    out << stateText(core_, clock_.nowMs());
    return std::nullopt;
}

}  // namespace briquo::replay
