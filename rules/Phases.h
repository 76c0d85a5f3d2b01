// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

namespace briquo {

// The five phases of the game loop. Each is a 45 ms periodic tick that the handlers switch on and
// off to hand control to one another. The order here is also the order in which phases that fall
// due at the same moment tick.
enum class Phase { start, title, net, main, kaiten };

inline constexpr int kPhaseCount = 5;

inline constexpr const char* phaseName(Phase phase) {
    switch (phase) {
        case Phase::start:
            return "start";
        case Phase::title:
            return "title";
        case Phase::net:
            return "net";
        case Phase::main:
            return "main";
        case Phase::kaiten:
            return "kaiten";
    }
    return "?";
}

// The on/off switches of the phases, as the handlers see them.
class Phases {
  public:
    virtual ~Phases() = default;
    virtual void enable(Phase phase) = 0;
    virtual void disable(Phase phase) = 0;
};

}  // namespace briquo
