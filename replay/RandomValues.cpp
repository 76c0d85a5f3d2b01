// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "replay/RandomValues.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "text/Lines.h"
#include "text/Quoting.h"
#include "text/Words.h"

namespace briquo::replay {

namespace {
// Whether text, a decimal that from_chars found out of range, is one too close to 0 for a double
// (1e-400) rather than too large: it is then a value in [0, 1) like any other. A negative one is not.
bool isPositiveUnderflow(std::string_view text) {
    const std::string copy(text);
    errno = 0;
    const double value = std::strtod(copy.c_str(), nullptr);
    return errno == ERANGE && std::fabs(value) < 1.0 && text.front() != '-';
}
}  // namespace

RandomValuesParse parseRandomValues(std::string_view text) {
    RandomValuesParse result;
    int lineNo = 0;
    while (const std::optional<std::string_view> whole = takeLine(text)) {
        ++lineNo;
        const std::string_view line = trimmed(*whole);

        if (line.empty()) {
            result.error = InputError{lineNo, "a blank line, where a number in [0, 1) was expected"};
            return result;
        }
        // Read in double precision first, so that a number just below 1 that single precision
        // rounds up to 1 is told apart from one that is 1 or more.
        double wide = 0.0;
        const char* end = line.data() + line.size();
        const auto [ptr, ec] = std::from_chars(line.data(), end, wide);
        const bool tooSmall = ec == std::errc::result_out_of_range && ptr == end && isPositiveUnderflow(line);
        if (tooSmall) {
            wide = 0.0;  // what a decimal closer to 0 than any double rounds to
        }
        if ((ec != std::errc() && !tooSmall) || ptr != end || !std::isfinite(wide) || wide < 0.0 ||
            wide >= 1.0) {
            result.error = InputError{lineNo, quotedText(line) + " is not a number in [0, 1)"};
            return result;
        }
        const auto value = static_cast<float>(wide);
        if (value >= 1.0f) {
            result.error = InputError{lineNo, quotedText(line) + " rounds to 1 in single precision"};
            return result;
        }
        result.values.push_back(value);
    }
    return result;
}

}  // namespace briquo::replay
