#pragma once

#include <cstdint>

#include "flow/Clock.h"

namespace briquo {

// A clock that moves only when told: for tests, the replay tool and benchmarks.
class ManualClock : public Clock {
  public:
    std::int64_t nowMs() const override { return now_; }
    void set(std::int64_t ms) { now_ = ms; }
    void advance(std::int64_t ms) { now_ += ms; }

  private:
    std::int64_t now_ = 0;
};

}  // namespace briquo
