// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QRect>
#include <QWidget>

#include "ui/qt/Zoomable.h"

namespace briquo {

// What covers the game while it is paused: black over the well, with "PAUSE" and the key that
// resumes, and black over the NEXT preview, so that a pause shows nothing to plan the next move
// on. The scores and the ranking stay in view.
class PauseOverlay : public QWidget, public Zoomable {
  public:
    // well and preview in the parent's pixels. Hidden until the game pauses.
    PauseOverlay(const QRect& well, const QRect& preview, QWidget* parent);

  protected:
    void zoomChanged() override;

  private:
    QRect well_;  // in the overlay's own game pixels
    QRect preview_;
};

}  // namespace briquo
