// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "tests/support/PhasesSpy.h"

namespace briquo::test {

std::string PhasesSpy::name(Phase phase) {
    return phaseName(phase);
}

}  // namespace briquo::test
