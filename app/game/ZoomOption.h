// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "ui/qt/ZoomFit.h"

namespace briquo {

// "--zoom N": every window N times larger, each pixel of the pictures an N × N block.
inline constexpr int kZoomMin = 1;
inline constexpr int kZoomMax = 4;
// "--zoom fit": the largest zoom the screen holds.
inline constexpr int kZoomFit = 0;

// The factor a --zoom value names, kZoomFit for "fit", or none when it is neither "fit" nor a
// whole number from 1 to 4.
inline std::optional<int> parseZoom(std::string_view text) {
    if (text == "fit") {
        return kZoomFit;
    }
    int factor = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), factor);
    if (error != std::errc() || end != text.data() + text.size() || factor < kZoomMin || factor > kZoomMax) {
        return std::nullopt;
    }
    return factor;
}

// The zoom the game opens at for a --zoom that asks `asked` (kZoomFit for "fit"), and the one line
// that says why it is less than asked, if it is. free is the screen's free area and frame what the
// window manager draws around a window, both unknown off X11.
struct ZoomChoice {
    int zoom = 1;
    std::optional<std::string> note;
};

inline std::string sizeText(ScreenSize size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

inline ZoomChoice chooseZoom(int asked, std::optional<ScreenSize> free, FrameExtents frame) {
    const int wanted = asked == kZoomFit ? kZoomMax : asked;
    if (!free) {
        if (asked == kZoomFit) {
            return {1, "--zoom fit: the screen's size is not known here: zoom 1"};
        }
        return {asked, std::nullopt};
    }
    const int zoom = largestZoomThatFits(wanted, *free, frame);
    const ScreenSize room = roomForZoom(zoom, frame);
    if (asked == kZoomFit || zoom == asked) {
        if (!zoomFits(zoom, *free, frame)) {
            return {zoom, "zoom 1 needs " + sizeText(room) +
                              " pixels with the help card, more than the screen's free " + sizeText(*free)};
        }
        return {zoom, std::nullopt};
    }
    const ScreenSize askedRoom = roomForZoom(asked, frame);
    return {zoom, "--zoom " + std::to_string(asked) + " needs " + sizeText(askedRoom) +
                      " pixels with the help card, more than the screen's free " + sizeText(*free) +
                      ": zoom " + std::to_string(zoom)};
}

}  // namespace briquo
