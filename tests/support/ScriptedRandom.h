// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstddef>
#include <vector>

#include "rules/Random.h"

namespace briquo::test {

// Random values from a list, then a failure: a test that takes more values than it scripted fails.
class ScriptedRandom : public RandomSource {
  public:
    explicit ScriptedRandom(std::vector<float> values = {}) : values_(std::move(values)) {}
    float nextRandom() override;
    void push(std::vector<float> values) { values_.insert(values_.end(), values.begin(), values.end()); }
    std::size_t consumed() const { return next_; }
    std::size_t left() const { return values_.size() - next_; }

  private:
    std::vector<float> values_;
    std::size_t next_ = 0;
};

}  // namespace briquo::test
