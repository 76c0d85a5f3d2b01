// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/PauseOverlay.h"

#include <QLabel>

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

PauseOverlay::PauseOverlay(const QRect& place, QWidget* parent) : QWidget(parent) {
    setObjectName("pause");
    setGeometry(place);
    fillBlack(*this);
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    makeLabel(this, "pauseText", QStringLiteral("PAUSE"), {0, kPauseTop, width(), kPauseHeight},
              fonts::mincho(32, true, true), centred);
    makeLabel(this, "resumeText", QStringLiteral("P: RESUME"), {0, kResumeTop, width(), kResumeHeight},
              fonts::windowFont(), centred);
    hide();
}

}  // namespace briquo
