// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <string>
#include <string_view>

namespace briquo {

// A piece of outside text fit for a one-line message: quoted, control bytes escaped, long text cut.
std::string quotedText(std::string_view text);

}  // namespace briquo
