// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ui/qt/PictureZoom.h"

#include <QtMath>
#include <algorithm>

#include "ui/qt/ZoomFit.h"

namespace briquo {

namespace {

// Screen pixels come from logical ones through a ratio such as 1.25: a hair of rounding must not
// push a whole pixel over.
constexpr qreal kHair = 1e-6;

int floorOf(qreal value) {
    return qFloor(value + kHair);
}

int ceilingOf(qreal value) {
    return qCeil(value - kHair);
}

// Down to the window's logical pixel grid, where Qt places widgets: the picture's controls then
// lie on whole logical pixels.
int onLogicalGrid(int screenPixels, qreal ratio) {
    return floorOf(floorOf(screenPixels / ratio) * ratio);
}

}  // namespace

QRect PictureZoom::pictureRect() const {
    return {origin, QSize(qRound(kGameWidth * scale), qRound(kGameHeight * scale))};
}

QRect PictureZoom::cover(const QRect& game) const {
    const qreal left = (origin.x() + scale * game.x()) / ratio;
    const qreal top = (origin.y() + scale * game.y()) / ratio;
    const qreal right = (origin.x() + scale * (game.x() + game.width())) / ratio;
    const qreal bottom = (origin.y() + scale * (game.y() + game.height())) / ratio;
    return QRect(QPoint(floorOf(left), floorOf(top)), QPoint(ceilingOf(right) - 1, ceilingOf(bottom) - 1));
}

QRect PictureZoom::coverInPicture(const QRect& game) const {
    const QRect logical = cover(game);
    return cropped ? logical & cover(QRect(0, 0, kGameWidth, kGameHeight)) : logical;
}

QTransform PictureZoom::onto(QPoint gameTopLeft, QPoint widgetTopLeft) const {
    const qreal dx = (origin.x() + scale * gameTopLeft.x()) / ratio - widgetTopLeft.x();
    const qreal dy = (origin.y() + scale * gameTopLeft.y()) / ratio - widgetTopLeft.y();
    QTransform transform;
    transform.translate(dx, dy);
    transform.scale(scale / ratio, scale / ratio);
    return transform;
}

PictureZoom pictureZoomFor(QSize window, qreal ratio, std::optional<int> cardRoom) {
    const ScreenSize screen{qRound(window.width() * ratio), qRound(window.height() * ratio)};
    int zoom = 1;
    if (cardRoom) {
        zoom = fullScreenZoom(screen, *cardRoom);
    } else {
        while ((zoom + 1) * kGameWidth <= screen.width && (zoom + 1) * kGameHeight <= screen.height) {
            ++zoom;
        }
    }
    // Never less than Qt's own scale; where the card's room is short, the card overlaps the
    // picture rather than the picture shrinking below it. A window too small for a whole zoom at
    // Qt's scale (a scale such as 1.25) shows the picture as Qt draws it.
    zoom = std::max(zoom, ceilingOf(ratio));
    PictureZoom picture = PictureZoom::atQtScale(ratio);
    if (zoom * kGameWidth <= screen.width && zoom * kGameHeight <= screen.height) {
        const int left =
            cardRoom ? fullScreenLeft(screen, zoom, *cardRoom) : (screen.width - zoom * kGameWidth) / 2;
        const int top = std::max(0, (screen.height - zoom * kGameHeight) / 2);
        picture = {static_cast<qreal>(zoom), QPoint(onLogicalGrid(left, ratio), onLogicalGrid(top, ratio)),
                   ratio};
    }
    picture.cropped = picture.pictureRect() != QRect(0, 0, screen.width, screen.height);
    return picture;
}

QSize windowSizeFor(int zoom, qreal ratio, int cardRoom) {
    return {ceilingOf((zoom * kGameWidth + cardRoom) / ratio), ceilingOf(zoom * kGameHeight / ratio)};
}

}  // namespace briquo
