// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace briquo {

// "--zoom N": every window N times larger, each pixel of the pictures an N × N block.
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

}  // namespace briquo
