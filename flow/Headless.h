// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>

#include "flow/Clock.h"
#include "flow/GameCore.h"
#include "flow/NamePrompt.h"
#include "rules/Game.h"

namespace briquo {

// The game core without a window, as the replay tool, the tests and the benchmarks run it: a
// clock that moves only when told, a board view that draws nothing and a name prompt that shows
// nothing.

class ManualClock : public Clock {
  public:
    std::int64_t nowMs() const override { return now_; }
    void set(std::int64_t ms) { now_ = ms; }
    void advance(std::int64_t ms) { now_ += ms; }

  private:
    std::int64_t now_ = 0;
};

// Draws nothing, and its pauses let no time pass: for a clock that already holds them, as a
// recording's readings do.
class SilentView : public BoardView {
  public:
    void paintCell(std::int16_t, std::int16_t, std::int16_t) override {}
    void paintPreviewCell(std::int16_t, std::int16_t, std::int16_t) override {}
    void setPanelText(Panel, const std::string&) override {}
    void setRankLine(std::int16_t, const std::string&) override {}
    void placeWipe(std::int16_t, std::int16_t, std::int16_t) override {}
    void showWipe(bool) override {}
    void showTitleOverlay(bool) override {}
    void pauseMs(std::int16_t) override {}
};

// Draws nothing; its pauses move the game clock on inside the tick, as a real pause holds the
// game while the clock runs.
class HeadlessView : public SilentView {
  public:
    explicit HeadlessView(ManualClock& clock) : clock_(clock) {}

    void paintCell(std::int16_t, std::int16_t, std::int16_t) override { ++paintCellCalls; }
    void pauseMs(std::int16_t ms) override {
        if (ms > 0) {
            clock_.advance(ms);
        }
    }

    // The cells painted so far: what a tick costs the screen, for the benchmarks.
    std::int64_t paintCellCalls = 0;

  private:
    ManualClock& clock_;
};

// The core knows the ranking dialog is open; GameCore::confirmRankEntry answers it.
class SilentPrompt : public NamePrompt {
  public:
    void openNamePrompt(std::int16_t) override {}
};

// Moves the clock to the next due moment (never back) and runs every tick due there. False, and
// nothing run, when nothing is due at all: the name prompt is open.
bool runNextDue(GameCore& core, ManualClock& clock);

// Runs every tick due up to and including time ms, moving the clock to each due moment; pauses
// inside a tick move it further. Leaves the clock at ms or later.
void runUntil(GameCore& core, ManualClock& clock, std::int64_t ms);

}  // namespace briquo
