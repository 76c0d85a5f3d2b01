// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

class QWidget;

namespace briquo {

// Centres the window's outer frame, title bar included, on its screen. The frame is known only
// once the window manager has decorated the shown window, so the window is placed by its client
// area now and moved once more when its frame first shows; without a frame it stays where it is.
// roomRight keeps that many pixels free to the right of the frame, and a frame as wide again, for
// a window docked there: the window moves left of the centre only as far as that needs. A later
// call takes the place of an earlier one that has not moved the window yet.
void centreOnScreen(QWidget* window, int roomRight = 0);

}  // namespace briquo
