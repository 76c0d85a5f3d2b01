// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "app/game/OptionLines.h"

#include "text/Lines.h"
#include "text/Quoting.h"
#include "text/Words.h"

namespace briquo {

std::vector<std::string> readOptionLines(std::string_view text, std::string_view where,
                                         const TakeOptionLine& take) {
    std::vector<std::string> said;
    std::size_t unsaid = 0;
    std::size_t lineNumber = 0;
    while (const std::optional<std::string_view> taken = takeLine(text)) {
        ++lineNumber;
        const std::string_view line = trimmed(*taken);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::size_t equals = line.find('=');
        const std::optional<std::string> problem =
            equals == std::string_view::npos
                ? std::optional(quotedText(line) + " is no \"name=value\"")
                : take(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)));
        if (!problem) {
            continue;
        }
        if (said.size() == kOptionProblemsSaid) {
            ++unsaid;
            continue;
        }
        std::string message(where);
        message += " line " + std::to_string(lineNumber) + ": ";
        message += *problem;
        message += ": passed over";
        said.push_back(std::move(message));
    }
    if (unsaid > 0) {
        std::string message(where);
        message += ": " + std::to_string(unsaid) + " more line" + (unsaid == 1 ? "" : "s") +
                   " it cannot take: passed over";
        said.push_back(std::move(message));
    }
    return said;
}

}  // namespace briquo
