// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QGuiApplication>

namespace briquo {

// Whether the display lets a program place its windows and tells it where they are: X11 does, a
// Wayland compositor does not (it places them itself and says nothing), nor does it let one window
// stand beside another.
inline bool windowPlacesGranted() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace briquo
