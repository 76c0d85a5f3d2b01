// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTransform>
#include <optional>

namespace briquo {

// How the main window shows the game's 495 × 447 picture: `scale` screen pixels per game pixel,
// its top left at `origin` in the window's screen pixels, on a window whose device pixel ratio
// (Qt's scale factor) is `ratio`. At a whole scale each game pixel is an exact block of screen
// pixels; at Qt's own scale with the picture at the window's top left nothing is transformed.
struct PictureZoom {
    qreal scale = 1;
    QPoint origin;
    qreal ratio = 1;
    // The window is larger than the picture: what lies past the picture's edges (the rows below
    // the floor, the masks' last pixels) is cut off here, as the window's own edges cut it off
    // when it is the picture's size.
    bool cropped = false;

    // The picture as Qt draws the window by itself.
    static PictureZoom atQtScale(qreal ratio) { return {ratio, QPoint(), ratio}; }

    // The whole zoom the picture is drawn at.
    int wholeZoom() const { return qRound(scale); }
    // The picture's place in the window's screen pixels.
    QRect pictureRect() const;
    // The logical pixels of the window that cover a rectangle of game pixels.
    QRect cover(const QRect& game) const;
    // The same, but none past the picture's edges where the window is larger.
    QRect coverInPicture(const QRect& game) const;
    // Game pixels onto the logical pixels of a widget whose top left pixel shows game pixel
    // gameTopLeft and lies at widgetTopLeft in the window.
    QTransform onto(QPoint gameTopLeft, QPoint widgetTopLeft) const;

    bool operator==(const PictureZoom&) const = default;
};

// Where the game's picture goes in a window of `window` logical pixels, ratio the window's Qt
// scale: the largest whole zoom that fits, centred on black, and never less than Qt's own scale,
// which the window's smallest size shows. cardRoom, in screen pixels, is kept free to the right
// of the picture for the help card beside it (a full screen), as fullScreenLeft does.
PictureZoom pictureZoomFor(QSize window, qreal ratio, std::optional<int> cardRoom);

// The window's logical size that shows the picture at a whole zoom, with cardRoom screen pixels
// beside it.
QSize windowSizeFor(int zoom, qreal ratio, int cardRoom = 0);

}  // namespace briquo
