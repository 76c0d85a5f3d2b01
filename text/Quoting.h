// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace briquo {

// Enough of a bad word to recognise it, short enough for one line.
inline constexpr std::size_t kShownWordBytes = 40;
// Room for an ordinary path, or a line another library wrote, to show whole.
inline constexpr std::size_t kShownLineBytes = 256;

// A piece of outside text fit for a one-line message, for a place that has quotes of its own: long
// text cut after maxBytes (between two characters, "..." marking the cut), and every byte that a
// terminal could take for a control written as \xHH: the C0 and C1 controls, DEL, bytes that are no
// part of valid UTF-8, the double quote and the backslash.
std::string shownText(std::string_view text, std::size_t maxBytes = kShownWordBytes);

// A word of outside text as shownText shows it, between double quotes.
std::string quotedText(std::string_view text);

// A file or folder name from outside (the environment, the command line, a folder's listing) as a
// message shows it: shownText with room for an ordinary path whole.
std::string shownPath(std::string_view path);

}  // namespace briquo
