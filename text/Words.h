// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <string_view>

namespace briquo {

// Blanks around and between the words of a script or value line.
inline bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

inline std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// The first word of s, and s moves past it and the blanks after it.
inline std::string_view takeWord(std::string_view& s) {
    s = trimmed(s);
    std::size_t end = 0;
    while (end < s.size() && !isBlank(s[end])) {
        ++end;
    }
    const std::string_view word = s.substr(0, end);
    s.remove_prefix(end);
    s = trimmed(s);
    return word;
}

}  // namespace briquo
