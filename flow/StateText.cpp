// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "flow/StateText.h"

namespace briquo {

namespace {

// A cell as one hex digit. The rules store only codes 0 to 11; anything else would show as '?'.
char cellDigit(std::int16_t code) {
    static constexpr char kDigits[] = "0123456789abcdef";
    return code >= 0 && code < 16 ? kDigits[code] : '?';
}

std::string field(const char* name, std::int64_t value) {
    return std::string(" ") + name + "=" + std::to_string(value);
}

}  // namespace

std::string stateText(const GameCore& core, std::int64_t nowMs, std::int64_t randomsBefore) {
    const GameState& s = core.state();

    std::string phases;
    for (int i = 0; i < kPhaseCount; ++i) {
        const auto phase = static_cast<Phase>(i);
        if (core.scheduler().isEnabled(phase)) {
            if (!phases.empty()) {
                phases += ',';
            }
            phases += phaseName(phase);
        }
    }

    std::string text = "STATE t=" + std::to_string(nowMs) + " phases=" + (phases.empty() ? "-" : phases);
    text += field("dialog", core.namePromptOpen() ? 1 : 0);
    text += field("points", s.points);
    text += field("lines", s.linesTotal);
    text += field("last", s.linesLast);
    text += field("level", s.levelNo);
    text += field("fall", s.fallInterval);
    text += field("ticks", s.fallTicks);
    text += field("latch", s.rotateLatch);
    text += field("next", s.nextKind);
    text += field("col", s.pieceCol);
    text += field("row", s.pieceRow);
    text += field("hi", s.hiScore);
    text += field("randoms", core.randomsConsumed() - randomsBefore);
    text += '\n';

    for (int row = 0; row < kFloorRow; ++row) {
        for (int col = kWellLeft; col <= kWellRight; ++col) {
            text += cellDigit(s.board(col, row));
        }
        text += '\n';
    }

    text += "PIECE ";
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            text += cellDigit(s.piece(x, y));
        }
    }
    text += '\n';
    return text;
}

}  // namespace briquo
