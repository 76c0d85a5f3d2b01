// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QRect>

namespace briquo::test {

// Runs the deletions that closed windows asked for.
inline void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// How many pixels of the rectangle have exactly this colour.
inline int countColour(const QImage& image, const QRect& area, QColor colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) == colour) {
                ++count;
            }
        }
    }
    return count;
}

// Tiles whose every pixel can be told apart: red grows to the right, green downward.
inline QPixmap gradientTile(int blue) {
    QImage tile(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            tile.setPixelColor(x, y, QColor(x * 16, y * 16, blue));
        }
    }
    return QPixmap::fromImage(tile);
}

}  // namespace briquo::test
