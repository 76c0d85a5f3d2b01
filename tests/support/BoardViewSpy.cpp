// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "tests/support/BoardViewSpy.h"

namespace briquo::test {

namespace {
const char* panelName(Panel panel) {
    switch (panel) {
        case Panel::score:
            return "score";
        case Panel::hiscore:
            return "hiscore";
        case Panel::lines:
            return "lines";
        case Panel::linesLast:
            return "linesLast";
        case Panel::level:
            return "level";
    }
    return "?";
}
}  // namespace

void BoardViewSpy::paintCell(std::int16_t col, std::int16_t row, std::int16_t code) {
    screen(col, row) = code;
    ++paintCellCalls;
    if (keepCalls) {
        record("paintCell " + std::to_string(col) + " " + std::to_string(row) + " " + std::to_string(code));
    }
}

void BoardViewSpy::paintPreviewCell(std::int16_t x, std::int16_t y, std::int16_t code) {
    preview(x, y) = code;
    if (keepCalls) {
        record("paintPreviewCell " + std::to_string(x) + " " + std::to_string(y) + " " +
               std::to_string(code));
    }
}

void BoardViewSpy::setPanelText(Panel panel, const std::string& text) {
    panels[panel] = text;
    if (keepCalls) {
        record(std::string("setPanelText ") + panelName(panel) + " " + text);
    }
}

void BoardViewSpy::setRankLine(std::int16_t i, const std::string& text) {
    rankLines[i] = text;
    if (keepCalls) {
        record("setRankLine " + std::to_string(i) + " " + text);
    }
}

void BoardViewSpy::placeWipe(std::int16_t top, std::int16_t left, std::int16_t width) {
    if (keepCalls) {
        record("placeWipe " + std::to_string(top) + " " + std::to_string(left) + " " + std::to_string(width));
    }
}

void BoardViewSpy::showWipe(bool visible) {
    wipeVisible = visible;
    if (keepCalls) {
        record(std::string("showWipe ") + (visible ? "1" : "0"));
    }
}

void BoardViewSpy::showTitleOverlay(bool visible) {
    titleOverlay = visible;
    if (keepCalls) {
        record(std::string("showTitleOverlay ") + (visible ? "1" : "0"));
    }
}

void BoardViewSpy::pauseMs(std::int16_t ms) {
    if (keepCalls) {
        record("pauseMs " + std::to_string(ms));
    }
    if (onPause) {
        onPause(ms);
    }
}

std::vector<std::string> BoardViewSpy::callsStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& call : calls) {
        if (call.rfind(prefix, 0) == 0) {
            found.push_back(call);
        }
    }
    return found;
}

}  // namespace briquo::test
