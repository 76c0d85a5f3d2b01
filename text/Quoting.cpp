// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "text/Quoting.h"

#include "text/HexEscape.h"
#include "text/Utf8.h"

namespace briquo {

namespace {

bool isControl(char32_t point) {
    return point < 0x20 || (point >= 0x7f && point <= 0x9f);
}

}  // namespace

std::string shownText(std::string_view text, std::size_t maxBytes) {
    std::string out;
    std::size_t taken = 0;
    while (taken < text.size()) {
        const std::string_view rest = text.substr(taken);
        const auto sequence = utf8Sequence(rest);
        const std::size_t length = sequence ? sequence->second : 1;
        if (taken + length > maxBytes) {
            break;
        }
        if (!sequence || isControl(sequence->first) || rest[0] == '"' || rest[0] == '\\') {
            for (const char c : rest.substr(0, length)) {
                appendHexEscape(out, static_cast<unsigned char>(c));
            }
        } else {
            out += rest.substr(0, length);
        }
        taken += length;
    }
    if (taken < text.size()) {
        out += "...";
    }
    return out;
}

std::string quotedText(std::string_view text) {
    std::string out = "\"";
    out += shownText(text);
    out += '"';
    return out;
}

std::string shownPath(std::string_view path) {
    return shownText(path, kShownLineBytes);
}

}  // namespace briquo
