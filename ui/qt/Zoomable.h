// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QRect>
#include <QTransform>

#include "ui/qt/PictureZoom.h"

class QWidget;

namespace briquo {

// A control of the main window's picture. It has its place in game pixels inside its parent,
// and the window tells it how its game pixels land on the screen: its widget covers that place
// at the zoom, and it paints in game pixels through gameToWidget(), each one an exact block of
// screen pixels wherever the picture stands. Only what a control marks for repainting is drawn
// again, at any zoom. At Qt's own scale, with the picture at the window's top left, it is an
// ordinary widget at its design place and gameToWidget() is no transform at all.
class Zoomable {
  public:
    virtual ~Zoomable() = default;
    Zoomable(const Zoomable&) = delete;
    Zoomable& operator=(const Zoomable&) = delete;

    // Its place in its parent's game pixels; the widget takes it at the present zoom.
    void setGamePlace(const QRect& place);
    const QRect& gamePlace() const { return place_; }
    // The control's own game pixels onto its widget's logical pixels.
    const QTransform& gameToWidget() const { return toWidget_; }
    // Drawn one to one, as Qt draws the widget anyway.
    bool atQtScale() const { return toWidget_.isIdentity(); }
    // Its game pixels fill its widget to the edges: true at Qt's scale and wherever the zoom
    // lands on whole logical pixels, false where the widget had to be rounded out to cover them.
    bool paintsWholeWidget() const;
    // The widget's pixels that cover a rectangle of the control's game pixels.
    QRect widgetRect(const QRect& game) const;
    // The control's game pixels that a rectangle of its widget's pixels touches.
    QRect gameRect(const QRect& widget) const;

    // Places the controls among parent's children, and theirs, at the zoom; parent is the
    // window, whose top left is the picture's reference.
    static void zoomChildren(QWidget& parent, const PictureZoom& zoom);

  protected:
    explicit Zoomable(QWidget& widget) : widget_(widget) {}
    // Told once its place or its transform changed: a control that shapes itself does it anew.
    virtual void zoomChanged() {}

  private:
    static void zoomChildren(QWidget& parent, const PictureZoom& zoom, QPoint parentGame,
                             QPoint parentLogical);
    void placeWidget();

    QWidget& widget_;
    QRect place_;
    PictureZoom zoom_;      // as it was last placed at
    QPoint parentGame_;     // the parent's top left, in the picture's game pixels
    QPoint parentLogical_;  // the parent widget's top left, in the window's logical pixels
    QTransform toWidget_;
};

}  // namespace briquo
