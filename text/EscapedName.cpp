// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "text/EscapedName.h"

#include "text/HexEscape.h"

namespace briquo {

// Writes a name as one word without blanks or control characters by escaping those bytes and the
// backslash, and reads it back. Bytes from 0x80 up pass through unchanged.
std::string escapedName(std::string_view name) {
    std::string out;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f || c == '\\') {
            appendHexEscape(out, byte);
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> unescapedName(std::string_view word) {
    std::string out;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] != '\\') {
            out += word[i];
            continue;
        }
        // An escape takes four characters, so a word ending in "\x2" is refused before reading
        // past its end.
        if (i + 3 >= word.size()) {
            return std::nullopt;
        }
        const int high = hexDigitValue(word[i + 2]);
        const int low = hexDigitValue(word[i + 3]);
        if (word[i + 1] != 'x' || high < 0 || low < 0) {
            return std::nullopt;
        }
        out += static_cast<char>(high * 16 + low);
        // The loop's own step adds the fourth.
        i += 3;
    }
    return out;
}

}  // namespace briquo
