// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "tests/support/ScriptedRandom.h"

#include <stdexcept>

namespace briquo::test {

// Hands out the scripted values in order; once they run out, it throws and next_ stays put.
float ScriptedRandom::nextRandom() {
    if (next_ >= values_.size()) {
        throw std::logic_error("the test scripted no more random values");
    }
    return values_[next_++];
}

}  // namespace briquo::test
