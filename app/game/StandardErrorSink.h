// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdio>
#include <string>

#include "session/MessageSink.h"

namespace briquo {

// The session's lines on standard error, each under the program's name: "briquo: ...".
class StandardErrorSink : public MessageSink {
  public:
    void say(const std::string& line) override { std::fprintf(stderr, "briquo: %s\n", line.c_str()); }
};

}  // namespace briquo
