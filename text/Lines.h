// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <optional>
#include <string_view>

namespace briquo {

// The next line of text, without its newline, and text moves past it; none once text is empty.
// The last line needs no newline of its own.
inline std::optional<std::string_view> takeLine(std::string_view& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const std::size_t newline = text.find('\n');
    const std::string_view line = text.substr(0, newline);
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    return line;
}

}  // namespace briquo
