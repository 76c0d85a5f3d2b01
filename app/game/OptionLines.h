// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace briquo {

// The lines of the options file, read as plain text: "name=value", blanks allowed around either;
// blank lines and lines that start with '#' are passed over. What a name means is the caller's.

// Takes the value of one line: the problem, in one line, when the line cannot be taken (a name it
// does not know, a value it cannot take). Outside text in the problem goes through quotedText.
using TakeOptionLine =
    std::function<std::optional<std::string>(std::string_view name, std::string_view value)>;

// How many lines that cannot be taken are said one by one; the rest are counted in one more line.
inline constexpr std::size_t kOptionProblemsSaid = 5;

// Gives every "name=value" line of text to take, in order, and returns what to say about the lines
// passed over, each beginning with where (the file's name) and the line's number: at most
// kOptionProblemsSaid lines, then one line with how many more.
std::vector<std::string> readOptionLines(std::string_view text, std::string_view where,
                                         const TakeOptionLine& take);

}  // namespace briquo
