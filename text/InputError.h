// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <string>

namespace briquo {

// What stopped the reading of a script, a value file or a recording: the line (from 1) and what
// was wrong.
struct InputError {
    int line = 0;
    std::string message;
};

}  // namespace briquo
