// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <chrono>

#include "session/WallClock.h"

namespace briquo::test {

// A calendar clock that stands at the moment the test sets.
class FixedWallClock : public WallClock {
  public:
    explicit FixedWallClock(std::chrono::sys_seconds moment) : moment_(moment) {}
    std::chrono::sys_seconds now() const override { return moment_; }
    void set(std::chrono::sys_seconds moment) { moment_ = moment; }

  private:
    std::chrono::sys_seconds moment_;
};

}  // namespace briquo::test
