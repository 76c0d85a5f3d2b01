// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "recording/Recording.h"
#include "rules/InputMask.h"

namespace briquo::recording {

// Passes on the masks of the input the core polls, and keeps those that differ from the poll
// before as changes.
class RecordingInput : public InputSource {
  public:
    // Far more changes than a long game makes, so that a poll does not allocate.
    static constexpr std::size_t kReservedChanges = std::size_t{1} << 14;

    explicit RecordingInput(InputSource& inner) : inner_(inner) { changes_.reserve(kReservedChanges); }

    std::int16_t readInput() override {
        const std::int16_t mask = inner_.readInput();
        if (polls_ == 0 || mask != last_) {
            changes_.push_back({polls_, mask});
            last_ = mask;
        }
        ++polls_;
        return mask;
    }

    // From here the polls count from 0 again, and the first is kept whatever it returns.
    void restart() {
        changes_.clear();
        polls_ = 0;
    }
    const std::vector<MaskChange>& changes() const { return changes_; }
    std::int64_t polls() const { return polls_; }

  private:
    InputSource& inner_;
    std::vector<MaskChange> changes_;
    std::int64_t polls_ = 0;
    std::int16_t last_ = 0;
};

}  // namespace briquo::recording
