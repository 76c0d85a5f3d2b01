// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ui/qt/InkCentredLabel.h"

#include <QFontMetrics>
#include <QPainter>

namespace briquo {

void InkCentredLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setWorldTransform(gameToWidget());
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QSize size = gamePlace().size();
    const QFontMetrics metrics(font());
    const QRect ink = metrics.tightBoundingRect(text());
    const int baseline = (size.height() - ink.height()) / 2 - ink.top();
    // The line placed so that its baseline falls there; across, centred as any centred label.
    const QRect line(0, baseline - metrics.ascent(), size.width(), metrics.height());
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop, text());
}

}  // namespace briquo
