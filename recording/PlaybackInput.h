// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>
#include <span>

#include "recording/Recording.h"
#include "rules/InputMask.h"

namespace briquo::recording {

// The recorded masks, poll by poll; past the recorded polls it counts them and keeps the last mask.
// The changes are the recording's own, which must outlive the input unchanged.
class PlaybackInput : public InputSource {
  public:
    PlaybackInput(std::span<const MaskChange> changes, std::int64_t polls)
        : changes_(changes), polls_(polls) {}

    std::int16_t readInput() override {
        while (next_ < changes_.size() && changes_[next_].poll <= poll_) {
            mask_ = changes_[next_++].mask;
        }
        if (poll_ >= polls_) {
            ++overrun_;
        }
        ++poll_;
        return mask_;
    }

    std::int64_t polls() const { return poll_; }
    std::int64_t overrun() const { return overrun_; }

  private:
    std::span<const MaskChange> changes_;
    std::int64_t polls_;
    std::size_t next_ = 0;
    std::int64_t poll_ = 0;
    std::int16_t mask_ = 0;
    std::int64_t overrun_ = 0;
};

}  // namespace briquo::recording
