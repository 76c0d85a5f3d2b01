// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "text/Numbers.h"

#include <charconv>

namespace briquo {

std::optional<std::int64_t> integerOf(std::string_view word) {
    std::int64_t value = 0;
    const char* end = word.data() + word.size();
    // from_chars takes no plus sign and no blanks, so the whole word must be the number.
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (word.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

bool isWholeNumber(std::string_view word, bool signAllowed) {
    if (signAllowed && !word.empty() && word.front() == '-') {
        word.remove_prefix(1);
    }
    if (word.empty()) {
        return false;
    }
    for (const char c : word) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

}  // namespace briquo
