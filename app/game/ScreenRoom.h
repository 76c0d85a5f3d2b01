// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <optional>
#include <string>

#include "ui/qt/ZoomFit.h"

namespace briquo {

// The screen as the X server and its window manager give it, or a Wayland compositor's first
// output, read before the application exists: a zoom has to be chosen before Qt starts, and Qt
// knows the screen only once it has.
struct ScreenRoom {
    ScreenSize free;            // the screen less the window manager's panels (_NET_WORKAREA)
    FrameExtents frame;         // what the window manager puts around a window of the game's kind
    bool frameGuessed = false;  // the window manager did not say: a generous frame is assumed
};

// Read from the first platform of the list (QT_QPA_PLATFORM, "xcb" when unset) whose display
// answers, as Qt will choose; none where that is neither X11 nor Wayland, or nothing answers.
std::optional<ScreenRoom> measureScreenRoom();

}  // namespace briquo
