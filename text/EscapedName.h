// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace briquo {

// Names are raw bytes: blanks, control bytes and the backslash are written as \xHH, so a name is
// one word and the file stays text.
std::string escapedName(std::string_view name);

// The bytes an escaped word stands for; none for a broken escape.
std::optional<std::string> unescapedName(std::string_view word);

}  // namespace briquo
