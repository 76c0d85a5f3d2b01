// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <string>
#include <string_view>

namespace briquo {

// A piece of outside text fit for a one-line message, for a place that has quotes of its own: long
// text cut after a few dozen bytes (between two characters, "..." marking the cut), and every byte
// that a terminal could take for a control written as \xHH: the C0 and C1 controls, DEL, bytes
// that are no part of valid UTF-8, the double quote and the backslash.
std::string shownText(std::string_view text);

// The same between double quotes.
std::string quotedText(std::string_view text);

}  // namespace briquo
