#include "replay/RandomValues.h"

#include <charconv>
#include <cmath>
#include <string>

#include "replay/Blanks.h"

namespace briquo::replay {

RandomValuesParse parseRandomValues(std::string_view text) {
    RandomValuesParse result;
    int lineNo = 0;
    while (!text.empty()) {
        ++lineNo;
        const std::size_t newline = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, newline));
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);

        if (line.empty()) {
            result.error = InputError{lineNo, "a blank line, where a number in [0, 1) was expected"};
            return result;
        }
        // Read in double precision first, so that a number just below 1 that single precision
        // rounds up to 1 is told apart from one that is 1 or more.
        double wide = 0.0;
        const char* end = line.data() + line.size();
        const auto [ptr, ec] = std::from_chars(line.data(), end, wide);
        if (ec != std::errc() || ptr != end || !std::isfinite(wide) || wide < 0.0 || wide >= 1.0) {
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
