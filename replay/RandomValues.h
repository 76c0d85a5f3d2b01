// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "replay/Script.h"
#include "rules/Random.h"

namespace briquo::replay {

struct RandomValuesParse {
    std::vector<float> values;
    std::optional<InputError> error;
};

// Reads the values nextRandom is to return: one decimal number a line, each in [0, 1) once it is
// taken to single precision, as the game holds it. Blanks around a number are allowed; a blank
// line is not, except the end of the last line.
RandomValuesParse parseRandomValues(std::string_view text);

// nextRandom from a list of values. Past the end it marks itself run out and hands out 0, a value
// the rules accept, so that the tick that asked finishes as any tick does; the replay stops
// before the next tick starts and reports it.
class ListedRandom : public RandomSource {
  public:
    explicit ListedRandom(std::vector<float> values) : values_(std::move(values)) {}

    float nextRandom() override {
        if (next_ >= values_.size()) {
            ranOut_ = true;
            return 0.0f;
        }
        return values_[next_++];
    }

    bool ranOut() const { return ranOut_; }
    std::size_t size() const { return values_.size(); }

  private:
    std::vector<float> values_;
    std::size_t next_ = 0;
    bool ranOut_ = false;
};

}  // namespace briquo::replay
