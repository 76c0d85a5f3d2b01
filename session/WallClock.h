// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <chrono>

namespace briquo {

// The calendar's moment, which a recording is named after. The game's own time is the Clock's and
// knows no calendar; the program gives the session the system's, a test a moment of its choosing.
class WallClock {
  public:
    virtual ~WallClock() = default;
    virtual std::chrono::sys_seconds now() const = 0;
};

}  // namespace briquo
