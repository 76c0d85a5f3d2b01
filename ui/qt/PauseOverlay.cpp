// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ui/qt/PauseOverlay.h"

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
PauseOverlay::PauseOverlay(const QRect& well, const QRect& preview, QWidget* parent)
    : QWidget(parent), Zoomable(static_cast<QWidget&>(*this)) {
    setObjectName("pause");
    const QRect bounds = well.united(preview);
    well_ = well.translated(-bounds.topLeft());
    preview_ = preview.translated(-bounds.topLeft());
    setGamePlace(bounds);
    fillBlack(*this);
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    makeLabel(this, "pauseText", QStringLiteral("PAUSE"), {well_.x(), kPauseTop, well_.width(), kPauseHeight},
              fonts::mincho(32, true, true), centred);
    makeLabel(this, "resumeText", QStringLiteral("P: RESUME"),
              {well_.x(), kResumeTop, well_.width(), kResumeHeight}, fonts::windowFont(), centred);
    hide();
}

void PauseOverlay::zoomChanged() {
    setMask(QRegion(widgetRect(well_)) + QRegion(widgetRect(preview_)));
}

}  // namespace briquo
