// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ui/qt/Zoomable.h"

#include <QWidget>

namespace briquo {

void Zoomable::setGamePlace(const QRect& place) {
    place_ = place;
    // Inside another control, the zoom and the reference are that control's.
    if (const auto* parent = dynamic_cast<const Zoomable*>(widget_.parentWidget())) {
        zoom_ = parent->zoom_;
        parentGame_ = parent->parentGame_ + parent->place_.topLeft();
        parentLogical_ = parent->parentLogical_ + parent->widget_.pos();
    }
    placeWidget();
}

void Zoomable::placeWidget() {
    const QRect game = place_.translated(parentGame_);
    const QRect logical = zoom_.coverInPicture(game);
    toWidget_ = zoom_.onto(game.topLeft(), logical.topLeft());
    widget_.setGeometry(logical.translated(-parentLogical_));
    zoomChanged();
    // What it holds follows it: they are placed inside its new geometry.
    zoomChildren(widget_, zoom_, game.topLeft(), logical.topLeft());
}

QRect Zoomable::widgetRect(const QRect& game) const {
    // A whole board repainted calls this 600 times a tick.
    if (toWidget_.isIdentity()) {
        return game;
    }
    return toWidget_.mapRect(QRectF(game)).toAlignedRect();
}

bool Zoomable::paintsWholeWidget() const {
    return toWidget_.mapRect(QRectF(QPointF(), place_.size())).contains(QRectF(widget_.rect()));
}

QRect Zoomable::gameRect(const QRect& widget) const {
    return toWidget_.inverted().mapRect(QRectF(widget)).toAlignedRect();
}

void Zoomable::zoomChildren(QWidget& parent, const PictureZoom& zoom) {
    zoomChildren(parent, zoom, QPoint(), QPoint());
}

void Zoomable::zoomChildren(QWidget& parent, const PictureZoom& zoom, QPoint parentGame,
                            QPoint parentLogical) {
    for (QObject* child : parent.children()) {
        auto* control = dynamic_cast<Zoomable*>(child);
        if (control == nullptr) {
            continue;
        }
        control->zoom_ = zoom;
        control->parentGame_ = parentGame;
        control->parentLogical_ = parentLogical;
        control->placeWidget();
    }
}

}  // namespace briquo
