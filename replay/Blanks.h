// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace briquo::replay {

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

}  // namespace briquo::replay
