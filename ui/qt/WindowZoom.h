// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QPoint>
#include <QSize>
#include <optional>
#include <vector>

#include "ui/qt/PictureZoom.h"

class QWidget;

namespace briquo {

class FullScreen;
class SideWindows;

// The main window's picture at its zoom: its controls placed for the window's size, its full
// screen and Qt's scale; the whole zooms the screen holds and the one asked for; and the room the
// help card takes at the picture's right, beside the window or, where the display grants no
// window places, inside it. The zoom is in the screen's own pixels per game pixel, Qt's scale
// factor included.
class WindowZoom {
  public:
    WindowZoom(QWidget& window, FullScreen& fullScreen, const SideWindows& sideWindows);

    // Places the controls for the window's size, and the card drawn inside it beside the picture.
    void layOut();

    // How and where the picture is drawn in the window now.
    const PictureZoom& pictureZoom() const { return zoom_; }
    // The whole zooms, from the smallest, at which the window and the help card beside it fit the
    // screen's free area.
    std::vector<int> zoomsThatFit() const;
    // A window takes the size of the zoom asked for (the smallest when less is asked) and stays
    // on the screen; a full screen keeps its zoom, and the window takes that size when it is left.
    void zoomTo(int zoom);

    // Where the help card's frame goes when there is room for it at the right of the picture,
    // inside the window: against the picture, tops level, kept on the screen.
    std::optional<QPoint> helpDock(QSize cardFrame) const;
    // The card's top left where it is drawn inside the window.
    QPoint helpCardPlace() const;
    // The card opened or closed inside the window: the window widens or narrows by it.
    void makeRoomForHelpCard();

  private:
    // The zoom at which the window, in its frame, shows nothing but the picture.
    int smallestZoom() const;
    bool helpCardInside() const;

    QWidget& window_;
    FullScreen& fullScreen_;
    const SideWindows& sideWindows_;
    PictureZoom zoom_;          // as the controls are placed now
    bool roomForCard_ = false;  // the window holds the help card at the picture's right
};

}  // namespace briquo
