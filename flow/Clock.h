// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <chrono>
#include <cstdint>

namespace briquo {

// The longest game a replay script or a recording may span: one day. Every tick costs work, so a
// bound on game time is a bound on the run; a day of play is far beyond any real game.
inline constexpr std::int64_t kMaxGameMs = 24LL * 60 * 60 * 1000;

// Game time in milliseconds. The scheduler reads it; nothing in the core reads the wall clock.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::int64_t nowMs() const = 0;
};

// The real clock: milliseconds of the steady clock since this object was made.
class SteadyClock : public Clock {
  public:
    std::int64_t nowMs() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                     origin_)
            .count();
    }

  private:
    std::chrono::steady_clock::time_point origin_ = std::chrono::steady_clock::now();
};

}  // namespace briquo
