// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <string>
#include <vector>

#include "rules/Phases.h"

namespace briquo::test {

// A phase switchboard that only notes what is switched: for rules tested without the scheduler.
class PhasesSpy : public Phases {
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

}  // namespace briquo::test
