// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "flow/Clock.h"
#include "rules/GameEvents.h"

namespace briquo {

inline const char* kindName(GameEvent::Kind kind) {
    switch (kind) {
        case GameEvent::Kind::landing:
            return "landing";
        case GameEvent::Kind::wipeStep:
            return "wipe";
        case GameEvent::Kind::swordStrike:
            return "strike";
        case GameEvent::Kind::levelUp:
            return "levelUp";
        case GameEvent::Kind::gameOver:
            return "gameOver";
        case GameEvent::Kind::rankingEntry:
            return "entry";
        case GameEvent::Kind::paused:
            return "paused";
    }
    return "?";
}

// For GoogleTest's messages: "wipe 3", "landing".
inline void PrintTo(const GameEvent& event, std::ostream* os) {
    *os << kindName(event.kind);
    if (event.kind == GameEvent::Kind::wipeStep) {
        *os << ' ' << static_cast<int>(event.step);
    }
}

}  // namespace briquo

namespace briquo::test {

// Every game event heard, in order, with the clock's time when it came, if given a clock.
class GameEventsSpy : public GameEvents {
  public:
    explicit GameEventsSpy(const Clock* clock = nullptr) : clock_(clock) {}

    void happened(GameEvent event) override {
        heard.push_back(event);
        ms.push_back(clock_ != nullptr ? clock_->nowMs() : 0);
    }

    // The events as words, each row's eight wipe steps in order as one "row": "landing row
    // levelUp". A wipe step out of its run shows as itself ("wipe 3"), so a step missed, doubled
    // or out of order is seen.
    std::string text() const {
        std::string words;
        for (std::size_t i = 0; i < heard.size();) {
            words += words.empty() ? "" : " ";
            if (wholeRowAt(i)) {
                words += "row";
                i += kSteps;
                continue;
            }
            words += kindName(heard[i].kind);
            if (heard[i].kind == GameEvent::Kind::wipeStep) {
                words += " " + std::to_string(heard[i].step);
            }
            ++i;
        }
        return words;
    }

    std::vector<GameEvent> heard;
    std::vector<std::int64_t> ms;

  private:
    static constexpr std::size_t kSteps = 8;

    bool wholeRowAt(std::size_t i) const {
        if (i + kSteps > heard.size()) {
            return false;
        }
        for (std::size_t k = 0; k < kSteps; ++k) {
            if (!(heard[i + k] == GameEvent{GameEvent::Kind::wipeStep, static_cast<std::int8_t>(k)})) {
                return false;
            }
        }
        return true;
    }

    const Clock* clock_;
};

}  // namespace briquo::test
