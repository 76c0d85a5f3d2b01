// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include "ui/qt/Controls.h"

namespace briquo {

// A one-line label whose letters are centred by their ink, not by the font's line: a font whose
// line is taller than the label would otherwise lose the tops of its tallest glyphs (the start
// prompt's brackets). Centred across as a centred QLabel is.
class InkCentredLabel : public GameLabel {
  public:
    InkCentredLabel(const QString& text, QWidget* parent) : GameLabel(text, parent) {}

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace briquo
