// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// Feeds the options file's line reader any bytes at all, with the values taken as the game takes
// them: it must not crash, and what it says must stay a few short lines of text that a terminal
// shows as it is, with every line it cannot take counted once.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game/OptionLines.h"
#include "app/game/ZoomOption.h"
#include "text/Quoting.h"
#include "text/Utf8.h"
#include "text/Words.h"

namespace {

// The longest line the reader may say: the file's name, a line number, and a problem that quotes a
// cut piece of the line, each byte of it at most four characters.
constexpr std::size_t kMaxLineSaid = 400;
constexpr std::string_view kWhere = "briquo.conf";

std::optional<std::string> takeLikeTheGame(std::string_view name, std::string_view value) {
    const auto bad = [&](const char* takes) {
        return std::string(name) + " takes " + takes + ", not " + briquo::quotedText(value);
    };
    if (name == "zoom") {
        return briquo::parseZoom(value) ? std::nullopt
                                        : std::optional(bad("a whole number from 1 to 4, or fit"));
    }
    if (name == "fullscreen") {
        const bool known = value == "yes" || value == "no" || value == "true" || value == "false";
        return known ? std::nullopt : std::optional(bad("yes or no"));
    }
    if (name == "language") {
        return value == "ja" || value == "en" ? std::nullopt : std::optional(bad("ja or en"));
    }
    return briquo::quotedText(name) + " is no option the file keeps (zoom, fullscreen, language)";
}

// Text a terminal shows as it is: valid UTF-8 with no C0 or C1 control and no DEL.
bool isPlainText(std::string_view text) {
    while (!text.empty()) {
        const auto sequence = briquo::utf8Sequence(text);
        if (!sequence || sequence->first < 0x20 || (sequence->first >= 0x7f && sequence->first <= 0x9f)) {
            return false;
        }
        text.remove_prefix(sequence->second);
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::size_t refused = 0;
    const std::vector<std::string> said =
        briquo::readOptionLines(bytes, kWhere, [&refused](std::string_view name, std::string_view value) {
            // The reader hands over one line's name and value, blanks around them taken off.
            if (name.find_first_of("=\n") != std::string_view::npos ||
                value.find('\n') != std::string_view::npos || briquo::trimmed(name) != name ||
                briquo::trimmed(value) != value) {
                __builtin_trap();
            }
            std::optional<std::string> problem = takeLikeTheGame(name, value);
            refused += problem ? 1 : 0;
            return problem;
        });

    // Lines with no "=" are the reader's own to refuse.
    std::string_view rest = bytes;
    std::size_t lines = 0;
    while (!rest.empty()) {
        const std::size_t newline = rest.find('\n');
        const std::string_view line = briquo::trimmed(rest.substr(0, newline));
        rest.remove_prefix(newline == std::string_view::npos ? rest.size() : newline + 1);
        ++lines;
        if (!line.empty() && line.front() != '#' && line.find('=') == std::string_view::npos) {
            ++refused;
        }
    }

    const std::size_t oneByOne = std::min(refused, briquo::kOptionProblemsSaid);
    if (said.size() != oneByOne + (refused > oneByOne ? 1 : 0) || refused > lines) {
        __builtin_trap();
    }
    if (refused > oneByOne && said.back() != std::string(kWhere) + ": " + std::to_string(refused - oneByOne) +
                                                 " more line" + (refused - oneByOne == 1 ? "" : "s") +
                                                 " it cannot take: passed over") {
        __builtin_trap();
    }
    for (const std::string& line : said) {
        if (line.size() > kMaxLineSaid || !isPlainText(line) || !line.starts_with(kWhere)) {
            __builtin_trap();
        }
    }
    return 0;
}
