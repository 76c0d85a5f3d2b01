// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <string>
#include <vector>

#include "session/MessageSink.h"

namespace briquo::test {

// A message sink that keeps every line it is told, in order.
class MessageSinkSpy : public MessageSink {
  public:
    void say(const std::string& line) override { lines.push_back(line); }

    std::vector<std::string> lines;
};

}  // namespace briquo::test
