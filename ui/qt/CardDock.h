// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QPoint>
#include <QSize>
#include <optional>

namespace briquo {

// What the help card asks of the main window it stands by, when that window draws its picture
// larger than itself (a full screen, a window made larger) or holds the card inside it (a display
// that grants no window places).
class CardDock {
  public:
    virtual ~CardDock() = default;
    // Where the card's frame goes when the window has room for it at the right of the picture;
    // none when the card goes against the window's outer edge.
    virtual std::optional<QPoint> helpDock(QSize cardFrame) const = 0;
    // The card's top left inside the window, where it is drawn there.
    virtual QPoint helpCardPlace() const = 0;
};

}  // namespace briquo
