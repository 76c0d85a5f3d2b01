// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "rules/Game.h"

namespace briquo::test {

// A board view that remembers what the screen shows and every call made, in order.
class BoardViewSpy : public BoardView {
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

}  // namespace briquo::test
