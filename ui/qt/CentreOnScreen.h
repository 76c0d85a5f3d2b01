// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace briquo {

// Centres the window's outer frame, title bar included, on its screen. The frame is known only
// once the window manager has decorated the shown window, so the window is placed by its client
// area now and moved once more when its frame first shows; without a frame it stays where it is.
void centreOnScreen(QWidget* window);

}  // namespace briquo
