// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <algorithm>

namespace briquo {

// How much screen the game's windows take at a zoom, and which zoom a screen holds. Plain
// arithmetic in the screen's own pixels: the window manager's frame does not grow with the zoom,
// the game's client areas do.

// The client areas at zoom 1: the main window, and the help card docked to its right, as tall.
inline constexpr int kGameWidth = 495;
inline constexpr int kGameHeight = 447;
inline constexpr int kCardWidth = 174;

// What the window manager draws around a window: its border and title bar.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    // How many framed windows stand side by side: the main window and its help card, or one
    // where the card is drawn inside the main window (a display that grants no window places).
    int framesAcross = 2;
};

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// The room the main window and its docked help card take side by side, frames and title bars
// included.
constexpr ScreenSize roomForZoom(int zoom, FrameExtents frame) {
    const int frameWidth = frame.left + frame.right;
    return {zoom * (kGameWidth + kCardWidth) + frame.framesAcross * frameWidth,
            zoom * kGameHeight + frame.top + frame.bottom};
}

constexpr bool zoomFits(int zoom, ScreenSize free, FrameExtents frame) {
    const ScreenSize room = roomForZoom(zoom, frame);
    return room.width <= free.width && room.height <= free.height;
}

// The largest zoom up to `asked` at which both windows fit the free area; 1 when none does, as
// the game is never smaller than its design.
constexpr int largestZoomThatFits(int asked, ScreenSize free, FrameExtents frame) {
    int zoom = std::max(asked, 1);
    while (zoom > 1 && !zoomFits(zoom, free, frame)) {
        --zoom;
    }
    return zoom;
}

// Full screen: the largest whole zoom at which the game's picture fits the screen with the help
// card's window (cardWidth wide, its frame included) beside it; at least 1.
constexpr int fullScreenZoom(ScreenSize screen, int cardWidth) {
    int zoom = 1;
    while ((zoom + 1) * kGameWidth + cardWidth <= screen.width && (zoom + 1) * kGameHeight <= screen.height) {
        ++zoom;
    }
    return zoom;
}

// Where the game's picture goes on a full screen, from the left: centred, unless the help card
// would not fit in the black to its right; then as far left as the card needs.
constexpr int fullScreenLeft(ScreenSize screen, int zoom, int cardWidth) {
    const int picture = zoom * kGameWidth;
    const int centred = (screen.width - picture) / 2;
    return std::max(0, std::min(centred, screen.width - picture - cardWidth));
}

}  // namespace briquo
