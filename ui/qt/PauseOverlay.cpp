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

QLabel* makeLine(QWidget* parent, const char* name, const QString& text, const QFont& font, int top,
                 int height) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(0, top, parent->width(), height);
    colourLabel(*label, Qt::white, Qt::black);
    return label;
}

}  // namespace

PauseOverlay::PauseOverlay(const QRect& place, QWidget* parent) : QWidget(parent) {
    setObjectName("pause");
    setGeometry(place);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    makeLine(this, "pauseText", QStringLiteral("PAUSE"), fonts::mincho(32, true, true), kPauseTop,
             kPauseHeight);
    makeLine(this, "resumeText", QStringLiteral("P: RESUME"), fonts::windowFont(), kResumeTop, kResumeHeight);
    hide();
}

}  // namespace briquo
