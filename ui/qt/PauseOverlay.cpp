// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ui/qt/PauseOverlay.h"

#include <QLabel>
#include <QRegion>

#include "ui/qt/Controls.h"
#include "ui/qt/Fonts.h"

namespace briquo {

namespace {

// The two lines, centred across the overlay, a little above the middle of the well.
constexpr int kPauseTop = 160;
constexpr int kPauseHeight = 40;
constexpr int kResumeTop = 212;
constexpr int kResumeHeight = 24;

}  // namespace

// One widget over both places, shaped to them: the panels between and around them show through
// and take their clicks as before.
PauseOverlay::PauseOverlay(const QRect& well, const QRect& preview, QWidget* parent) : QWidget(parent) {
    setObjectName("pause");
    const QRect bounds = well.united(preview);
    setGeometry(bounds);
    setMask(QRegion(well.translated(-bounds.topLeft())) + QRegion(preview.translated(-bounds.topLeft())));
    fillBlack(*this);
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    const int left = well.x() - bounds.x();
    makeLabel(this, "pauseText", QStringLiteral("PAUSE"), {left, kPauseTop, well.width(), kPauseHeight},
              fonts::mincho(32, true, true), centred);
    makeLabel(this, "resumeText", QStringLiteral("P: RESUME"),
              {left, kResumeTop, well.width(), kResumeHeight}, fonts::windowFont(), centred);
    hide();
}

}  // namespace briquo
