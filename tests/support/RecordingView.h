// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "flow/NamePrompt.h"
#include "rules/Game.h"
#include "rules/Random.h"

namespace briquo::test {

// A board view that remembers what the screen shows and every call made, in order.
class RecordingView : public BoardView {
  public:
    void paintCell(std::int16_t col, std::int16_t row, std::int16_t code) override;
    void paintPreviewCell(std::int16_t x, std::int16_t y, std::int16_t code) override;
    void setPanelText(Panel panel, const std::string& text) override;
    void setRankLine(std::int16_t i, const std::string& text) override;
    void placeWipe(std::int16_t top, std::int16_t left, std::int16_t width) override;
    void showWipe(bool visible) override;
    void showTitleOverlay(bool visible) override;
    void pauseMs(std::int16_t ms) override;

    // What the screen shows now.
    Board screen;
    PieceBox preview;
    std::map<Panel, std::string> panels;
    std::string rankLines[5];
    bool titleOverlay = true;
    bool wipeVisible = false;

    // Every call as a short text: "paintCell 3 26 9", "pauseMs 25", "setPanelText score 20".
    std::vector<std::string> calls;
    bool keepCalls = true;
    int paintCellCalls = 0;
    // Runs inside every pause, after the call is recorded: a test moves its manual clock here.
    std::function<void(std::int16_t)> onPause;

    void clearCalls() {
        calls.clear();
        paintCellCalls = 0;
    }
    // The recorded calls whose text starts with prefix.
    std::vector<std::string> callsStartingWith(const std::string& prefix) const;

  private:
    // Callers check keepCalls first, so a benchmark's view builds no call text.
    void record(std::string call) { calls.push_back(std::move(call)); }
};

// Input from a test: the mask returned by every readInput until the test sets another.
class ScriptedInput : public InputSource {
  public:
    std::int16_t readInput() override {
        ++reads;
        return mask;
    }
    std::int16_t mask = 0;
    int reads = 0;
};

// Random values from a list, then a failure: a test that takes more values than it scripted fails.
class ScriptedRandom : public RandomSource {
  public:
    explicit ScriptedRandom(std::vector<float> values = {}) : values_(std::move(values)) {}
    float nextRandom() override;
    void push(std::vector<float> values) { values_.insert(values_.end(), values.begin(), values.end()); }
    std::size_t consumed() const { return next_; }
    std::size_t left() const { return values_.size() - next_; }

  private:
    std::vector<float> values_;
    std::size_t next_ = 0;
};

// A phase switchboard that only records: for rules tested without the scheduler.
class RecordingPhases : public Phases {
  public:
    void enable(Phase phase) override {
        on[static_cast<int>(phase)] = true;
        log.push_back('+' + name(phase));
    }
    void disable(Phase phase) override {
        on[static_cast<int>(phase)] = false;
        log.push_back('-' + name(phase));
    }
    bool isOn(Phase phase) const { return on[static_cast<int>(phase)]; }
    static std::string name(Phase phase);

    bool on[kPhaseCount] = {};
    std::vector<std::string> log;
};

// A name prompt that counts its openings.
class RecordingPrompt : public NamePrompt {
  public:
    void openNamePrompt(std::int16_t rankSlot) override {
        ++opened;
        slot = rankSlot;
    }
    int opened = 0;
    std::int16_t slot = -1;  // the slot of the latest opening
};

}  // namespace briquo::test
