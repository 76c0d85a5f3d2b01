// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <optional>
#include <string>

#include "recording/Recording.h"

namespace briquo::replay {

struct RecordingScript {
    std::string script;  // the replay tool's script language
    // Why the script does not play the recorded game exactly, when it does not.
    std::optional<std::string> inexact;
};

// The recorded game as a script for the replay tool, played from the program's start with the
// default ranking. A script runs its ticks on the ideal 45 ms grid and its pauses take exactly
// their time, and it starts the program afresh: it is exact for the first game of a run whose ticks
// all came on time, and the script is played through to say whether it is.
RecordingScript recordingScript(const recording::Recording& recording);

}  // namespace briquo::replay
