// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <string>

namespace briquo {

// Where the session's lines for the player go: what failed and costs them something (a ranking
// not saved, a game not recorded). The program writes them to standard error under its name.
class MessageSink {
  public:
    virtual ~MessageSink() = default;
    // One whole line, without a newline.
    virtual void say(const std::string& line) = 0;
};

}  // namespace briquo
