// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QRect>
#include <optional>

class QWidget;

namespace briquo {

// A shown window's client area and outer frame in the screen's own pixels, as X11 and its window
// manager (_NET_FRAME_EXTENTS) report them. Qt keeps frames in whole logical pixels, which under
// a scale factor of 2 cannot hold a one-pixel border: these are the places to the pixel.
struct NativeFrame {
    QRect client;
    QRect frame;
};

// None off X11, or where the window manager says nothing of its frame.
std::optional<NativeFrame> nativeFrame(const QWidget& window);

}  // namespace briquo
