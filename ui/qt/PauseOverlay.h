// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace briquo {

// What covers the well while the game is paused: black, with "PAUSE" and the key that resumes, so
// that a pause shows nothing to plan the next move on. The panels beside it stay in view.
class PauseOverlay : public QWidget {
  public:
    // Hidden until the game pauses.
    PauseOverlay(const QRect& place, QWidget* parent);
};

}  // namespace briquo
