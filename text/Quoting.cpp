// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "text/Quoting.h"

#include "text/HexEscape.h"

namespace briquo {

namespace {

// Enough of a bad word to recognise it, short enough for one line.
constexpr std::size_t kQuotedMaxChars = 40;

}  // namespace

std::string quotedText(std::string_view text) {
    std::string out = "\"";
    const std::string_view shown = text.substr(0, kQuotedMaxChars);
    for (const char c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '"' || c == '\\') {
            appendHexEscape(out, byte);
        } else {
            out += c;
        }
    }
    if (shown.size() < text.size()) {
        out += "...";
    }
    return out + "\"";
}

}  // namespace briquo
