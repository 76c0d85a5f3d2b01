// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace briquo {

// "--zoom N": every window N times larger, each pixel of the pictures an N × N block. Read from
// the command line before the application exists, since Qt takes its scale factor only then.
inline constexpr int kZoomMin = 1;
inline constexpr int kZoomMax = 4;

// The factor a --zoom value names, or none when it is no whole number from 1 to 4.
inline std::optional<int> parseZoom(std::string_view text) {
    int factor = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), factor);
    if (error != std::errc() || end != text.data() + text.size() || factor < kZoomMin || factor > kZoomMax) {
        return std::nullopt;
    }
    return factor;
}

// What the command line says about the zoom: nothing, a factor, or a value that is none.
struct ZoomRequest {
    bool given = false;
    std::optional<int> factor;  // when given: the factor, or none for a bad value
    std::string value;          // when given: the value as typed, for the message
};

// Finds "--zoom N" or "--zoom=N"; the last one given counts. A --zoom with no value is bad.
inline ZoomRequest findZoom(int argc, const char* const* argv) {
    constexpr std::string_view kOption = "--zoom";
    ZoomRequest request;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") {
            break;
        }
        if (arg == kOption) {
            request.given = true;
            request.value = i + 1 < argc ? argv[++i] : "";
        } else if (arg.starts_with(kOption) && arg[kOption.size()] == '=') {
            request.given = true;
            request.value = arg.substr(kOption.size() + 1);
        } else {
            continue;
        }
        request.factor = parseZoom(request.value);
    }
    return request;
}

}  // namespace briquo
